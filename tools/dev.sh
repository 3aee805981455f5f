#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   tools/dev.sh run    install what is needed, build, start the program
#   tools/dev.sh test   install what is needed, build, run every test
#   tools/dev.sh bench  install what is needed, build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TAVLO_BUILD_DIR:-$root/build}

packages=(
    cmake ninja-build g++ ccache pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttranslations5-l10n libqt5svg5-dev
    libkf5archive-dev zlib1g-dev libhunspell-dev libcairo2-dev libbenchmark-dev
    iso-codes hunspell-en-us hunspell-en-gb hunspell-fr hunspell-de-de hunspell-es hunspell-it
    fonts-liberation2 fonts-dejavu-core
    xvfb xauth
    python3 python3-xlrd python3-openpyxl python3-olefile python3-docx
    poppler-utils libxml2-utils zip unzip openssl libreoffice-calc-nogui clang
)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$build" -j "$(nproc)"
}

cmd=${1:-test}
case "$cmd" in
run)
    install_packages
    configure_and_build -DTAVLO_BUILD_TESTS=OFF
    if [ -x "$build/bin/Tavloplan" ]; then
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            exec xvfb-run -a "$build/bin/Tavloplan"
        fi
        exec "$build/bin/Tavloplan"
    fi
    echo "Built the libraries in $build/lib; the program itself is not written yet."
    ;;
test)
    install_packages
    configure_and_build -DTAVLO_BUILD_TESTS=ON
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
bench)
    install_packages
    configure_and_build -DTAVLO_BUILD_BENCHMARKS=ON
    for b in "$build"/benchmarks/bench_*; do
        [ -x "$b" ] && "$b" --benchmark_counters_tabular=true
    done
    ;;
*)
    echo "usage: tools/dev.sh run|test|bench" >&2
    exit 2
    ;;
esac
