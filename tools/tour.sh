#!/usr/bin/env bash
# Plays a new player's first day headless and writes a picture of every panel
# it passes, with tour.log, into one folder (default build/tour, emptied
# first). Fails when a step times out, a panel draws blank or an unexpected
# error is logged (a template or resource that failed to load).
#   tools/tour.sh [OUT] [--settings FILE]   (a settings file as tallowin's: its credit server)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/tour}
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target tallowin_tour
rm -rf "$out"
exec ./build/tools/tallowin_tour --out "$out" "${@:2}"
