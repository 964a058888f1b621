#!/usr/bin/env bash
# tools/fuzz.sh MINUTES [TARGET...]   what ./test fuzz runs: every target, or those named, each for so many minutes
# As many run at once as there are cores, or FUZZ_JOBS. FUZZ_BUILD names the build folder (build/fuzz by default);
# the inputs gathered in its corpus folder serve the next run too. One that fails, or runs for over a minute, is saved
# in tests/fuzz/failures, where ./test replays it from then on; a slow one below that is not. Each target's line gives
# its executions per second.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh

[[ ${1:-} =~ ^[1-9][0-9]*$ ]] || fail "Usage: ./test fuzz [MINUTES]"
minutes=$1
shift

install_packages fuzz
export FUZZ_BUILD=${FUZZ_BUILD:-build/fuzz}
if [ "$FUZZ_BUILD" = build/fuzz ]; then
    build fuzz orvane-fuzz
else
    say "Building ($FUZZ_BUILD)"
    [ -f "$FUZZ_BUILD/build.ninja" ] || cmake --preset fuzz -B "$FUZZ_BUILD" --log-level=WARNING >/dev/null
    cmake --build "$FUZZ_BUILD" --target orvane-fuzz ${FUZZ_BUILD_JOBS:+-j "$FUZZ_BUILD_JOBS"}
fi

# fuzz MINUTES TARGET MAX_LENGTH
fuzz() {
    local log=$FUZZ_BUILD/$2.log start=$SECONDS
    if "$FUZZ_BUILD/orvane-fuzz" "--$2" -max_total_time=$(($1 * 60)) -max_len="$3" -timeout=60 -report_slow_units=60 -rss_limit_mb=4096 \
        -malloc_limit_mb=512 -detect_leaks=0 -entropic=0 -print_final_stats=1 -artifact_prefix="$PWD/tests/fuzz/failures/$2-" \
        "$PWD/$FUZZ_BUILD/corpus/$2" >"$log" 2>&1; then
        awk -v target="$2" '/^stat::average_exec_per_sec:/ { rate = $2 } /^Done [0-9]+ runs in/ { done = $0 }
            END { printf "%-14s %8d exec/s   %s\n", target, rate, done }' "$log"
    else
        echo "$2 FAILED after $((SECONDS - start)) s: $(grep -m1 '^SUMMARY' "$log" || tail -n1 "$log"); see $log"
        return 1
    fi
}
export -f fuzz

# One line for each target: its name and the longest input that it takes.
targets=$("$FUZZ_BUILD/orvane-fuzz")
if [ $# -gt 0 ]; then
    targets=$(printf '%s\n' "$targets" | awk 'NR == FNR { wanted[$1] = 1; next } $1 in wanted' <(printf '%s\n' "$@") -)
fi

say "Fuzzing each target for $minutes min"
printf '%s\n' "$targets" |
    ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16 LP_NUM_THREADS=0 \
        xargs -P "${FUZZ_JOBS:-$(nproc)}" -L 1 nice -n 19 bash -c 'fuzz "$@"' fuzz "$minutes"
