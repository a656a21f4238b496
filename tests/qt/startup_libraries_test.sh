#!/usr/bin/env bash
# The program's start to its first painted main window loads none of the libraries that only later work
# needs: Qt Print Support (and the print plugins behind it) comes with the first print or preview. The
# dynamic loader's own log says which files it opened. Nor does any start set up the C++ standard streams,
# which only the command line writes to, through buffers of its own: a source including <iostream> would
# make the program construct them and the C++ locale at every start (the import of std::ios_base::Init
# says so).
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
if nm -D --undefined-only "$program" | grep -q "_ZNSt8ios_base4InitC1Ev"; then
  echo "the program sets up the C++ standard streams at every start"
  exit 1
fi
echo "start-up loads no printing library and sets up no standard stream"
