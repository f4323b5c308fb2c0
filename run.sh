#!/usr/bin/env bash
# Builds Tallyquad and starts it. Arguments go to the program (for example: /m 1,2).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --viewer
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQ_TESTS=OFF > /dev/null
cmake --build build-release --target tallyquad
exec build-release/tallyquad "$@"
