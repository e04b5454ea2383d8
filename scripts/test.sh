#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in the players' build and a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Paths relative to the checkout let a compiler cache serve any clone of it.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
for config in release asan; do
  dir="build-$config"
  # Counted again for each build: other work on the machine may have taken memory meanwhile.
  jobs=$(bash scripts/jobs.sh)
  echo "test.sh: building $dir with $jobs parallel jobs"
  if [ "$config" = release ]; then
    bash scripts/build-release.sh
  else
    # SOAK_SEEDS sets how many seeds the sanitizer soak plays each stage with (4, kept in the build's cache).
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DZUMZUM_SANITIZE=ON ${SOAK_SEEDS:+-DZUMZUM_SOAK_SEEDS=$SOAK_SEEDS} \
      >/dev/null
    cmake --build "$dir" -j "$jobs"
  fi
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
done
bash scripts/fuzz.sh
