#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its main window by the caption the first step
# selection gives it, dumps the window and checks that it is drawn, and that its window class is the one
# the desktop entry names (the taskbar finds the entry's icon and name by it).
set -euo pipefail
program=$1
checker=$2
entry=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/session.sh" <<'SESSION'
set -u
program=$1; checker=$2; work=$3; entry=$4
"$program" >"$work/program.log" 2>&1 &
pid=$!
id=""
for _ in $(seq 1 100); do
  id=$(xdotool search --name 'برنامج زنبرود 4\.1 - موظف رسمي \(المرتبة الاولى\)  الدرجة 1' 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
if [ -z "$id" ]; then
  echo "no main window appeared"; cat "$work/program.log"; kill "$pid" 2>/dev/null; exit 1
fi
sleep 0.5
xwd -silent -id "$id" >"$work/window.xwd"
status=0
"$checker" "$work/window.xwd" 600 400 || status=1
class=$(xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [ -z "$wanted" ] || [ "$class" != "$wanted" ]; then
  echo "window class '$class', the desktop entry's StartupWMClass '$wanted'"; status=1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit $status
SESSION

XDG_RUNTIME_DIR=$work xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/session.sh" "$program" "$checker" "$work" "$entry"
