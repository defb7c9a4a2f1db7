#!/usr/bin/env bash
# Set-up, build and run for Backlot on Debian 12.
#   ./backlot.sh play [ARGS] install what is missing, build, start the game window (ARGS: see README)
#   ./backlot.sh test        install what is missing, build, run the whole test suite
#   ./backlot.sh test-asan   the same under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   ./backlot.sh test-tsan   the model suite and the window tests under ThreadSanitizer (build-tsan/)
#   ./backlot.sh bench       build and run the benchmarks (build-bench/)
#   ./backlot.sh package     Release build of the programs (build-release/) and its Debian package
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev
          libtsl-ordered-map-dev zlib1g-dev nlohmann-json3-dev libcli11-dev
          qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-qpa-plugins qml6-module-qtqml
          qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
          qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-controls
          qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-particles
          fonts-dejavu-core fonts-lobster fonts-liberation fonts-cantarell fonts-urw-base35)
# What cpack's Debian generator runs: dpkg-shlibdeps (dpkg-dev) and file.
PACKAGE_TOOLS=(dpkg-dev file)
JOBS=$(nproc 2>/dev/null || echo 2)
# Warnings are errors where we choose (the suite, CI); a packager's build takes the default, off.
WERROR=${BACKLOT_WERROR:-OFF}

install_missing() {  # install_missing [PACKAGE...] (default: the build's packages)
    local wanted=("$@") missing=()
    [ ${#wanted[@]} -gt 0 ] || wanted=("${PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBACKLOT_BUILD_UI=ON "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

run_tests() {  # run_tests DIR
    ctest --test-dir "$1" --output-on-failure -j "$JOBS" --timeout 600
}

case "${1:-}" in
    play)
        install_missing
        build build
        shift
        exec ./build/app/backlot "$@"
        ;;
    test)
        install_missing
        build build -DBACKLOT_WERROR=ON
        run_tests build
        ;;
    test-asan)
        install_missing
        build build-asan -DBACKLOT_SANITIZE=address -DBACKLOT_WERROR=ON
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
        ;;
    test-tsan)
        install_missing
        # Only the two test binaries: weeks, saves and loads run on worker threads in both. Each runs as
        # one process, which spares ThreadSanitizer's start-up per test.
        cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBACKLOT_BUILD_UI=ON -DBACKLOT_SANITIZE=thread \
              -DBACKLOT_WERROR=ON >/dev/null
        cmake --build build-tsan -j "$JOBS" --target backlot_tests backlot_ui_tests
        # Qt and glib are not built with ThreadSanitizer: Qt's own event dispatcher instead of glib's,
        # and tests/tsan.supp for what Qt's libraries do inside themselves.
        export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp"
        ./build-tsan/tests/backlot_tests
        QT_NO_GLIB=1 ./build-tsan/tests/ui/backlot_ui_tests
        ;;
    bench)
        install_missing
        build build-bench -DCMAKE_BUILD_TYPE=Release -DBACKLOT_BUILD_BENCH=ON -DBACKLOT_BUILD_TESTS=OFF -DBACKLOT_BUILD_UI=OFF
        shift
        ./build-bench/bench/backlot_bench "$@"
        ;;
    package)
        install_missing
        install_missing "${PACKAGE_TOOLS[@]}"
        # The programs alone, optimised, without the tests.
        build build-release -DCMAKE_BUILD_TYPE=Release -DBACKLOT_BUILD_TESTS=OFF -DBACKLOT_WERROR="$WERROR"
        (cd build-release && cpack -G DEB)
        ;;
    *)
        echo "usage: $0 play|test|test-asan|test-tsan|bench|package" >&2
        exit 2
        ;;
esac
