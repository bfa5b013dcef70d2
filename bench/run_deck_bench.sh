#!/usr/bin/env bash
# Whole-run benchmark: makes seeded decks of 1000, 10000 and 100000 cases,
# runs rodheat on each in a scratch directory, answering 1 for every case and
# 0 at the end, and prints for each deck the wall time, cases per second,
# report bytes per second and peak resident memory, next to the time `cat`
# takes to copy the same deck and report bytes on this machine in this run
# (the I/O floor).
#
# Usage: bench/run_deck_bench.sh [build-dir]     (default build-bench)
# Environment: SIZES="1000 10000 100000"  RUNS=3 (best of)  SEED=1
#              RODHEAT=path of another rodheat binary to measure
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
sizes="${SIZES:-1000 10000 100000}"
runs="${RUNS:-3}"
seed="${SEED:-1}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j2 --target rodheat rodheat_make_deck >/dev/null
rodheat="$(realpath "${RODHEAT:-$build/rodheat}")"
make_deck="$(realpath "$build/bench/rodheat_make_deck")"

# Peak resident memory comes from GNU time.
if [ ! -x /usr/bin/time ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq </dev/null >/dev/null
  $sudo apt-get install -y -qq time </dev/null >/dev/null
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/rodheat-deck-bench.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

now() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.4f", ns / 1e9 }'; }

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%8s %11s %12s %9s %11s %11s %9s %9s %7s\n' \
  cases deck_bytes report_bytes wall_s cases_per_s report_MB_s peak_KB floor_s ratio
for cases in $sizes; do
  dir="$scratch/$cases"
  mkdir -p "$dir"
  "$make_deck" "$cases" "$seed" >"$dir/deck"
  awk -v n="$cases" 'BEGIN { for (i = 0; i < n; i++) print 1; print 0 }' >"$dir/answers"
  best_run=""
  best_floor=""
  peak=0
  for _ in $(seq "$runs"); do
    # The answer 0 is echoed to the case file, so every run starts from a fresh copy.
    cp "$dir/deck" "$dir/rodheat.in"
    rm -f "$dir/rodheat.out" "$dir/deck.copy" "$dir/report.copy"
    start=$(now)
    (cd "$dir" && /usr/bin/time -f '%M' -o "$dir/rss" "$rodheat" <"$dir/answers" >"$dir/stdout")
    run_ns=$(($(now) - start))
    start=$(now)
    cat "$dir/deck" >"$dir/deck.copy"
    cat "$dir/rodheat.out" >"$dir/report.copy"
    floor_ns=$(($(now) - start))
    if ! tail -c 30 "$dir/stdout" | grep -q 'Stop - Program terminated.'; then
      echo "rodheat did not finish the $cases-case deck" >&2
      exit 1
    fi
    rss=$(tail -n 1 "$dir/rss")
    [ "$rss" -gt "$peak" ] && peak=$rss
    if [ -z "$best_run" ] || [ "$run_ns" -lt "$best_run" ]; then best_run=$run_ns; fi
    if [ -z "$best_floor" ] || [ "$floor_ns" -lt "$best_floor" ]; then best_floor=$floor_ns; fi
  done
  deck_bytes=$(stat -c %s "$dir/deck")
  report_bytes=$(stat -c %s "$dir/rodheat.out")
  awk -v n="$cases" -v db="$deck_bytes" -v rb="$report_bytes" -v run="$best_run" \
    -v floor="$best_floor" -v peak="$peak" 'BEGIN {
      s = run / 1e9; f = floor / 1e9
      printf "%8d %11d %12d %9.4f %11.0f %11.1f %9d %9.4f %7.2f\n",
        n, db, rb, s, n / s, rb / s / 1e6, peak, f, s / f
    }'
  rm -f "$dir"/rodheat.in "$dir"/rodheat.out "$dir"/*.copy
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "(best of $runs runs; floor: cat of the deck and of the report to new files; ratio: wall/floor)"
