#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
# The leak checker's tracer now and then crashes (signal 11) at the exit of a program whose
# OpenGL driver holds dynamic thread-local storage, failing a test that passed: a fault of the
# sanitizer runtime's reading of that storage. Without its interception the check still scans
# every thread's stack and static thread-local storage.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
build="$root/build/test"
# The benchmarks are built at Release by scripts/bench.sh; the sanitizer build leaves them out.
source "$root/scripts/compiler_cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
  -DGAME_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
