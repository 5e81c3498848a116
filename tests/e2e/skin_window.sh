#!/usr/bin/env bash
# The real program under Xvfb: the main window is cut to the skin's outline and shows the skin inside it.
# Usage: skin_window.sh <ChimeWarden binary> <data folder>
set -euo pipefail
binary="$1"
data="$2"
if [ -z "${CW_E2E_DISPLAY:-}" ]; then
  export CW_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A green desktop, so that whatever is cut out of the window shows green.
convert -size 1024x768 xc:'#00ff00' "$work/root.png"
display -window root "$work/root.png" || true

(cd "$data" && exec "$binary") &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Chime Warden$' | head -n 1)"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 620 ] && [ "$HEIGHT" = 380 ] || { echo "window is ${WIDTH}x${HEIGHT}, not 620x380"; exit 1; }

import -window root "$work/shot.png"
pixel() { convert "$work/shot.png" -format "%[pixel:p{$((X + $1)),$((Y + $2))}]" info:; }
failed=0
check() { # x y expect(green|skin) what
  local got
  got="$(pixel "$1" "$2")"
  if { [ "$3" = green ] && [ "$got" != "srgb(0,255,0)" ]; } || { [ "$3" = skin ] && [ "$got" = "srgb(0,255,0)" ]; }; then
    echo "FAIL: $4 at ($1,$2) is $got"
    failed=1
  fi
}
check 5 370 green "below the dial, outside the outline"
check 610 10 green "above the main outline"
check 615 375 green "the rounded bottom-right corner"
check 300 200 skin "inside the main outline"
check 133 133 skin "the dial"
check 550 123 skin "the New button"
[ "$failed" = 0 ] && echo "skinned window: outline and skin as expected"
exit "$failed"
