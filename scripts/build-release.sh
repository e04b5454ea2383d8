#!/usr/bin/env bash
# Configures and builds build-release: the build players get (scripts/run.sh) is the one the tests check
# (scripts/test.sh). Arguments go to the build, say --target zumzum.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-release -j "$(bash scripts/jobs.sh)" "$@"
