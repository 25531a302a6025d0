#!/usr/bin/env bash
# The benchmark figures to quote: builds the benchmark programs as scripts/bench.sh does, runs
# every case that reports a ratio five times for a few seconds each, and prints the median of
# every ratio, with the one-minute load average each was taken under, and the scene frame's
# cost per object at 1,000, 10,000 and 100,000 objects with the growth from 1,000. Take them
# on an idle machine: the software rasteriser's threads and the memory of the large scenes
# share the machine with whatever else runs. BENCH_SECONDS sets each run's minimal time (2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
seconds="${BENCH_SECONDS:-2}"
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
source "$root/scripts/compiler_cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF \
  "${launcher[@]}" > /dev/null
cmake --build "$build" --target bench_all > /dev/null

# The median lines of a program's cases, and with a second argument the lines of that
# statistic too.
medians() {
  "$build/bench/$1" --benchmark_repetitions=5 --benchmark_min_time="$seconds" \
    --benchmark_report_aggregates_only=true 2> /dev/null | grep -E "_(median${2:+|$2}) "
}

echo "load before: $(cut -d' ' -f1 /proc/loadavg)"
for program in bench_location bench_graphics; do
  medians "$program" | awk '{
    ratio = ""; load = ""
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /_ratio=/) ratio = ratio " " $i
      if ($i ~ /^load_avg=/) load = substr($i, 10)
    }
    if (ratio != "") printf "%-40s%s (load %s)\n", $1, ratio, load
  }'
done
# The console output writes large counters with a suffix (1.5k).
# Of the scene frame, the median and the fastest of the five: the large trees are bound by
# memory, which the machine's other work shares.
medians bench_scene min | awk '
function value(text) {
  if (text ~ /k$/) return substr(text, 1, length(text) - 1) * 1000
  if (text ~ /M$/) return substr(text, 1, length(text) - 1) * 1000000
  return text + 0
}
{
  split($1, parts, "/"); split(parts[2], tail, "_"); size = tail[1]; statistic = tail[2]
  for (i = 1; i <= NF; ++i) {
    if ($i ~ /^ns_per_object=/) cost[parts[1] " " statistic, size] = value(substr($i, 15))
  }
  names[parts[1] " " statistic] = 1
} END {
  for (name in names) {
    printf "%-30s ns per object %.1f / %.1f / %.1f; 10k/1k %.2f, 100k/1k %.2f\n", name,
      cost[name, 1000], cost[name, 10000], cost[name, 100000],
      cost[name, 10000] / cost[name, 1000], cost[name, 100000] / cost[name, 1000]
  }
}'
echo "load after: $(cut -d' ' -f1 /proc/loadavg)"
