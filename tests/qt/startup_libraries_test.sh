#!/usr/bin/env bash
# The program's start to its first painted main window loads none of the libraries that only later work
# needs: Qt Print Support (and the print plugins behind it) comes with the first print or preview. The
# dynamic loader's own log says which files it opened.
set -euo pipefail
program=$1
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

QT_QPA_PLATFORM=offscreen ZANBARUD_QUIT_AFTER_PAINT=1 LD_DEBUG=files LD_DEBUG_OUTPUT="$logs/ld" "$program"
cat "$logs"/ld.* >"$logs/all"
grep -q "file=libQt6Widgets" "$logs/all" || { echo "the loader's log names no library"; exit 1; }
for later in libQt6PrintSupport zanbarud_print libcupsprintersupport; do
  if grep -q "file=[^ ]*$later" "$logs/all"; then
    echo "$later is loaded at start-up:"
    grep "file=[^ ]*$later" "$logs/all" | head -n 3
    exit 1
  fi
done
echo "start-up loads no printing library"
