#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks that installing it brings the
# program a voice, and has lintian judge it: any error fails, warnings are listed.
set -euo pipefail
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/quillory_*.deb)
echo "built $(basename "$deb")"
fields=$(dpkg-deb --field "$deb" Package Version Maintainer Depends Recommends)
echo "$fields"
grep -q '^Depends: .*libqt6widgets6' <<<"$fields" || fail "Depends not computed"
# A line of the long description indented twice is shown as preformatted text by apt and
# the software centres, unwrapped.
if dpkg-deb --field "$deb" Description | grep -q '^  '; then
    fail "the long description has lines indented twice"
fi
depends=$(dpkg-deb --field "$deb" Depends)

# The packages that hold the engine plugins Qt's speech library loads, as this system's
# Qt has them: the speech server's, which the program tries first, and flite's.
plugin_package() {
    local owner
    owner=$(dpkg-query -S "*/qt6/plugins/texttospeech/libqtexttospeech_$1.so") ||
        fail "no installed package holds Qt's $1 speech plugin"
    echo "${owner%%:*}"
}
speechd_plugin=$(plugin_package speechd)
flite_plugin=$(plugin_package flite)
server="speech-dispatcher speech-dispatcher-espeak-ng"

# What a system holding only these speech packages makes of the package's Depends.
check() {
    local name=$1 expected=$2
    shift 2
    local got
    got=$(perl "$here/speech_depends_met.pl" "$depends" "$@")
    [ "$got" = "$expected" ] || fail "$name: Depends is $got, expected $expected"
    echo "ok: $name: $got"
}
check "no speech at all" unmet
# shellcheck disable=SC2086
check "the speech server and its voice without Qt's plugin for it" unmet $server
check "Qt's plugin for the speech server without the server" unmet "$speechd_plugin"
# shellcheck disable=SC2086
check "Qt's plugin, the speech server and its voice" met "$speechd_plugin" $server
check "flite's plugin alone, which needs no server" met "$flite_plugin"

# apt takes the first of each set of alternatives: on a fresh system that is the engine
# the program tries first, the speech server's.
first=$(tr ',' '\n' <<<"$depends" | sed -e 's/|.*//' -e 's/(.*)//' -e 's/[[:space:]]//g')
for package in "$speechd_plugin" $server; do
    grep -qx "$package" <<<"$first" || fail "a fresh install does not bring $package"
done
echo "ok: a fresh install brings $speechd_plugin $server"

lintian --tag-display-limit 0 --fail-on error "$deb"
