#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in a normal and a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Paths relative to the checkout let a compiler cache serve any clone of it.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
for config in release asan; do
  dir="build-$config"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ "$config" = asan ] && flags=(-DCMAKE_BUILD_TYPE=Debug -DZUMZUM_SANITIZE=ON)
  # Counted again for each build: other work on the machine may have taken memory meanwhile.
  jobs=$(bash scripts/jobs.sh)
  echo "test.sh: building $dir with $jobs parallel jobs"
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
done
bash scripts/fuzz.sh
