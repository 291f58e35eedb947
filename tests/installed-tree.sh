#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the desktop integration there: every file in its
# standard place, the validators silent, and the manual page readable.
#
#   tests/installed-tree.sh BUILD_DIR [BINDIR]     BINDIR as the build was configured: bin unless told
set -euo pipefail
build_dir=$1
bindir=${2:-bin}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
for file in "$bindir/trelvo" share/man/man6/trelvo.6.gz \
    share/applications/de.trelvo.Trelvo.desktop share/metainfo/de.trelvo.Trelvo.metainfo.xml \
    share/icons/hicolor/scalable/apps/de.trelvo.Trelvo.svg; do
    [ -e "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/de.trelvo.Trelvo.png
    [ -e "$prefix/$icon" ] || { echo "missing: $icon"; status=1; }
done

out=$(desktop-file-validate "$prefix/share/applications/de.trelvo.Trelvo.desktop" 2>&1) || status=1
[ -z "$out" ] || { echo "desktop-file-validate: $out"; status=1; }

out=$(appstreamcli validate --no-net "$prefix/share/metainfo/de.trelvo.Trelvo.metainfo.xml" 2>&1) || status=1
echo "$out"
if grep -qE '^(E|W):' <<<"$out"; then status=1; fi

out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || status=1
echo "$out"
if grep -qE '^(E|W):' <<<"$out"; then status=1; fi

# The manual page: groff finds nothing to warn of, and man-db reads its name line.
page=$prefix/share/man/man6/trelvo.6.gz
out=$(zcat "$page" | groff -man -ww -z 2>&1) || status=1
[ -z "$out" ] || { echo "groff: $out"; status=1; }
out=$(lexgrog "$page" 2>&1) || { echo "lexgrog: $out"; status=1; }
MANPATH="$prefix/share/man" man -w trelvo >/dev/null 2>&1 || { echo "man does not find trelvo"; status=1; }

exit $status
