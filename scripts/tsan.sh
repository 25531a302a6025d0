#!/usr/bin/env bash
# Builds the game-logic tests with ThreadSanitizer and runs those that hand trees from builder
# threads to the main thread: the loading window's builder and the location loader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
build="$root/build/tsan"
source "$root/scripts/compiler_cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON \
      -DGAME_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" --target test_threads -j "${JOBS:-$(nproc)}"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  "$build/tests/test_threads" --gtest_filter='LoadingForm*:LocationLoader.*'
