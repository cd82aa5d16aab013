#!/bin/bash
# Runs every benchmark, even after one misses a goal or fails, then lists every missed goal and every
# benchmark that failed at the end. Exit status 1 when anything was missed.
# Usage: tools/run-benches.sh BENCH_DIR NAME[:ARGUMENT] ...
set -u
dir=$1
shift
misses=()
for bench in "$@"; do
    name=${bench%%:*}
    arguments=()
    [[ "$name" != "$bench" ]] && arguments=("${bench#*:}")
    output=$(mktemp)
    "$dir/hallwise-bench-$name" "${arguments[@]}" 2>&1 | tee "$output"
    status=${PIPESTATUS[0]}
    while IFS= read -r line; do
        misses+=("hallwise-bench-$name: $line")
    done < <(grep "NOT met" "$output")
    if ((status != 0)) && ! grep -q "NOT met" "$output"; then
        misses+=("hallwise-bench-$name: ended with status $status")
    fi
    rm -f "$output"
done
echo
if ((${#misses[@]} > 0)); then
    echo "Goals missed (${#misses[@]}):"
    printf '  %s\n' "${misses[@]}"
    exit 1
fi
echo "Every goal met."
