#!/usr/bin/env bash
# Sweep benchmark: `rodheat sweep` to CSV, measured side by side with the
# one-case model benchmark and with the classic console on the same cases.
#
#  1. the one-case model stages (rodheat_model_bench, open gap), median of 5;
#  2. a sweep of 10^5 and of 10^6 cases around that very case (QLIN 7.5 to
#     8.499 by 0.001, HFILM 5000 to 5999 by 1, or 5000 to 5099 for 10^5) to a
#     CSV file, with 1 job and with 2: wall and user time, per-case cost, peak
#     resident memory;
#  3. the 10^5-case sweep against the classic console reading the same cases
#     as a deck (the sweep's own inputs, written nineteen to a line), answering
#     1 for every case and 0 at the end; and `rodheat run` on that deck.
#
# Usage: bench/run_sweep_bench.sh [build-dir]     (default build-bench)
# Environment: RUNS=3 (best of)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
runs="${RUNS:-3}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target rodheat rodheat_model_bench >/dev/null
rodheat="$(realpath "$build/rodheat")"
model_bench="$(realpath "$build/bench/rodheat_model_bench")"
[ -x /usr/bin/time ] || { echo "needs GNU time (/usr/bin/time): apt-get install time" >&2; exit 1; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/rodheat-sweep-bench.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# The typical case of rodheat_model_bench.
base=(--qlin 8 --hfilm 5500 --tbulk 580 --dpel 0.36 --drod 0.42 --clthk 0.024 --xhe 0.9
  --xxe 0.1 --fdf 1 --pcon 0 --iss 0 --alpha 1 --emfuel 0.8 --emclad 0.8 --empc 0.5
  --hmeyer 50000 --rpel 40 --rclad 20 --gap 0.006)
grid_1e5=(--vary QLIN=7.5:8.499:0.001 --vary HFILM=5000:5099:1)
grid_1e6=(--vary QLIN=7.5:8.499:0.001 --vary HFILM=5000:5999:1)

# best_of LABEL COMMAND...: runs the command RUNS times and prints the best
# wall and user seconds and the largest peak resident memory.
best_of() {
  local label="$1" best_wall="" best_user="" peak=0 wall user rss
  shift
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %U %M' -o "$scratch/time" "$@"
    read -r wall user rss <"$scratch/time"
    if [ -z "$best_wall" ] || awk -v a="$wall" -v b="$best_wall" 'BEGIN { exit !(a < b) }'; then
      best_wall=$wall
    fi
    if [ -z "$best_user" ] || awk -v a="$user" -v b="$best_user" 'BEGIN { exit !(a < b) }'; then
      best_user=$user
    fi
    [ "$rss" -gt "$peak" ] && peak=$rss
  done
  printf '%-34s %9s %9s %9s\n' "$label" "$best_wall" "$best_user" "$peak"
  echo "$best_wall" >"$scratch/wall.$label"
}

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== one case, model stages (median of 5)"
"$model_bench" --benchmark_filter=BM_ModelStagesOpenGap --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep median | tee "$scratch/model"
model_ns=$(awk '{ print $2 }' "$scratch/model")

echo
echo "== sweeps to CSV (best of $runs)"
printf '%-34s %9s %9s %9s\n' run wall_s user_s peak_KB
for jobs in 1 2; do
  best_of "sweep-1e5-jobs$jobs" "$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv \
    --jobs "$jobs" -o "$scratch/sweep.csv"
  best_of "sweep-1e6-jobs$jobs" "$rodheat" sweep "${base[@]}" "${grid_1e6[@]}" --format csv \
    --jobs "$jobs" -o "$scratch/sweep.csv"
done
rm -f "$scratch/sweep.csv"
awk -v one="$(cat "$scratch/wall.sweep-1e6-jobs1")" -v two="$(cat "$scratch/wall.sweep-1e6-jobs2")" \
  -v model="$model_ns" 'BEGIN {
    printf "10^6 cases: 2 jobs %.2f times faster than 1 job\n", one / two
    printf "per case at 1 job: %.0f ns, %.2f times the model stages (%.0f ns)\n",
      one * 1e3, one * 1e3 / model, model
  }'

echo
echo "== the 10^5 cases as a sweep and as a classic deck (best of $runs)"
"$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv -o "$scratch/cases.csv"
# The deck: columns 4 to 22 (QLIN ... GAP) of the dean row of every case.
awk -F, 'NR > 1 && $3 == "dean" {
    line = $4; for (i = 5; i <= 22; i++) line = line " " $i; print line
  }' "$scratch/cases.csv" >"$scratch/deck"
awk 'END { for (i = 0; i < NR; i++) print 1; print 0 }' "$scratch/deck" >"$scratch/answers"
printf '%-34s %9s %9s %9s\n' run wall_s user_s peak_KB
best_of "sweep-1e5-every-core" "$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv \
  -o "$scratch/sweep.csv"
# The answer 0 is echoed to the case file, so every run starts from a fresh
# copy of the deck (3 MB, a few milliseconds of the time measured).
best_of "classic-deck-1e5" bash -c 'cd "$1" && cp deck rodheat.in && exec "$2" <answers >stdout' \
  _ "$scratch" "$rodheat"
tail -c 30 "$scratch/stdout" | grep -q 'Stop - Program terminated.' ||
  { echo "the classic run did not finish the deck" >&2; exit 1; }
best_of "run-deck-1e5-every-core" "$rodheat" run "$scratch/deck" --format csv -o "$scratch/run.csv"
awk -v sweep="$(cat "$scratch/wall.sweep-1e5-every-core")" \
  -v deck="$(cat "$scratch/wall.classic-deck-1e5")" 'BEGIN {
    printf "sweep %.2f times faster than the classic deck run\n", deck / sweep
  }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
