#!/usr/bin/env bash
# Installs what is missing, builds the game and the sample game's data, and plays it. After the
# first run only what changed is rebuilt, so a start takes a moment.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
# Once configured, the build re-runs CMake by itself whenever a CMake file changes.
# Line tables are all the crash report needs to name each function and line of a stack: the
# full debug information would double the folder (its precompiled headers most of all) and the
# build's time for nothing a player sees.
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
fi
cmake --build "$build" --target game crash_report demo_data
# The game reads its resource groups from the folder it is started in.
cd "$build/game"
exec "$build/app/game" "$@"
