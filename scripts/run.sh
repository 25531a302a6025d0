#!/usr/bin/env bash
# Installs what is missing, builds the game and its sample data, and plays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build/release"
exec "$root/build/release/app/game" "$@"
