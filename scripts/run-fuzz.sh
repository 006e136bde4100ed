#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/targets.txt with clang (ASan + UBSan) into build-fuzz and
# runs each for a bounded time from its seed corpus. Fails on any crash, hang or sanitizer report;
# the input that caused it is kept in build-fuzz/artifacts/.
# Usage: scripts/run-fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "run-fuzz.sh: the time per target must be a positive number of seconds, not '$seconds'" >&2
    exit 64
fi

mapfile -t targets < <(grep -E '^[a-z0-9_]+$' fuzz/targets.txt)
if [ ${#targets[@]} -eq 0 ]; then
    echo "run-fuzz.sh: fuzz/targets.txt lists no target" >&2
    exit 1
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVEL_FUZZ=ON \
    -DZORVEL_WERROR=ON -DZORVEL_BUILD_GUI=OFF -DZORVEL_BUILD_TESTS=OFF -DZORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
    # New inputs go to a scratch folder; the seed corpus in the tree stays as it is.
    scratch="build-fuzz/corpus/$target"
    mkdir -p "$scratch"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="build-fuzz/artifacts/$target-")
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    [ -f "fuzz/$target.options" ] && mapfile -t -O ${#options[@]} options < "fuzz/$target.options"
    echo "== $target: ${seconds} s"
    log="build-fuzz/$target.log"
    if ! "build-fuzz/bin/$target" "${options[@]}" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$target: failed; the whole output is in $log" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
    echo "$target: no crash, hang or sanitizer report"
done
