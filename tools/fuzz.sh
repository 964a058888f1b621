#!/usr/bin/env bash
# tools/fuzz.sh MINUTES [TARGET...]   what ./test fuzz runs
# The inputs gathered in build/fuzz/corpus serve the next run too. One that fails is saved in tests/fuzz/failures,
# where ./test replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/setup.sh

[[ ${1:-} =~ ^[1-9][0-9]*$ ]] || fail "Usage: ./test fuzz [MINUTES]"
minutes=$1
shift

install_packages fuzz
build fuzz orvane-fuzz

fuzz() {
    local log=build/fuzz/$2.log
    if build/fuzz/orvane-fuzz "--$2" -max_total_time=$(($1 * 60)) -max_len=32768 -timeout=60 -malloc_limit_mb=512 \
        -entropic=0 -artifact_prefix="$PWD/tests/fuzz/failures/$2-" \
        "$PWD/build/fuzz/corpus/$2" >"$log" 2>&1; then
        echo "$2: $(grep '^Done' "$log")"
    else
        echo "$2 FAILED: $(grep -m1 '^SUMMARY' "$log"); see $log"
        return 1
    fi
}
export -f fuzz

say "Fuzzing each target for $minutes min"
{ [ $# -gt 0 ] && printf '%s\n' "$@" || build/fuzz/orvane-fuzz; } |
    ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16 LP_NUM_THREADS=0 xargs -P "$(nproc)" -n 1 nice -n 19 bash -c 'fuzz "$@"' fuzz "$minutes"
