#!/bin/sh
# Pictures of every dialog under a real window manager: its own Xvfb (1600 x 1000) with
# openbox, a generated project, one set of pictures in English and one in the language of
# data/lang whose translations are longest.
#   tools/dialogshots.sh <build folder> <output folder>
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
for tool in Xvfb openbox import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dialogshots.XXXXXX")
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$scratch"' EXIT INT TERM
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"

display=:$(( 90 + $$ % 100 ))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display HOME="$scratch/home" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

"$build/tools/tlprojectgen" 40 "$scratch/sample.tlpx" 7 >/dev/null

# The language whose translations hold the most characters.
longest=$(python3 - "$(dirname "$0")/../data/lang" <<'PY'
import os, sys, xml.etree.ElementTree as ET
best, size = "en", 0
for name in sorted(os.listdir(sys.argv[1])):
    if not name.endswith(".ts"):
        continue
    total = sum(len(t.text or "") for t in ET.parse(os.path.join(sys.argv[1], name)).iter("translation"))
    if total > size:
        best, size = name[:-3], total
print(best)
PY
)
id_of() {
    case "$1" in
        cn) echo 0 ;; en) echo 1 ;; fr) echo 2 ;; de) echo 3 ;; jp) echo 4 ;; ch) echo 5 ;; es) echo 6 ;; ru) echo 7 ;;
    esac
}
status=0
for lang in en "$longest"; do
    DISPLAY=$display HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" TZ=UTC QT_QPA_PLATFORM=xcb \
        "$build/tools/tldialogshots" "$(id_of "$lang")" "$scratch/sample.tlpx" "$out" "$lang" || status=1
done
echo "pictures in $out ($longest has the longest texts)"
exit $status
