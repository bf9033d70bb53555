#!/usr/bin/env bash
# Plays a new player's week headless, eight starts of the game on eight days,
# and writes a picture of every panel it passes, with each day's tour.log,
# into one folder a day (default build/tour/day1 .. day8, emptied first), and
# prints the ledger of the week. Fails when a step times out, a panel draws
# blank, an unexpected error is logged (a template or resource that failed
# to load) or the money invariant fails at a day's end.
#   tools/tour.sh [OUT] [--settings FILE] [--days N]   (a settings file as tallowin's: its credit server)
# OUT may be left out (build/tour); the options come after it when it is given.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/tour
if [[ $# -gt 0 && $1 != -* ]]; then
    out=$1
    shift
fi
./tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target tallowin_tour
rm -rf -- "$out"
exec ./build/tools/tallowin_tour --out "$out" "$@"
