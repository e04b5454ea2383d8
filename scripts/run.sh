#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with any arguments given. ZUMZUM_JOBS sets how many
# compile jobs the build runs at once (default: what scripts/jobs.sh finds the machine can take).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The configure step's output is shown only when it fails, then all of it: its errors and the lines that
# explain them.
if ! configured=$(cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1); then
  printf '%s\n' "$configured" >&2
  echo "run.sh: configuring the build failed (see above)" >&2
  exit 1
fi
jobs=${ZUMZUM_JOBS:-$(bash scripts/jobs.sh)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "run.sh: ZUMZUM_JOBS must be a whole number from 1; it is '$jobs'" >&2
  exit 2
fi
cmake --build build-release -j "$jobs" --target zumzum
exec ./build-release/zumzum "$@"
