#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with any arguments given. ZUMZUM_JOBS sets how many
# compile jobs the build runs at once (default: what scripts/jobs.sh finds the machine can take).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build-release.sh --target zumzum
exec ./build-release/zumzum "$@"
