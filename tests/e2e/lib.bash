# Shared set-up of the end-to-end tests: a private X server, a temporary HOME, the program's
# folder as working directory, and helpers to wait for windows.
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
XVFB_PID=""
ours() { [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$XVFB_PID" ]; }
for n in $(shuf -i 100-899 -n 40); do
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
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 0.3
  for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_program() {
  (cd "$DATA_DIR" && exec "$PROGRAM" "$@") >"$WORK/program.log" 2>&1 &
  PIDS+=($!)
  LAST_PID=$!
}

# wait_for_window TITLE-REGEX SECONDS [--onlyvisible]
wait_for_window() {
  local title="$1" seconds="$2"; shift 2
  local end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    xdotool search "$@" --name "$title" >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}

fail() {
  echo "FAIL: $*"
  echo "--- program log"; cat "$WORK/program.log" 2>/dev/null || true
  exit 1
}
