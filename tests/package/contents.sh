#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb holds exactly the program, its launcher, its data and its desktop integration; its
# entries name files it ships; it declares the packages of every library and plug-in the program
# loads. Usage: contents.sh DEB DATA-DIR
set -euo pipefail
deb="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

id=org.quillfen.ChimeWardenPlus
{
  printf '%s\n' /usr/bin/chime-warden /usr/libexec/chime-warden/ChimeWarden \
    /usr/libexec/chime-warden/chime-warden-sound.so /usr/libexec/chime-warden/chime-warden-calendar.so \
    "/usr/share/applications/$id.desktop" "/etc/xdg/autostart/$id.desktop" \
    "/usr/share/metainfo/$id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$id.svg" \
    /usr/share/man/man1/chime-warden.1.gz /usr/share/doc/chime-warden-plus/copyright \
    "/usr/share/dbus-1/interfaces/$id.Alarms.xml"
  for size in 16 22 24 32 48 64 128 256; do
    echo "/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  done
  (cd "$data" && find . -type f | sed 's|^\.|/usr/share/chime-warden|')
} | sort >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" >"$work/diff" || { fail "the package's files differ (- missing, + extra):"; cat "$work/diff"; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in usr/bin/chime-warden usr/libexec/chime-warden/ChimeWarden; do
  [ -x "$root/$program" ] || fail "/$program is not executable"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx "/etc/xdg/autostart/$id.desktop" ||
  fail "the login entry is not a conffile"

# What the entries name must be in the package.
entry_value() { sed -n "s/^$2=//p" "$1"; }
menu="$root/usr/share/applications/$id.desktop"
login="$root/etc/xdg/autostart/$id.desktop"
for entry in "$menu" "$login"; do
  read -r command _ <<<"$(entry_value "$entry" Exec)"
  [ -x "$root/usr/bin/$command" ] || fail "$(basename "$entry"): Exec names '$command', not a shipped program"
  icon=$(entry_value "$entry" Icon)
  [ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "$(basename "$entry"): no icon '$icon'"
done
[[ "$(entry_value "$login" Exec)" == *" StartUp" ]] || fail "the login entry does not start the program hidden"
[[ "$(entry_value "$menu" Exec)" != *StartUp* ]] || fail "the menu entry starts the program hidden"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$(basename "$menu")</launchable>" "$metainfo" || fail "the metainfo does not launch the menu entry"

# Every package named in Depends exists (one alternative at least); the libraries the program links
# and the plug-ins it loads at run time are among them.
depends=$(dpkg-deb -f "$deb" Depends)
declare -A declared=()
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  known=0
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    name=$(awk '{print $1}' <<<"$alternative")
    declared[$name]=1
    dpkg-query -W "$name" >/dev/null 2>&1 && known=1
  done
  [ "$known" = 1 ] || fail "Depends names an unknown package: $group"
done
for library in $(objdump -p "$root/usr/libexec/chime-warden/ChimeWarden" \
  "$root/usr/libexec/chime-warden/chime-warden-sound.so" "$root/usr/libexec/chime-warden/chime-warden-calendar.so" |
  awk '/NEEDED/ {print $2}' | sort -u); do
  owners=$(dpkg -S "*/$library" 2>/dev/null | cut -d: -f1 | tr ',' '\n' | sed 's/ //g' | sort -u)
  [ -n "$owners" ] || { fail "no package holds $library"; continue; }
  found=0
  for owner in $owners; do [ -n "${declared[$owner]:-}" ] && found=1; done
  [ "$found" = 1 ] || fail "$library ($owners) is not declared"
done
for plugin in qt6-speech-flite-plugin gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-liberation2 \
  fonts-dejavu-core xdg-utils; do
  [ -n "${declared[$plugin]:-}" ] || fail "$plugin is not declared"
done

[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
