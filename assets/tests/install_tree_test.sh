#!/usr/bin/env bash
# Installs the build into a staging folder under a prefix of its own, checks that every
# piece is where a system looks for it, and starts the installed program to the point
# where it has found its sound files.
set -euo pipefail
build=$1
stage=$(mktemp -d)
pid=
# The program is stopped and gone before its home is removed: it may still be writing there.
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$stage" || true
}
trap cleanup EXIT
prefix=/opt/quillory
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
root=$stage$prefix
libdir=$(cd "$root" && ls -d lib*/libtessary.so.1 | head -n 1 | xargs dirname)

fail() { echo "FAIL: $*" >&2; exit 1; }
for path in bin/wrenly bin/tessary "$libdir/libtessary.so.1" include/tessary/gridgen.h \
    "$libdir/cmake/tessary/tessaryConfig.cmake" "$libdir/pkgconfig/tessary.pc" \
    share/quillory/common share/quillory/enu \
    share/quillory/samples/Animals.qyl share/quillory/samples/Weather.qyl \
    share/applications/org.quillory.Quillory.desktop \
    share/mime/packages/org.quillory.Quillory.xml \
    share/metainfo/org.quillory.Quillory.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.quillory.Quillory.svg \
    share/icons/hicolor/16x16/apps/org.quillory.Quillory.png \
    share/icons/hicolor/256x256/apps/org.quillory.Quillory.png \
    share/man/man1/wrenly.1.gz share/man/man1/tessary.1.gz; do
    [ -e "$root/$path" ] || fail "$path is not installed"
done

# The desktop's own MIME database, built from the installed package, knows the puzzle
# files the program opens: its own and the two standard crossword files.
mime=$stage/mime
mkdir -p "$mime/packages"
cp "$root/share/mime/packages/org.quillory.Quillory.xml" "$mime/packages/"
update-mime-database "$mime" 2>/dev/null
for type_glob in application/x-quillory-puzzle:*.qyl application/x-ipuz:*.ipuz \
    application/x-crossword:*.puz; do
    grep -qxF "50:$type_glob" "$mime/globs2" || fail "the MIME database has no $type_glob"
    grep -q "^MimeType=.*${type_glob%%:*};" "$root/share/applications/org.quillory.Quillory.desktop" ||
        fail "the desktop entry does not list ${type_glob%%:*}"
done

# The installed tool finds the installed library by itself.
"$root/bin/tessary" 3 3 "CAT" | head -n 1 | grep -qx "3 3 1" || fail "installed tessary"

# The installed program, in a home of its own, reports where it found its sounds. Its
# speech points at a socket nobody serves, so no speech server is started for the test.
home=$stage/home
mkdir -p -m 700 "$home/run"
log=$stage/wrenly.log
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run \
    SPEECHD_ADDRESS="unix_socket:$stage/no-speech-server" \
    QT_LOGGING_RULES="quillory.sounds.info=true;qt.speech*=false" \
    "$root/bin/wrenly" >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 200); do
    grep -q "feedback sounds found in" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
line=$(grep "feedback sounds found in" "$log" || true)
[ -n "$line" ] || { cat "$log" >&2; fail "the installed program did not report its sounds"; }
echo "$line"
case "$line" in
*" 0 feedback sounds"*) fail "no feedback sounds were found" ;;
*"found in $root/share/quillory/common") ;;
*) fail "sounds were taken from elsewhere than the install tree" ;;
esac
