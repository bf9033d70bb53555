#!/usr/bin/env bash
# Formats the C++ sources with .clang-format.
#   tools/format.sh            every tracked .h/.cpp file
#   tools/format.sh FILE...    only these
#   tools/format.sh --check    lists the files that would change, changes nothing
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [[ "${1:-}" == "--check" ]]; then
  check=1
  shift
fi
if (($# > 0)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.h' '*.hpp' '*.cpp')
fi
if ((check)); then
  status=0
  for f in "${files[@]}"; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      status=1
    fi
  done
  exit $status
fi
clang-format --style=file -i "${files[@]}"
