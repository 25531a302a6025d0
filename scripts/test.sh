#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
source "$root/scripts/sanitizer_options.sh"
build="$root/build/test"
# The benchmarks are built at Release by scripts/bench.sh; the sanitizer build leaves them out.
source "$root/scripts/compiler_cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
  -DGAME_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
