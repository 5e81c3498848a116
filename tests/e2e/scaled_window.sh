#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a screen scaled to 200 %: the window keeps its logical outline at twice the
# pixels, the skin's twice-size pictures and the face are drawn in the screen's own pixels (text
# edges inside a 2 x 2 block of device pixels, where an enlarged picture repeats each pixel four
# times), and a button's outline is a step of at most 2 device pixels, not a blur.
source "$(dirname "$0")/lib.bash"

export QT_SCALE_FACTOR=2
start_program
window=$(shown_window '^Chime Warden$' 60) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT in device pixels
[ "$WIDTH" = 1240 ] && [ "$HEIGHT" = 760 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1240x760"
import -window root "$WORK/shot.png"

# The device pixels of a rectangle given in the window's logical pixels, one "x y gray" a line.
pixels() { # x y width height
  convert "$WORK/shot.png" -crop "$(($3 * 2))x$(($4 * 2))+$((X + $1 * 2))+$((Y + $2 * 2))" +repage \
    -colorspace Gray -depth 8 txt:- |
    awk -F'[,: ()]+' 'NR > 1 {print $1, $2, $4}'
}
# How many 2 x 2 blocks of device pixels (from the window's own corner) hold more than one value.
split_blocks() {
  pixels "$@" | awk '{g[$1 "," $2] = $3; if ($1 > w) w = $1; if ($2 > h) h = $2}
    END {n = 0; for (x = 0; x < w; x += 2) for (y = 0; y < h; y += 2) {
      v = g[x "," y]; if (g[(x+1) "," y] != v || g[x "," (y+1)] != v || g[(x+1) "," (y+1)] != v) n++ }
      print n}'
}
failed=0
sharp() { # x y width height what
  local n
  n=$(split_blocks "$1" "$2" "$3" "$4")
  [ "$n" -ge 8 ] || { echo "FAIL: $5 is an enlarged picture ($n blocks of 2 x 2 pixels with detail)"; failed=1; }
}
sharp 530 117 40 13 "the New button's label"
sharp 290 110 200 20 "the calendar's weekday header"
sharp 120 60 28 22 "the face's 12"
sharp 440 318 60 16 "the timer's scale labels"

# Across the New button's left outline (logical x 512-521, mid-height): the biggest change between
# pixels 2 apart is most of the whole range; a blur spreads it wider.
read -r range step < <(pixels 512 123 10 1 | awk '$2 == 0 {v[$1] = $3; if (!n || $3 < lo) lo = $3; if (!n || $3 > hi) hi = $3; n++}
  END {s = 0; for (i = 0; i + 2 < n; i++) {d = v[i+2] - v[i]; if (d < 0) d = -d; if (d > s) s = d} print hi - lo, s}')
[ "$range" -ge 40 ] || { echo "FAIL: no outline found across the New button ($range)"; failed=1; }
[ $((step * 10)) -ge $((range * 8)) ] || { echo "FAIL: the New button's outline is blurred (step $step of $range)"; failed=1; }

[ "$failed" = 0 ] || fail "the window is not sharp at 200 %"
echo "PASS"
