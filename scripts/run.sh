#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-release -j "$(bash scripts/jobs.sh)" --target zumzum
exec ./build-release/zumzum "$@"
