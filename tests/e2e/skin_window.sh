#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: the main window is cut to the skin's outline and shows the skin inside it.
source "$(dirname "$0")/lib.bash"

# A green desktop, so that whatever is cut out of the window shows green.
convert -size 1280x800 xc:'#00ff00' "$WORK/root.png"
display -window root "$WORK/root.png" || true

start_program
window=$(shown_window '^Chime Warden$' 60) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 620 ] && [ "$HEIGHT" = 380 ] || fail "window is ${WIDTH}x${HEIGHT}, not 620x380"

import -window root "$WORK/shot.png"
pixel() { convert "$WORK/shot.png" -format "%[pixel:p{$((X + $1)),$((Y + $2))}]" info:; }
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
[ "$failed" = 0 ] || fail "the window's outline or skin is wrong"
echo "PASS"
