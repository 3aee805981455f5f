#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the root .clang-format, naming each such file;
# with --fix, formats them in place instead. clang-format 14 (Debian 12's) is the reference:
# other versions break some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || { echo "checkformat: $formatter is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" -i
    exit 0
fi
# The formatter reads fifty files a call: one call a file spent most of its time starting up.
# A difference is a warning (exit 0), so any failing call is the formatter's own failure (a
# key it does not know, a file it cannot read, a crash): that fails the check with its message.
# Each differing file is named once, from the first place it differs.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" --dry-run --ferror-limit=1 >"$output" 2>&1 \
    || status=$?
if [ "$status" -ne 0 ]; then
    echo "checkformat: $formatter failed (exit status $status):" >&2
    # Its own messages, without the differences reported beside them (a warning line, then
    # the source line and the caret under it).
    awk '/: warning: .*\[-Wclang-format-violations\]$/ { skip = 3 } skip > 0 { skip--; next } { print }' \
        "$output" >&2
    exit 1
fi
differing=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: .*\[-Wclang-format-violations\]$/\1/p' "$output" | sort -u)
if [ -n "$differing" ]; then
    echo "These files differ from .clang-format (tools/checkformat.sh --fix formats them):" >&2
    echo "$differing" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files match .clang-format."
