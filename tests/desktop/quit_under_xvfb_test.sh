#!/usr/bin/env bash
# The real program on a virtual X display must end, with status 0 and within two seconds, after a click on
# its exit icon and after a close request on its main window (the WM_DELETE_WINDOW message a window manager
# sends for the close box), while the about window, which has no close box, refuses such a request.
set -euo pipefail
program=$1
closer=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/session.sh" <<'SESSION'
set -u
program=$1; closer=$2; work=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The centre of a control in its window's pixels, from the program's own layout (twips; 15 to a pixel):
# the Left and Top of each container down to the control, then half its size.
centre() {
  local setup=$1; shift
  local names=() c
  for c in "$@"; do names+=("$c.Left" "$c.Top"); done
  names+=("$c.Width" "$c.Height")
  printf '%s\nprint %s\n' "$setup" "${names[*]}" | "$program" script |
    awk -F'\t' '{ v[NR] = $2 } END {
      x = 0; y = 0; for (i = 1; i < NR - 1; i += 2) { x += v[i]; y += v[i + 1] }
      printf "%d %d\n", (x + v[NR - 1] / 2) / 15, (y + v[NR] / 2) / 15 }'
}

# The program's windows on screen, one id a line.
shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

start() {
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  main=""
  for _ in $(seq 1 100); do
    main=$(xdotool search --onlyvisible --name 'برنامج زنبرود 4\.1 - ' 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && break
    sleep 0.1
  done
  if [ -z "$main" ]; then
    echo "no main window appeared"; cat "$work/program.log"; kill "$pid" 2>/dev/null; exit 1
  fi
  sleep 0.5
}

click() {  # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Waits two seconds at most for the program to end; says how it ended.
expect_exit() {  # WHAT
  for _ in $(seq 1 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$1: the program still runs two seconds later"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    return
  fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  echo "$1: ended with status $status"
}

read -r exitX exitY < <(centre "" Picture4 Image3)
read -r aboutX aboutY < <(centre "" Picture4 Image4)
read -r backX backY < <(centre "click Image4" Form2.Image3)

# The exit icon.
start
click "$main" "$exitX" "$exitY"
expect_exit "exit icon"

# The about window refuses a close request; its back button brings the main window back, whose close box
# then ends the program.
start
click "$main" "$aboutX" "$aboutY"
about=""
for _ in $(seq 1 30); do
  about=$(shown_windows "$pid" | grep -vx "$main" | head -n 1 || true)
  [ -n "$about" ] && break
  sleep 0.1
done
if [ -z "$about" ]; then
  fail "the about icon showed no window"
else
  sleep 0.3
  "$closer" "$about"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "a close request on the about window ended the program"
  shown_windows "$pid" | grep -qx "$about" || fail "the about window closed on a close request"
  click "$about" "$backX" "$backY"
  for _ in $(seq 1 30); do
    shown_windows "$pid" | grep -qx "$main" && break
    sleep 0.1
  done
  shown_windows "$pid" | grep -qx "$main" || fail "the back button did not bring the main window back"
fi
if kill -0 "$pid" 2>/dev/null; then
  sleep 0.3
  "$closer" "$main"
  expect_exit "close request on the main window"
fi
[ "$failures" -eq 0 ] || { cat "$work/program.log"; exit 1; }
SESSION

XDG_RUNTIME_DIR=$work xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" "$program" "$closer" "$work"
