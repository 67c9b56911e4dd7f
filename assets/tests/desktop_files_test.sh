#!/usr/bin/env bash
# The menu entry, the software-centre listing and the manual pages, checked by the
# validators the desktop and the distribution use.
set -euo pipefail
source_dir=$1
build_dir=$2
failures=0
check() {
    local name=$1
    shift
    if output=$("$@" 2>&1); then
        echo "ok: $name"
    else
        echo "FAIL: $name" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}
check "desktop entry" desktop-file-validate "$source_dir/desktop/org.quillory.Quillory.desktop"
check "metainfo" appstreamcli validate --no-net --pedantic \
    "$build_dir/org.quillory.Quillory.metainfo.xml"
check "mime type" xmllint --noout "$source_dir/desktop/org.quillory.Quillory.xml"
for page in wrenly tessary; do
    # man prints its formatter's warnings on standard error and still succeeds.
    check "$page manual page" bash -c \
        "warnings=\$(MANWIDTH=80 man --warnings -l '$build_dir/man/$page.1' 2>&1 >/dev/null);
         [ -z \"\$warnings\" ] || { echo \"\$warnings\"; exit 1; };
         lexgrog '$build_dir/man/$page.1' | grep -q ': \"$page - '"
done
echo "$failures of 5 checks failed"
[ "$failures" -eq 0 ]
