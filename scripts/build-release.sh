#!/usr/bin/env bash
# Configures and builds build-release: the build players get (scripts/run.sh) is the one the tests check
# (scripts/test.sh). Arguments go to the build, say --target zumzum. ZUMZUM_JOBS lowers the job count.
set -euo pipefail
cd "$(dirname "$0")/.."
# The configure step's output is shown only when it fails, then all of it: its errors and the lines that
# explain them.
if ! configured=$(cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1); then
  printf '%s\n' "$configured" >&2
  echo "build-release.sh: configuring the build failed (see above)" >&2
  exit 1
fi
jobs=${ZUMZUM_JOBS:-$(bash scripts/jobs.sh)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "build-release.sh: ZUMZUM_JOBS must be a whole number from 1; it is '$jobs'" >&2
  exit 2
fi
cmake --build build-release -j "$jobs" "$@"
