#!/usr/bin/env bash
# Prints how many parallel build jobs this machine can take now: one per core, but no more than the memory
# available allows at about 1.5 GB per job (the heaviest compile units need that much), and at least one.
set -euo pipefail
jobs=$(nproc)
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
if [ -n "$available_kb" ]; then
  by_memory=$((available_kb / (3 * 1024 * 1024 / 2)))
  if [ "$by_memory" -lt "$jobs" ]; then jobs=$by_memory; fi
fi
if [ "$jobs" -lt 1 ]; then jobs=1; fi
echo "$jobs"
