#!/usr/bin/env bash
# Builds the Debian package from the build tree and has lintian judge it: any error
# fails, warnings are listed.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/quillory_*.deb)
echo "built $(basename "$deb")"
fields=$(dpkg-deb --field "$deb" Package Version Maintainer Depends Recommends)
echo "$fields"
grep -q '^Depends: .*libqt6widgets6' <<<"$fields" || { echo "FAIL: Depends not computed" >&2; exit 1; }
grep -q '^Recommends: speech-dispatcher' <<<"$fields" || { echo "FAIL: no Recommends" >&2; exit 1; }
lintian --no-tag-display-limit --fail-on error "$deb"
