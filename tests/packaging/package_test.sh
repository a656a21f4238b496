#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a temporary folder (no root,
# nothing installed on the machine) and runs the packaged program's command line.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name 'zanbarud_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no .deb produced"; cat "$work/cpack.log"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 fonts-noto-ui-core qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/zanbarud usr/share/applications/io.github.zanbarud.Zanbarud.desktop \
         usr/share/metainfo/io.github.zanbarud.Zanbarud.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/zanbarud.svg usr/share/icons/hicolor/256x256/apps/zanbarud.png; do
  [ -e "$work/root/$f" ] || { echo "missing $f in the package"; exit 1; }
done
ls "$work/root/usr/share/man/man1/" | grep -q '^zanbarud\.1' || { echo "missing man page"; exit 1; }

bin="$work/root/usr/bin/zanbarud"
"$bin" --help >"$work/help.txt" 2>&1 || true
grep -q 'ladder' "$work/help.txt" || { echo "--help does not list the commands:"; cat "$work/help.txt"; exit 1; }

"$bin" ladder --scale 1 --rank 6 >"$work/ladder.tsv"
rows=$(wc -l <"$work/ladder.tsv")
[ "$rows" -eq 15 ] || { echo "expected 15 ladder rows, got $rows"; cat "$work/ladder.tsv"; exit 1; }
first=$(head -n 1 "$work/ladder.tsv")
[ "$first" = $'01\t4390\t4594.90' ] || { echo "unexpected first row: $first"; exit 1; }
echo "package ok: $(basename "$deb")"
