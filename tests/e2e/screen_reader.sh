# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: on a private session bus with the desktop's
# accessibility bus, every control of the main window is there with its name and role, and the
# face, calendar and timer tell what they show.
source "$(dirname "$0")/lib.bash"
SYSTEM_PYTHON=/usr/bin/python3 # Debian's, which has pyatspi whatever PATH holds
LAUNCHER=/usr/libexec/at-spi-bus-launcher
[ -x "$LAUNCHER" ] || fail "at-spi2-core is missing (scripts/setup installs it)"

dbus-daemon --session --address="unix:path=$WORK/bus" --nofork --nopidfile >/dev/null 2>&1 &
PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
wait_until 10 test -S "$WORK/bus" || fail "no private session bus"
"$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program_at "2024-05-14 09:30:00"
shown_window '^Chime Warden$' 60 >/dev/null || fail "the main window did not appear"
tree="$WORK/tree"
read_tree() { "$SYSTEM_PYTHON" "$(dirname "$0")/accessible_tree.py" "Chime Warden Plus" >"$tree" 2>/dev/null; }
wait_until 30 read_tree || fail "the program is not on the accessibility bus"
cat "$tree"

has() { grep -qxF -- "$1" "$tree" || fail "no \"$1\" in the accessible tree"; }
has "  frame: Chime Warden | "
for button in New List Help Options "Free Notes" Hide Minimize Exit "Previous month" "Next month" Today About; do
  has "    push button: $button | "
done
for dial in "AM dial" "PM dial" "24-hour dial"; do has "    radio button: $dial | "; done
grep -qE '^    dial: Clock face \| 0?9:30.*, no more alarms today$' "$tree" || fail "the face does not tell the time"
grep -qE '^    panel: Calendar \| .*(May|5).*2024' "$tree" || fail "the calendar does not tell its date"
has "    slider: Countdown timer | 00:00"
unnamed=$(grep -E '^ +[a-z ]+: \|' "$tree" || true)
[ -z "$unnamed" ] || fail "objects without a name: $unnamed"
echo "PASS"
