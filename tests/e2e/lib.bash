# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the end-to-end tests: a private X server, a temporary HOME, the program's
# folder as working directory, and helpers that wait for windows, pictures and files (never for
# a fixed time). A test that needs a time of day starts the program under faketime at a fixed
# moment (start_program_at), so that it never waits for the wall clock's next minute.
set -euo pipefail
PROGRAM="$1"
DATA_DIR="$2"
MAKE_ALARM="$3"

WORK=$(mktemp -d)
export HOME="$WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
ALARMS="$HOME/Documents/ChimeWarden"
PIDS=()

# A private X server on a free display: a number whose lock and socket are absent, started and
# then checked, and another one tried when a parallel run took it first (the lock names the
# server that holds the display). -noreset: the server would otherwise reset when the check's
# client leaves, and the program connecting at that moment would be refused.
# CW_E2E_DISPLAYS=FIRST-LAST limits the numbers tried (100-899 unless set).
XVFB_PID=""
ours() { [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$XVFB_PID" ]; }
for n in $(shuf -i "${CW_E2E_DISPLAYS:-100-899}" -n 40); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null && ours "$n" && break
  kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
done
[ -n "$XVFB_PID" ] || { echo "FAIL: no X server could be started"; exit 1; }

cleanup() {
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${PIDS[@]}"; do
    for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
  kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_program() {
  (cd "$DATA_DIR" && exec "$PROGRAM" "$@") >"$WORK/program.log" 2>&1 &
  PIDS+=($!)
  LAST_PID=$!
}

# start_program_at "YYYY-MM-DD HH:MM:SS" [ARGUMENTS...]: starts the program with its wall clock
# set to that local time (TZ as exported), running on from there; set_program_time moves it
# later. Qt's timers keep the real monotonic clock. A time followed by " xN" runs the wall clock
# N times as fast as the real one. The files' own times stay real (NO_FAKE_STAT): shifted, they
# no longer match those that the system's font caches recorded, and fontconfig would read every
# font again and write the caches anew, for every program on the machine to do the same after it.
FAKETIME_LIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1 || true)
start_program_at() {
  [ -n "$FAKETIME_LIB" ] || fail "libfaketime is missing (scripts/setup installs faketime)"
  set_program_time "$1"
  shift
  (cd "$DATA_DIR" && LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$WORK/faketime" FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 exec "$PROGRAM" "$@") >"$WORK/program.log" 2>&1 &
  PIDS+=($!)
  LAST_PID=$!
}

# set_program_time "YYYY-MM-DD HH:MM:SS": the program's clock jumps to that local time and runs
# on from there.
set_program_time() { echo "@$1" >"$WORK/faketime"; }

# wait_until SECONDS COMMAND...: runs the command until it succeeds; false when time runs out.
wait_until() {
  local end=$((SECONDS + $1))
  shift
  while ((SECONDS < end)); do
    "$@" && return 0
    sleep 0.2
  done
  "$@"
}

# window_found TITLE-REGEX [xdotool search options...]: a window with the title exists.
window_found() {
  local title="$1"
  shift
  xdotool search "$@" --name "$title" >/dev/null 2>&1
}

# wait_for_window TITLE-REGEX SECONDS [--onlyvisible]
wait_for_window() {
  local title="$1" seconds="$2"
  shift 2
  wait_until "$seconds" window_found "$title" "$@"
}

# window_id TITLE-REGEX: the id of the first visible window with the title, or nothing.
window_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# no_window TITLE-REGEX: true when no visible window has the title.
no_window() { [ -z "$(window_id "$1")" ]; }

# painted WINDOW-ID: true once the window shows a picture (more than one colour on it).
painted() {
  import -window "$1" "$WORK/painted.png" 2>/dev/null &&
    [ "$(convert "$WORK/painted.png" -format '%k' info: 2>/dev/null || echo 0)" -gt 1 ]
}
window_painted() {
  local id
  id=$(window_id "$1")
  [ -n "$id" ] && painted "$id"
}

# shown_window TITLE-REGEX SECONDS: waits until a visible window with the title is painted, and
# prints its id.
shown_window() {
  wait_until "$2" window_painted "$1" || return 1
  window_id "$1"
}

# take_keyboard WINDOW-ID: gives the window the keyboard and waits until it has it.
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
take_keyboard() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  wait_until 10 has_keyboard "$1"
}

# program_listening: the program's single-instance channel is open (its socket in the runtime
# folder), which it opens before it builds its windows.
program_listening() { compgen -G "$XDG_RUNTIME_DIR/ChimeWarden-*" >/dev/null; }
# settled PID: the process used next to no CPU time over half a second, so its start-up is done.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
settled() {
  local before after
  before=$(cpu_ticks "$1") || return 1
  sleep 0.5
  after=$(cpu_ticks "$1") || return 1
  ((after - before <= 2))
}
# started_hidden PID: waits until a program started without a window is up and settled.
started_hidden() { wait_until 60 program_listening && wait_until 60 settled "$1"; }

# file_holds FILE TEXT: the file exists and holds the text.
file_holds() { [ -f "$1" ] && grep -aq -- "$2" "$1"; }

# describe_state: what a failure leaves to look at: each process the test started (running, and
# where its threads wait, or ended, and how), and the named windows on the screen.
describe_state() {
  local p status
  echo "--- processes"
  for p in "${PIDS[@]}"; do
    if kill -0 "$p" 2>/dev/null; then
      ps -o pid=,stat=,etime=,time=,args= -p "$p" || true
      if [ "$p" = "${LAST_PID:-}" ] && command -v gdb >/dev/null; then
        timeout 30 gdb -p "$p" -batch -ex 'thread apply all bt 15' 2>/dev/null | grep -E '^(Thread|#)' | head -n 120 || true
      fi
    else
      status=0
      wait "$p" 2>/dev/null || status=$?
      echo "$p ended with status $status"
    fi
  done
  echo "--- named windows"
  xwininfo -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | head -n 40 || true
  local id
  for id in $(xdotool search --name '^Chime Warden' 2>/dev/null | head -n 5); do
    echo "--- window $id"
    xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|Override Redirect' || true
    xprop -id "$id" WM_STATE _NET_WM_STATE WM_HINTS 2>/dev/null || true
  done
}

fail() {
  echo "FAIL: $*"
  echo "--- program log"; cat "$WORK/program.log" 2>/dev/null || true
  describe_state
  exit 1
}
