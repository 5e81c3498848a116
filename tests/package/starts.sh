#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package unpacked into a temporary root: its login entry starts the program hidden, in its share
# folder, and its menu entry then brings up the main window. Usage: starts.sh DEB
set -euo pipefail
deb="$1"
source "$(dirname "$0")/../e2e/lib.bash" unused unused unused
root="$WORK/root"
dpkg-deb -x "$deb" "$root"
id=org.quillfen.ChimeWardenPlus

# Runs an entry's Exec line with its command taken from the unpacked root, from an unrelated folder.
launch_entry() {
  local command arguments
  read -r command arguments <<<"$(sed -n 's/^Exec=//p' "$1")"
  # shellcheck disable=SC2086 # the entry's arguments are words
  (cd "$WORK" && exec "$root/usr/bin/$command" $arguments) >>"$WORK/program.log" 2>&1 &
  PIDS+=($!)
  LAST_PID=$!
}

launch_entry "$root/etc/xdg/autostart/$id.desktop"
FIRST=$LAST_PID
program="$root/usr/libexec/chime-warden/ChimeWarden"
for _ in $(seq 100); do
  [ "$(readlink "/proc/$FIRST/exe" 2>/dev/null)" = "$program" ] && break
  sleep 0.1
done
[ "$(readlink "/proc/$FIRST/exe" 2>/dev/null)" = "$program" ] || fail "the launcher did not run the packaged program"
[ "$(readlink "/proc/$FIRST/cwd")" = "$root/usr/share/chime-warden" ] || fail "the program does not run in its share folder"
# In a Wayland session too the program runs on X11 (through XWayland).
tr '\0' '\n' <"/proc/$FIRST/environ" | grep -qx 'QT_QPA_PLATFORM=xcb' ||
  fail "the launcher does not run the program on X11"
started_hidden "$FIRST" || fail "the program started hidden did not come up"
kill -0 "$FIRST" 2>/dev/null || fail "the program started at login did not keep running"
if xdotool search --onlyvisible --name '^Chime Warden$' >/dev/null 2>&1; then
  fail "the main window is visible after a start at login"
fi

launch_entry "$root/usr/share/applications/$id.desktop"
wait_for_window '^Chime Warden$' 20 --onlyvisible || fail "the menu entry did not bring up the main window"
kill -0 "$FIRST" 2>/dev/null || fail "the program started at login ended"
echo "PASS"
