# SPDX-License-Identifier: GPL-3.0-or-later
# Pointer helpers of the end-to-end tests, sourced after lib.bash: a real window manager, the
# pointer moved in steps and clicked as a hand does, windows waited for, and the check that no
# client holds the pointer. The fourth argument of the script is the pointer_probe tool.
PROBE="${4:?usage: SCRIPT PROGRAM DATA_DIR MAKE_ALARM POINTER_PROBE}"

# With CW_E2E_SHOTS naming a folder, a failure leaves a picture of the screen there.
if [ -n "${CW_E2E_SHOTS:-}" ]; then
  eval "lib_$(declare -f fail)"
  fail() {
    import -window root "$CW_E2E_SHOTS/$(basename "$0" .sh).png" 2>/dev/null || true
    lib_fail "$@"
  }
fi

# wait_true SECONDS COMMAND...: runs the command until it succeeds; false when time runs out.
wait_true() {
  local end=$((SECONDS + $1)); shift
  while ((SECONDS < end)); do "$@" && return 0; sleep 0.1; done
  "$@"
}

# openbox can sleep with events it has read but not handled, a new window's request to be shown
# among them, until another event reaches it: that window then stays unmapped and unseen. A
# change of a property of the root window is such an event, and harmless; the waits for windows
# make one each time they look.
nudge_wm() { xprop -root -format _CHIME_WARDEN_TEST_NUDGE 32c -set _CHIME_WARDEN_TEST_NUDGE 1 2>/dev/null || true; }
# The number of windows the window manager lists as managed.
wm_clients() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -c 'window id # 0x' || true; }
wm_manages() { nudge_wm; (($(wm_clients) > 0)); }
wm_manages_none() { nudge_wm; (($(wm_clients) == 0)); }
# The manager counts as running once it has managed a window of another client (a small message
# window, closed as soon as the manager lists it): naming itself on the screen, it is still
# starting.
start_window_manager() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  xmessage -name chime-warden-wm-check "window manager check" >/dev/null 2>&1 &
  local check=$!
  wait_true 20 wm_manages || fail "openbox did not start: $(cat "$WORK/openbox.log")"
  kill "$check"
  wait "$check" 2>/dev/null || true
  wait_true 10 wm_manages_none || fail "openbox still lists the closed check window"
}

# The pointer's place on the screen: "x y".
pointer_at() { xdotool getmouselocation | sed -E 's/^x:(-?[0-9]+) y:(-?[0-9]+).*/\1 \2/'; }

# move_to X Y: the pointer glides there from where it is in a few steps, each one a real motion.
move_to() {
  local from_x from_y steps=8 i chain=()
  read -r from_x from_y < <(pointer_at)
  for ((i = 1; i <= steps; i++)); do
    chain+=(mousemove $((from_x + ($1 - from_x) * i / steps)) $((from_y + ($2 - from_y) * i / steps)) sleep 0.015)
  done
  xdotool "${chain[@]}"
}

# click_at X Y [BUTTON]: moves there and clicks (button 1 unless said).
click_at() {
  move_to "$1" "$2"
  sleep 0.05
  xdotool click "${3:-1}"
}

# no_grab WHAT: fails unless another program could take the pointer now.
no_grab() {
  local answer
  answer=$("$PROBE" grab) || fail "after $1 the pointer is held: $answer"
}

# visible_window TITLE-REGEX: the id of a visible window with the title, or nothing.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# await_window TITLE-REGEX [SECONDS]: waits for a visible window and prints its id.
await_window() {
  local id end=$((SECONDS + ${2:-15}))
  while ((SECONDS < end)); do
    nudge_wm
    id=$(visible_window "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
window_gone() { [ -z "$(visible_window "$1")" ]; }
# await_gone TITLE-REGEX [SECONDS]
await_gone() { wait_true "${2:-15}" window_gone "$1"; }

# place_of ID: sets WX WY WW WH to the window's place and size on the screen (its client area,
# without the window manager's frame; xwininfo counts the frame right, xdotool does not).
place_of() {
  local info
  info=$(xwininfo -id "$1")
  WX=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info") WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# open_main_window: starts the window manager and the program, waits for the main window and sets
# MAIN to it and X Y to its upper-left corner; on_main DX DY [BUTTON] clicks at a point of it.
open_main_window() {
  start_window_manager
  start_program
  MAIN=$(await_window '^Chime Warden$' 60) || fail "the main window did not appear"
  place_of "$MAIN"
  X=$WX Y=$WY
}
on_main() { click_at $((X + $1)) $((Y + $2)) "${3:-1}"; }

# click_in ID DX DY [BUTTON]: clicks at (DX, DY) in the window; a negative DX or DY counts from
# the right or bottom edge (button rows keep their place from the bottom-right corner).
click_in() {
  place_of "$1"
  local x=$2 y=$3
  ((x < 0)) && x=$((WW + x))
  ((y < 0)) && y=$((WH + y))
  click_at $((WX + x)) $((WY + y)) "${4:-1}"
}

# close_with TITLE-REGEX DX DY WHAT: clicks the button at (DX, DY) of the window and waits until
# the window is gone; then nobody may hold the pointer.
close_with() {
  local id
  id=$(await_window "$1") || fail "\"$1\" did not open (to be closed with $4)"
  click_in "$id" "$2" "$3"
  await_gone "$1" 10 || fail "a click on $4 did not close \"$1\""
  no_grab "$4 of \"$1\""
}

# type_into ID DX DY TEXT: clicks into the field at (DX, DY), selects what it holds and types.
type_into() {
  click_in "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type --delay 15 "$4"
}

# open_menu: the id of our pop-up menu that is open now (a window of ours that the window
# manager does not frame, tall enough for two entries), or nothing.
open_menu() {
  local id info
  for id in $(xdotool search --onlyvisible --classname '^ChimeWarden$' 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q 'Override Redirect State: yes' <<<"$info" || continue
    (($(sed -n 's/^ *Height: *//p' <<<"$info") >= 40)) && { echo "$id"; return 0; }
  done
  return 1
}
# choose INDEX WHAT: clicks the entry INDEX (0 first) of the menu that opened; the entries are
# MENU_ENTRY pixels high below a MENU_TOP margin.
MENU_TOP=10 MENU_ENTRY=22
choose() {
  local menu
  wait_true 5 open_menu >/dev/null || fail "no menu opened for $2"
  menu=$(open_menu)
  click_in "$menu" 40 $((MENU_TOP + MENU_ENTRY * $1))
  wait_true 5 eval '! open_menu >/dev/null' || fail "the menu stayed open after $2"
}
