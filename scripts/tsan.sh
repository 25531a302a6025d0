#!/usr/bin/env bash
# Builds the game-logic tests with ThreadSanitizer and runs those that hand trees from builder
# threads to the main thread: the loading window's builder and the location loader. They read
# the sample game's folder the test build makes (scripts/test.sh has built it already in CI);
# the data builder under ThreadSanitizer would take minutes to make the same folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
build="$root/build/tsan"
test_build="$root/build/test"
jobs=${JOBS:-$(nproc)}
source "$root/scripts/compiler_cache.sh"
if [[ ! -f "$test_build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
    -DGAME_BUILD_BENCH=OFF "${launcher[@]}" > /dev/null
fi
cmake --build "$test_build" --target demo_data -j "$jobs"
# Line tables are all a race report needs of the debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_TSAN=ON \
      -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DGAME_BUILD_BENCH=OFF "-DGAME_SAMPLE_BUILD_DIR=$test_build" "${launcher[@]}"
cmake --build "$build" --target test_threads -j "$jobs"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  "$build/tests/test_threads" --gtest_filter='LoadingForm*:LocationLoader.*'
