#!/usr/bin/env bash
# Sets up, builds and runs the game (extra arguments go to tallowin).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target tallowin
exec ./build/app/tallowin "$@"
