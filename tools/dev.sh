#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   tools/dev.sh run    install what is needed, build, start the program
#   tools/dev.sh test   install what is needed, build, run every test
#   tools/dev.sh bench  install what is needed, build and run the benchmarks
#   tools/dev.sh fuzz   build the fuzz targets with clang in build-fuzz and run each
#                       for TAVLO_FUZZ_SECONDS (20) seconds; fails on a crash.
#                       "test" runs this step too when CI=true.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TAVLO_BUILD_DIR:-$root/build}

packages=(
    cmake ninja-build g++ ccache pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttranslations5-l10n libqt5svg5-dev
    libkf5archive-dev zlib1g-dev libhunspell-dev libcairo2-dev libbenchmark-dev libxcb1-dev
    iso-codes hunspell hunspell-en-us hunspell-en-gb hunspell-fr hunspell-de-de hunspell-es hunspell-it
    fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
    xvfb xauth xdotool x11-apps xdg-utils libfile-mimeinfo-perl strace desktop-file-utils shared-mime-info
    python3 python3-xlrd python3-openpyxl python3-olefile python3-docx python3-shapely
    poppler-utils libxml2-utils zip unzip openssl qt5-image-formats-plugins libreoffice-calc-nogui libreoffice-writer-nogui clang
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

run_fuzzers() {
    local fuzz_build=${TAVLO_FUZZ_BUILD_DIR:-$root/build-fuzz}
    local seconds=${TAVLO_FUZZ_SECONDS:-20}
    local targets=()
    for seeds in "$root"/fuzz/corpus/*/; do
        targets+=("fuzz_$(basename "$seeds")")
    done
    cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLO_BUILD_FUZZERS=ON \
        -DTAVLO_BUILD_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    # Only the fuzz targets: the program would not link against the instrumented libraries.
    cmake --build "$fuzz_build" -j "$(nproc)" --target "${targets[@]}"
    mkdir -p "$fuzz_build/artifacts"
    for target in "${targets[@]}"; do
        local name=${target#fuzz_}
        # Every input that once failed runs again first, under the sanitizers.
        local inputs=()
        [ -d "$root/fuzz/regressions/$name" ] && mapfile -t inputs < <(find "$root/fuzz/regressions/$name" -type f ! -name '.*')
        if [ ${#inputs[@]} -gt 0 ] && ! "$fuzz_build/fuzz/$target" -rss_limit_mb=2048 -timeout=30 "${inputs[@]}" \
            > "$fuzz_build/artifacts/$target-regressions.log" 2>&1; then
            tail -n 80 "$fuzz_build/artifacts/$target-regressions.log"
            echo "$target failed on a recorded regression" >&2
            return 1
        fi
        local scratch
        scratch=$(mktemp -d)
        local log="$fuzz_build/artifacts/$target.log"
        # New inputs go to the scratch folder; the seeds in the repository stay as they are.
        # The libraries' own warnings about bad input are expected: kept in the log, shown on failure.
        if ! "$fuzz_build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 \
            -print_final_stats=1 -artifact_prefix="$fuzz_build/artifacts/$target-" \
            "$scratch" "$root/fuzz/corpus/$name" > "$log" 2>&1; then
            tail -n 80 "$log"
            echo "$target failed; the input is in $fuzz_build/artifacts/" >&2
            rm -rf "$scratch"
            return 1
        fi
        echo "$target: $(grep -m1 '^Done' "$log" || echo done) without a crash"
        rm -rf "$scratch"
    done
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
    # CI also gives every fuzz target a short run; the test summary stays the last word.
    if [ "${CI:-}" = "true" ]; then
        run_fuzzers
    fi
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
    ;;
bench)
    install_packages
    configure_and_build -DTAVLO_BUILD_BENCHMARKS=ON
    for b in "$build"/benchmarks/bench_*; do
        [ -x "$b" ] && "$b" --benchmark_counters_tabular=true
    done
    ;;
fuzz)
    install_packages
    run_fuzzers
    ;;
*)
    echo "usage: tools/dev.sh run|test|bench|fuzz" >&2
    exit 2
    ;;
esac
