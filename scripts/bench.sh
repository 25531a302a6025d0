#!/usr/bin/env bash
# Builds the benchmark programs and the data they read as the README's benchmark command does
# (Release, -O3), without the game's own programs, and runs each once with a minimal time, so
# that neither the optimised build nor a benchmark can break unseen. The figures of such a short
# run mean nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
build="$root/build/bench"
source "$root/scripts/compiler_cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF \
  "${launcher[@]}"
cmake --build "$build" --target bench_all
for program in "$build"/bench/bench_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name=$(basename "$program")
  log="$build/$name.smoke.txt"
  if ! "$program" --benchmark_min_time=0.01 > "$log" 2>&1; then
    cat "$log"
    echo "$name failed" >&2
    exit 1
  fi
  echo "$name ran"
done
