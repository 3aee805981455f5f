#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the root .clang-format, naming each such file;
# with --fix, formats them in place instead. clang-format 14 (Debian 12's) is the reference:
# other versions break some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$formatter" -i
    exit 0
fi
# One line a differing file, written whole, so the parallel checks do not interleave.
differing=$(printf '%s\0' "${files[@]}" | FORMATTER=$formatter xargs -0 -P "$(nproc)" -n 1 sh -c \
    '"$FORMATTER" "$1" | cmp -s - "$1" || echo "$1"' sh | sort)
if [ -n "$differing" ]; then
    echo "These files differ from .clang-format (tools/checkformat.sh --fix formats them):" >&2
    echo "$differing" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files match .clang-format."
