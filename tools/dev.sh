#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   tools/dev.sh run    install what is needed, build (plain, optimised) in build/, start the program
#   tools/dev.sh test   install what is needed, check the C++ files against .clang-format,
#                       build in build/ and run every test; with
#                       CI=true also replay every fuzz target's recorded inputs and give each a
#                       fixed-seed run of TAVLO_FUZZ_RUNS (2000) inputs (clang, build-fuzz/)
#   tools/dev.sh sanitize  build everything once with clang under AddressSanitizer and
#                       UndefinedBehaviorSanitizer in build-test/, the same fuzz checks, then
#                       every test under the sanitizers
#   tools/dev.sh bench  install what is needed, build and run the benchmarks in build/
#   tools/dev.sh fuzz   open-ended fuzzing: build the fuzz targets in build-test/ and run each
#                       for TAVLO_FUZZ_SECONDS (20) seconds from a random seed; fails on a crash.
# Every phase prints its wall time and the CPU time (user + system) it took.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TAVLO_BUILD_DIR:-$root/build}
# The instrumented tree of the tests and the fuzz targets, apart from the program's plain one.
test_build=${TAVLO_TEST_BUILD_DIR:-$root/build-test}
# Every core by default; TAVLO_JOBS=2 tools/dev.sh test builds and tests with two.
jobs=${TAVLO_JOBS:-$(nproc)}

packages=(
    cmake ninja-build g++ ccache pkg-config clang-format
    qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttranslations5-l10n libqt5svg5-dev
    libkf5archive-dev zlib1g-dev libhunspell-dev libcairo2-dev libfontconfig-dev libbenchmark-dev libxcb1-dev
    iso-codes hunspell hunspell-en-us hunspell-en-gb hunspell-fr hunspell-de-de hunspell-es hunspell-it
    fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei
    xvfb xauth xdotool x11-apps xdg-utils libfile-mimeinfo-perl strace desktop-file-utils shared-mime-info
    python3 python3-xlrd python3-openpyxl python3-olefile python3-docx python3-shapely python3-tk
    poppler-utils libxml2-utils zip unzip openssl qt5-image-formats-plugins libreoffice-calc-nogui libreoffice-writer-nogui clang lld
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

# timed <phase> <command>...: runs the command and prints how long it took.
timed() {
    local phase=$1
    shift
    local TIMEFORMAT="[dev.sh] $phase: %0R s wall, %0U s user + %0S s system"
    time "$@"
}

configure_and_build() {
    timed configure cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    timed build cmake --build "$build" -j "$jobs"
}

# The tests and the fuzz targets share one clang build with ASan and UBSan: the libraries
# are compiled once, the fuzz targets link them with libFuzzer, the tests without.
configure_fuzz_build() {
    timed configure cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DTAVLO_BUILD_TESTS=OFF -DTAVLO_BUILD_FUZZERS=ON
}

configure_test_build() {
    timed configure cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DTAVLO_SANITIZE=ON -DTAVLO_BUILD_TESTS=ON -DTAVLO_BUILD_FUZZERS=ON
}

# Leak checking is off for the tests and the build's own tools (they run instrumented too):
# Qt, fontconfig and the X libraries keep process-lifetime allocations that LeakSanitizer
# reports by the hundred, drowning anything of ours. The fuzz targets keep libFuzzer's own
# leak check. Every other fault stops the program at its first report, with the stack.
# Qt Test's own limit of five minutes per test function is stretched like the tests' time-outs
# (cmake/TavloTesting.cmake): the instrumented programs run about three times slower.
with_sanitizer_options() {
    QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-900000} \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} "$@"
}

