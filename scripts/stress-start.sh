#!/usr/bin/env bash
# Starts the configurator again and again while every core is kept busy, each time with a fresh
# settings folder and a model file, and measures the time until its main window is shown.
# Not part of CI (it takes minutes and needs X tools).
# Usage: scripts/stress-start.sh [STARTS] [DISPLAY_NUMBER]   (defaults: 200, 97)
# Needs build/bin/zorvel-configurator and zorvel-cli (scripts/build.sh), Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

starts="${1:-200}"
display=":${2:-97}"
limit=15  # seconds after which a start counts as failed
program=build/bin/zorvel-configurator
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "stress-start.sh: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 69; }
done
[ -x "$program" ] && [ -x build/bin/zorvel-cli ] || { echo "stress-start.sh: build first (scripts/build.sh)" >&2; exit 69; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    pids+=($!)
done
build/bin/zorvel-cli defaults --model 14 > "$work/m14.ini"

times="$work/times"
: > "$times"
failed=0
for i in $(seq "$starts"); do
    settings=$(mktemp -d "$work/settings.XXXX")
    begin=$(date +%s%N)
    XDG_CONFIG_HOME="$settings" DISPLAY="$display" "$program" "$work/m14.ini" >"$work/log" 2>&1 &
    program_pid=$!
    if DISPLAY="$display" timeout "$limit" xdotool search --sync --all --onlyvisible --pid "$program_pid" \
        --name 'Прибор' >/dev/null 2>&1; then
        echo $(( ($(date +%s%N) - begin) / 1000000 )) >> "$times"
    else
        failed=$((failed + 1))
        echo "start $i: no window after ${limit} s; its output:" >&2
        cat "$work/log" >&2
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    rm -rf "$settings"
done

sort -n "$times" | awk -v starts="$starts" -v failed="$failed" '
    { t[NR] = $1; sum += $1 }
    END {
        if (NR == 0) { printf "starts %d, windows shown 0, failed %d\n", starts, failed; exit 1 }
        printf "starts %d, windows shown %d, failed %d\n", starts, NR, failed
        printf "time to the shown window (ms): min %d, median %d, mean %.0f, p95 %d, max %d\n",
            t[1], t[int((NR + 1) / 2)], sum / NR, t[int(NR * 0.95 + 0.5)], t[NR]
    }'
[ "$failed" -eq 0 ]
