#!/usr/bin/env bash
# Times rodheat uncertainty against rodheat sweep of the same number of cases
# on the same jobs: 10^5 Monte Carlo samples of five inputs, and Sobol indices
# of ten inputs from a design of N = 10^4 rows (1.2 x 10^5 runs, with 59
# Monte Carlo samples beside them). Each output goes to /dev/null; each
# figure is the best wall time of RUNS runs, the runs compared interleaved.
# Usage: bench/run_uncertainty_bench.sh [BUILD_DIR]   (RUNS=3, JOBS="1 2")
set -euo pipefail
build=${1:-build-bench}
rodheat=${RODHEAT:-$build/rodheat}
runs=${RUNS:-3}
jobs_list=${JOBS:-1 2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/monte_carlo.toml" <<'TOML'
[uncertainty]
samples = 100000
[uncertainty.spread]
QLIN = { normal = "2%" }
HFILM = { normal = "10%" }
GAP = { uniform = [0.0055, 0.0065] }
RPEL = { normal = "25%", bounds = [10, 80] }
RCLAD = { normal = "25%", bounds = [5, 40] }
TOML
cat >"$work/sobol.toml" <<'TOML'
[uncertainty]
samples = 59
sobol = 10000
[uncertainty.spread]
QLIN = { normal = "2%" }
HFILM = { normal = "10%" }
TBULK = { normal = 2 }
FDF = { uniform = 0.02 }
ALPHA = { normal = "10%" }
EMFUEL = { normal = "5%", bounds = [0.5, 1] }
EMCLAD = { normal = "5%", bounds = [0.5, 1] }
RPEL = { normal = "25%", bounds = [10, 80] }
RCLAD = { normal = "25%", bounds = [5, 40] }
GAP = { uniform = [0.0055, 0.0065] }
TOML

# The best wall time and the best processor time (user + system) of the
# command, in seconds: on a shared machine the processor time is the figure
# to compare.
best() {
  local best_wall=1e9 best_cpu=1e9
  for _ in $(seq "$runs"); do
    /usr/bin/time -o "$work/time" -f "%e %U %S" "$@" >/dev/null 2>&1
    read -r best_wall best_cpu <<<"$(echo "$(cat "$work/time") $best_wall $best_cpu" |
      awk '{w = $1; c = $2 + $3; print (w < $4 ? w : $4), (c < $5 ? c : $5)}')"
  done
  echo "$best_wall $best_cpu"
}

echo "| study | runs | jobs | uncertainty wall s | cpu s | sweep of as many cases wall s | cpu s | cpu ratio |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
for jobs in $jobs_list; do
  mc=$(best "$rodheat" uncertainty "$work/monte_carlo.toml" --format json --jobs "$jobs")
  mc_sweep=$(best "$rodheat" sweep --vary QLIN=4:8.95:0.05 --vary HFILM=4000:4999:1 \
    --format csv --jobs "$jobs" -o /dev/null)
  sobol=$(best "$rodheat" uncertainty "$work/sobol.toml" --format json --jobs "$jobs")
  sobol_sweep=$(best "$rodheat" sweep --vary QLIN=3:8.95:0.05 --vary HFILM=4000:4999:1 \
    --format csv --jobs "$jobs" -o /dev/null)
  echo "$jobs $mc $mc_sweep $sobol $sobol_sweep" | awk '{
    printf "| Monte Carlo, 5 inputs | 100000 | %d | %.2f | %.2f | %.2f | %.2f | %.2f |\n", $1, $2, $3, $4, $5, $3 / $5
    printf "| Sobol, d = 10, N = 10^4 | 120059 | %d | %.2f | %.2f | %.2f | %.2f | %.2f |\n", $1, $6, $7, $8, $9, $7 / $9
  }'
done
