#!/usr/bin/env bash
# Launch time of the window offscreen: from starting `backlot` until the main menu takes a tap (a
# script that waits for the start-up jobs, then taps the theme button, after which the game exits), next to a bare Qt Quick
# window that quits on its first frame, the floor. Prints the median and the range of RUNS launches.
#   bench/launch.sh BUILD_DIR [RUNS]   (BUILD_DIR configured with -DBACKLOT_BUILD_UI=ON -DBACKLOT_BUILD_BENCH=ON)
set -euo pipefail
BUILD=${1:?usage: $0 BUILD_DIR [RUNS]}
RUNS=${2:-15}
cmake --build "$BUILD" --target backlot backlot_bare_window >/dev/null
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
DIR=$(mktemp -d /tmp/backlot-launch-XXXXXX)
trap 'rm -rf "$DIR"' EXIT
printf 'wait idle\ntap Main Menu/Theme\n' >"$DIR/menu.play"

# Milliseconds each of RUNS runs of the command takes, one per line.
times() {
    for ((i = 0; i < RUNS; i++)); do
        rm -rf "$DIR/data"
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>"$DIR/err" || { cat "$DIR/err" >&2; exit 1; }
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
    done
}

report() {  # report NAME < times
    sort -n | awk -v name="$1" '{ t[NR] = $1 } END {
        m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "%-12s median %5.0f ms   min %5d   max %5d   (%d runs)\n", name, m, t[1], t[NR], NR }'
}

"$BUILD/app/backlot" --play "$DIR/menu.play" --data-dir "$DIR/data" >/dev/null 2>&1  # warm the caches
times "$BUILD/bench/backlot_bare_window" | report "bare window"
times "$BUILD/app/backlot" --play "$DIR/menu.play" --data-dir "$DIR/data" | report "backlot"
