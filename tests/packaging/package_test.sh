#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks it with lintian, unpacks it into a
# temporary folder (no root, nothing installed on the machine) and runs the packaged program's command line.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name 'zanbarud_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no .deb produced"; cat "$work/cpack.log"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libc6 libqt6gui6 fonts-noto-ui-core qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed"; exit 1; }
done
# The X11 platform plugin is libqt6gui6's; the other plugins are not needed.
! grep -q "qt6-qpa-plugins" <<<"$depends" || { echo "needless dependency qt6-qpa-plugins"; exit 1; }

# What a Debian packager checks: any error or warning fails, and so does missing hardening, which lintian
# reports only as information.
lintian --fail-on error,warning --info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  { echo "lintian:"; cat "$work/lintian.txt"; exit 1; }
if grep -q "hardening-" "$work/lintian.txt"; then
  echo "lintian finds hardening missing:"
  grep "hardening-" "$work/lintian.txt"
  exit 1
fi

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/zanbarud usr/share/applications/io.github.zanbarud.Zanbarud.desktop \
         usr/share/metainfo/io.github.zanbarud.Zanbarud.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/zanbarud.svg usr/share/icons/hicolor/256x256/apps/zanbarud.png; do
  [ -e "$work/root/$f" ] || { echo "missing $f in the package"; exit 1; }
done
# Printing's module lies in the program's private library folder, where the program looks for it; the
# program itself does not link Qt Print Support, the module does and finds every library it needs.
module=$(find "$work/root/usr/lib" -path '*/zanbarud/zanbarud_print.so' | head -n 1)
[ -n "$module" ] || { echo "missing the print module in the package"; exit 1; }
! readelf -d "$work/root/usr/bin/zanbarud" | grep -q "libQt6PrintSupport" ||
  { echo "the program links Qt Print Support"; exit 1; }
readelf -d "$module" | grep -q "libQt6PrintSupport" || { echo "the print module does not link Qt Print Support"; exit 1; }
! ldd "$module" | grep -q "not found" || { echo "the print module misses a library:"; ldd "$module"; exit 1; }
doc=$work/root/usr/share/doc/zanbarud
cmp -s "$doc/copyright" "$source/resources/debian/copyright" || { echo "missing the copyright file"; exit 1; }
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || { echo "LICENSE is not the GPL version 3"; exit 1; }

# The manual: each command's synopsis on a line of its own, its description after it, and where the
# figures come from.
man=$work/root/usr/share/man/man1/zanbarud.1.gz
[ -e "$man" ] || { echo "missing the compressed man page"; exit 1; }
zcat "$man" | MANWIDTH=200 groff -man -Tutf8 -P-cbou 2>&1 | sed 's/^ *//' >"$work/man.txt"
grep -qx -- "misc \[--category C \[--sub U \[--position P\]\]\]" "$work/man.txt" ||
  { echo "the misc synopsis runs on:"; grep -A1 "^misc" "$work/man.txt"; exit 1; }
provenance="those of this program's version 4.1, with the cost-of-living allowance of 5, 10 or 15 %"
tr '\n' ' ' <"$work/man.txt" | tr -s ' ' | grep -qF "$provenance chosen by the Hijri year. Today's official figures may differ." ||
  { echo "the man page does not say where the figures come from"; exit 1; }
for f in "$work/root/usr/share/metainfo/io.github.zanbarud.Zanbarud.metainfo.xml" "$source/README.md"; do
  tr '\n' ' ' <"$f" | tr -s ' ' | grep -qF "$provenance by Hijri year" ||
    { echo "$(basename "$f") does not say where the figures come from"; exit 1; }
done

bin="$work/root/usr/bin/zanbarud"
"$bin" --help >"$work/help.txt" 2>&1 || true
grep -q 'ladder' "$work/help.txt" || { echo "--help does not list the commands:"; cat "$work/help.txt"; exit 1; }

"$bin" ladder --scale 1 --rank 6 >"$work/ladder.tsv"
rows=$(wc -l <"$work/ladder.tsv")
[ "$rows" -eq 15 ] || { echo "expected 15 ladder rows, got $rows"; cat "$work/ladder.tsv"; exit 1; }
first=$(head -n 1 "$work/ladder.tsv")
[ "$first" = $'01\t4390\t4594.90' ] || { echo "unexpected first row: $first"; exit 1; }
echo "package ok: $(basename "$deb")"
