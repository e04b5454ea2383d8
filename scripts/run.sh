#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build-release.sh --target zumzum
exec ./build-release/zumzum "$@"
