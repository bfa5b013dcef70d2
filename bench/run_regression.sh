#!/usr/bin/env bash
# One-off regression comparison of two rodheat binaries on generated cases
# (bench/regression_cases.py), fault cases among them: every output byte must
# be the same.
#
#  1. the classic console on DECKS decks of CASES cases (most ending in a case
#     that meets an arithmetic fault): standard output, standard error, exit
#     status, rodheat.out and rodheat.in of every run;
#  2. `rodheat run --format json` on one deck of RUN_CASES cases (physical
#     cases, fault changes and inputs at the edges of single precision), with
#     the classic physics and with the modern preset (at 40 GWd/tU), its
#     output in US and in SI units, and the modern preset's as CSV, which
#     shows no radial profile;
#  3. `rodheat sweep --format csv` of the reference rod over SWEEP_SIDE^2
#     cases, QLIN and TBULK reaching into faults, in US and SI units.
#
# Usage: bench/run_regression.sh BEFORE AFTER
# Environment: DECKS=2000 CASES=50 RUN_CASES=100000 SWEEP_SIDE=320 SEED=1
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
before="$(realpath "$1")"
after="$(realpath "$2")"
decks="${DECKS:-2000}"
cases="${CASES:-50}"
run_cases="${RUN_CASES:-100000}"
side="${SWEEP_SIDE:-320}"
seed="${SEED:-1}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/rodheat-regression.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
differences=0

compare() {
  if cmp -s "$1" "$2"; then return; fi
  echo "DIFFERENT: $1 $2"
  differences=$((differences + 1))
}

echo "== classic console: $decks decks of $cases cases"
/usr/bin/python3 "$here/regression_cases.py" console "$scratch/decks" "$decks" "$cases" "$seed"
faults=0
for deck in "$scratch"/decks/*; do
  for side_name in before after; do
    binary="$before"
    [ "$side_name" = after ] && binary="$after"
    mkdir -p "$deck/$side_name"
    cp "$deck/rodheat.in" "$deck/$side_name/"
    status=0
    (cd "$deck/$side_name" && "$binary" <../answers >stdout 2>stderr) || status=$?
    echo "$status" >"$deck/$side_name/status"
  done
  for file in stdout stderr status rodheat.out rodheat.in; do
    compare "$deck/before/$file" "$deck/after/$file"
  done
  grep -q 'run-time error' "$deck/after/stderr" "$deck/after/stdout" 2>/dev/null &&
    faults=$((faults + 1))
  rm -rf "$deck/before" "$deck/after"
done
echo "decks ending in an arithmetic fault: $faults"

echo "== rodheat run --format json: $run_cases cases"
/usr/bin/python3 "$here/regression_cases.py" deck "$scratch/deck" "$run_cases" "$seed"
for physics in classic modern; do
  for units in us si; do
    run="run-$physics-$units"
    for side_name in before after; do
      binary="$before"
      [ "$side_name" = after ] && binary="$after"
      set=()
      [ "$physics" = modern ] && set=(--set BURNUP=40)
      "$binary" run "$scratch/deck" --physics "$physics" "${set[@]}" --units "$units" \
        --format json -q -o "$scratch/$run-$side_name.json" 2>"$scratch/$run-$side_name.err" || true
    done
    compare "$scratch/$run-before.json" "$scratch/$run-after.json"
    compare "$scratch/$run-before.err" "$scratch/$run-after.err"
  done
  echo "$physics: $(grep -c '"error":{"number":6' "$scratch/run-$physics-us-after.json") cases with an arithmetic fault"
done

# CSV shows no radial profile, so none is computed for it: the modern preset's
# rows must not notice.
echo "== rodheat run --format csv, modern preset: $run_cases cases"
for side_name in before after; do
  binary="$before"
  [ "$side_name" = after ] && binary="$after"
  "$binary" run "$scratch/deck" --physics modern --set BURNUP=40 --format csv -q \
    -o "$scratch/run-modern-csv-$side_name.csv" 2>"$scratch/run-modern-csv-$side_name.err" || true
done
compare "$scratch/run-modern-csv-before.csv" "$scratch/run-modern-csv-after.csv"
compare "$scratch/run-modern-csv-before.err" "$scratch/run-modern-csv-after.err"

echo "== rodheat sweep: $((side * side)) cases"
base=(--qlin 8 --hfilm 5500 --tbulk 580 --dpel 0.36 --drod 0.42 --clthk 0.024 --xhe 0.9
  --xxe 0.1 --fdf 1 --pcon 0 --iss 0 --alpha 1 --emfuel 0.8 --emclad 0.8 --empc 0.5
  --hmeyer 50000 --rpel 40 --rclad 20 --gap 0.006)
# Values spread over many powers of ten, so that the large ones overflow.
spread() {
  /usr/bin/python3 -c "import sys; lo, hi, n = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]);
print(','.join('%.6g' % (lo * (hi / lo) ** (i / (n - 1))) for i in range(n)))" "$@"
}
qlin="$(spread 1 1e12 "$side")"
tbulk="$(spread 100 1e30 "$side")"
for units in us si; do
  for side_name in before after; do
    binary="$before"
    [ "$side_name" = after ] && binary="$after"
    "$binary" sweep "${base[@]}" --units "$units" --vary "QLIN=$qlin" --vary "TBULK=$tbulk" \
      --format csv -q -o "$scratch/sweep-$units-$side_name.csv" 2>/dev/null || true
  done
  compare "$scratch/sweep-$units-before.csv" "$scratch/sweep-$units-after.csv"
done
echo "sweep: $(grep -c ',M6[0-9]*: ' "$scratch/sweep-us-after.csv") rows with an arithmetic fault"

echo "differences: $differences"
[ "$differences" -eq 0 ]
