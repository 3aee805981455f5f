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
# Each differing file is named once, from the first place it differs.
differing=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" --dry-run --Werror 2>&1 \
    | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' | sort -u || true)
if [ -n "$differing" ]; then
    echo "These files differ from .clang-format (tools/checkformat.sh --fix formats them):" >&2
    echo "$differing" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files match .clang-format."
