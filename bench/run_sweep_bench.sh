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

# measure LABEL COMMAND...: runs the command once and keeps, for the label,
# the best wall and user seconds and the largest peak resident memory. The
# runs compared are interleaved, so that they share whatever else loads the
# machine.
measure() {
  local label="$1" wall user rss best_wall best_user peak
  shift
  /usr/bin/time -f '%e %U %M' -o "$scratch/time" "$@"
  read -r wall user rss <"$scratch/time"
  if [ -f "$scratch/best.$label" ]; then
    read -r best_wall best_user peak <"$scratch/best.$label"
    wall=$(awk -v a="$wall" -v b="$best_wall" 'BEGIN { print (a < b ? a : b) }')
    user=$(awk -v a="$user" -v b="$best_user" 'BEGIN { print (a < b ? a : b) }')
    [ "$peak" -gt "$rss" ] && rss=$peak
  fi
  echo "$wall $user $rss" >"$scratch/best.$label"
}

# report LABEL...: a line per label: best wall and user seconds, peak KB.
report() {
  printf '%-26s %9s %9s %9s\n' run wall_s user_s peak_KB
  for label in "$@"; do
    printf '%-26s %9s %9s %9s\n' "$label" $(cat "$scratch/best.$label")
  done
}
wall_of() { cut -d' ' -f1 "$scratch/best.$1"; }

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== one case, model stages (median of 5)"
"$model_bench" --benchmark_filter=BM_ModelStagesOpenGap --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep median | tee "$scratch/model"
model_ns=$(awk '{ print $2 }' "$scratch/model")

echo
echo "== sweeps to CSV (best of $runs, interleaved)"
for _ in $(seq "$runs"); do
  for size in 1e5 1e6; do
    grid="grid_$size[@]"
    for jobs in 1 2; do
      measure "sweep-$size-jobs$jobs" "$rodheat" sweep "${base[@]}" "${!grid}" --format csv \
        --jobs "$jobs" -o "$scratch/sweep.csv"
    done
  done
done
rm -f "$scratch/sweep.csv"
report sweep-1e5-jobs1 sweep-1e5-jobs2 sweep-1e6-jobs1 sweep-1e6-jobs2
awk -v one="$(wall_of sweep-1e6-jobs1)" -v two="$(wall_of sweep-1e6-jobs2)" -v model="$model_ns" \
  'BEGIN {
    printf "10^6 cases: 2 jobs %.2f times faster than 1 job\n", one / two
    printf "per case at 1 job: %.0f ns, %.2f times the model stages (%.0f ns)\n",
      one * 1e3, one * 1e3 / model, model
  }'

echo
echo "== the 10^5 cases as a sweep and as a classic deck (best of $runs, interleaved)"
"$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv -o "$scratch/cases.csv"
# The deck: columns 4 to 22 (QLIN ... GAP) of the dean row of every case.
awk -F, 'NR > 1 && $3 == "dean" {
    line = $4; for (i = 5; i <= 22; i++) line = line " " $i; print line
  }' "$scratch/cases.csv" >"$scratch/deck"
awk 'END { for (i = 0; i < NR; i++) print 1; print 0 }' "$scratch/deck" >"$scratch/answers"
for _ in $(seq "$runs"); do
  measure sweep-1e5-every-core "$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv \
    -o "$scratch/sweep.csv"
  # The answer 0 is echoed to the case file, so every run starts from a fresh
  # copy of the deck (3 MB, a few milliseconds of the time measured).
  measure classic-deck-1e5 bash -c 'cd "$1" && cp deck rodheat.in && exec "$2" <answers >stdout' \
    _ "$scratch" "$rodheat"
  tail -c 30 "$scratch/stdout" | grep -q 'Stop - Program terminated.' ||
    { echo "the classic run did not finish the deck" >&2; exit 1; }
  measure run-deck-1e5-every-core "$rodheat" run "$scratch/deck" --format csv -o "$scratch/run.csv"
done
report sweep-1e5-every-core classic-deck-1e5 run-deck-1e5-every-core
awk -v sweep="$(wall_of sweep-1e5-every-core)" -v deck="$(wall_of classic-deck-1e5)" 'BEGIN {
    printf "sweep %.2f times faster than the classic deck run\n", deck / sweep
  }'
echo
echo "== the 10^5 cases in SI units against US units, 1 job (best of $runs, interleaved)"
# The same rods given in SI (the US values converted), so that neither sweep
# warns of unusual inputs; the SI sweep shows every number in SI.
si_base=(--qlin 26.246719 --hfilm 31230.448 --tbulk 304.44444 --dpel 9.144 --drod 10.668
  --clthk 0.6096 --xhe 0.9 --xxe 0.1 --fdf 1 --pcon 0 --iss 0 --alpha 1 --emfuel 0.8
  --emclad 0.8 --empc 0.5 --hmeyer 50000 --rpel 1.016 --rclad 0.508 --gap 0.1524)
si_axis() { /usr/bin/python3 -c "import sys; f = float(sys.argv[3])
print(','.join('%.9g' % ((float(sys.argv[1]) + i * 1e-3 * float(sys.argv[4])) * f) for i in range(int(sys.argv[2]))))" "$@"; }
si_grid=(--vary "QLIN=$(si_axis 7.5 1000 3.2808399 1)" --vary "HFILM=$(si_axis 5000 100 5.678263341 1000)")
for _ in $(seq "$runs"); do
  measure sweep-1e5-us "$rodheat" sweep "${base[@]}" "${grid_1e5[@]}" --format csv --jobs 1 \
    -o "$scratch/sweep.csv"
  measure sweep-1e5-si "$rodheat" sweep --units si "${si_base[@]}" "${si_grid[@]}" --format csv \
    --jobs 1 -o "$scratch/sweep.csv"
done
report sweep-1e5-us sweep-1e5-si
awk -v us="$(cut -d' ' -f2 "$scratch/best.sweep-1e5-us")" \
  -v si="$(cut -d' ' -f2 "$scratch/best.sweep-1e5-si")" \
  'BEGIN { printf "SI sweep %.2f times the US sweep (user time)\n", si / us }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