fuzz_targets=()
for seeds in "$root"/fuzz/corpus/*/; do
    fuzz_targets+=("fuzz_$(basename "$seeds")")
done

build_fuzzers() {
    timed "fuzz build" with_sanitizer_options cmake --build "$test_build" -j "$jobs" --target "${fuzz_targets[@]}"
}

# Every input that once failed runs again, under the sanitizers.
replay_regressions() {
    local target name inputs log
    mkdir -p "$test_build/artifacts"
    for target in "${fuzz_targets[@]}"; do
        name=${target#fuzz_}
        inputs=()
        [ -d "$root/fuzz/regressions/$name" ] && mapfile -t inputs < <(find "$root/fuzz/regressions/$name" -type f ! -name '.*' | sort)
        [ ${#inputs[@]} -gt 0 ] || continue
        log="$test_build/artifacts/$target-regressions.log"
        if ! "$test_build/fuzz/$target" -rss_limit_mb=2048 -timeout=30 "${inputs[@]}" > "$log" 2>&1; then
            tail -n 80 "$log"
            echo "$target failed on a recorded regression" >&2
            return 1
        fi
        echo "$target: ${#inputs[@]} recorded inputs replayed"
    done
}

# run_fuzzer <target> <limit>...: one target over a scratch copy of its seeds.
run_fuzzer() {
    local target=$1 name=${1#fuzz_} scratch log dict=()
    shift
    scratch=$(mktemp -d)
    log="$test_build/artifacts/$target.log"
    # A target's dictionary, when it has one, gives the mutations its markup to splice in.
    [ -f "$root/fuzz/dictionaries/$name.dict" ] && dict=(-dict="$root/fuzz/dictionaries/$name.dict")
    # New inputs go to the scratch folder; the seeds in the repository stay as they are.
    # The libraries' own warnings about bad input are expected: kept in the log, shown on failure.
    if ! "$test_build/fuzz/$target" "$@" "${dict[@]}" -rss_limit_mb=2048 -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$test_build/artifacts/$target-" \
        "$scratch" "$root/fuzz/corpus/$name" > "$log" 2>&1; then
        tail -n 80 "$log"
        echo "$target failed; the input is in $test_build/artifacts/" >&2
        rm -rf "$scratch"
        return 1
    fi
    echo "$target: $(grep -m1 '^Done' "$log" || echo done) without a crash"
    rm -rf "$scratch"
}

# run_fuzzers seeded|open: a seeded run mutates the seeds the same way every time and stops
# after TAVLO_FUZZ_RUNS inputs, so the tests' verdict depends on the change alone; an open run
# starts from a random seed for TAVLO_FUZZ_SECONDS seconds and is how new faults are found.
# The targets run side by side, one a core.
run_fuzzers() {
    local mode=$1 target limit failed
    if [ "$mode" = seeded ]; then
        # A fixed seed gives the same inputs in the same order; the time bound keeps one slow
        # target (a reader whose mutated inputs take a second each under the sanitizers) from
        # holding the run up.
        limit=(-seed="${TAVLO_FUZZ_SEED:-1}" -runs="${TAVLO_FUZZ_RUNS:-2000}" -max_total_time="${TAVLO_FUZZ_CAP_SECONDS:-180}")
    else
        limit=(-max_total_time="${TAVLO_FUZZ_SECONDS:-20}")
    fi
    mkdir -p "$test_build/artifacts"
    failed="$test_build/artifacts/failed-targets"
    rm -f "$failed"
    for target in "${fuzz_targets[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
            wait -n || true
        done
        { run_fuzzer "$target" "${limit[@]}" || echo "$target" >> "$failed"; } &
    done
    wait
    if [ -s "$failed" ]; then
        echo "Failed: $(tr '\n' ' ' < "$failed")" >&2
        return 1
    fi
}

check_fuzzers() {
    replay_regressions
    run_fuzzers seeded
}

cmd=${1:-test}
case "$cmd" in
run)
    install_packages
    configure_and_build -DTAVLO_BUILD_TESTS=OFF
    if [ -x "$build/bin/Tavloplan" ]; then
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            # xvfb-run's own screen is 640x480 at 8 bits a pixel, on which Qt paints
            # nothing: the window stays black. A screen of usual size and colour depth.
            # Nobody sees that screen, so say so, name it, and say how to stop the program.
            # shellcheck disable=SC2016
            exec xvfb-run -a -s "-screen 0 1600x1000x24" sh -c '
                echo "No display is set: Tavloplan runs on an invisible X screen (Xvfb, 1600x1000, DISPLAY=$DISPLAY)."
                echo "Nothing appears on your screen. Press Ctrl+C here to stop it, or run tools/dev.sh run"
                echo "where a display is set (a desktop session, or ssh -X) to see and use the window."
                exec "$0"' "$build/bin/Tavloplan"
        fi
        exec "$build/bin/Tavloplan"
    fi
    echo "The build made no program at $build/bin/Tavloplan." >&2
    exit 1
    ;;
test)
    install_packages
    ci_flags=()
    if [ "${CI:-}" = "true" ]; then
        # A CI tree is built once and thrown away: line tables are all a failure's stack needs,
        # and they halve the objects the ~200 test programs link.
        ci_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
    fi
    # A file that differs from .clang-format fails the run before anything is built.
    timed format "$root/tools/checkformat.sh"
    configure_and_build -DTAVLO_BUILD_TESTS=ON "${ci_flags[@]}"
    # CI also replays every fuzz target's recorded inputs and gives each a fixed-seed run, in
    # a clang tree of the fuzz targets alone: the same tree gives the same verdict.
    if [ "${CI:-}" = "true" ]; then
        test_build=${TAVLO_FUZZ_BUILD_DIR:-$root/build-fuzz}
        configure_fuzz_build
        build_fuzzers
        timed "fuzz runs" check_fuzzers
    fi
    timed tests ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
sanitize)
    install_packages
    configure_test_build
    # The fuzz targets first: their recorded inputs are the quickest verdict.
    build_fuzzers
    timed "fuzz runs" check_fuzzers
    timed build with_sanitizer_options cmake --build "$test_build" -j "$jobs"
    timed tests with_sanitizer_options ctest --test-dir "$test_build" --output-on-failure -j "$jobs"
    ;;
bench)
    install_packages
    configure_and_build -DTAVLO_BUILD_BENCHMARKS=ON
    # Every program runs, whatever one before it did; each also writes its figures as JSON,
    # from which the targets are listed at the end beside their yardsticks of the same run.
    results="$build/bench-results"
    rm -rf "$results"
    mkdir -p "$results"
    failed=()
    for b in "$build"/benchmarks/bench_*; do
        [ -x "$b" ] || continue
        "$b" --benchmark_counters_tabular=true --benchmark_out="$results/$(basename "$b").json" \
            --benchmark_out_format=json || failed+=("$(basename "$b")")
    done
    python3 "$root/tools/benchsummary.py" "$results"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Failed: ${failed[*]}" >&2
        exit 1
    fi
    ;;
fuzz)
    install_packages
    configure_test_build
    build_fuzzers
    replay_regressions
    timed "fuzz runs" run_fuzzers open
    ;;
*)
    echo "usage: tools/dev.sh run|test|sanitize|bench|fuzz" >&2
    exit 2
    ;;
esac
