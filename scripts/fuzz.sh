#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang under the address and undefined-behaviour sanitizers and runs
# each for a short pass from seeds taken from the shipped data. Fails when any target finds a fault; the
# input that shows it is kept under build-fuzz/findings/. FUZZ_SECONDS sets each pass's length (20 s),
# FUZZ_JOBS the build's parallel jobs (as many as scripts/jobs.sh allows).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_JOBS:-$(bash scripts/jobs.sh)}
dir=build-fuzz

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
  -DZUMZUM_SANITIZE=ON -DZUMZUM_FUZZ=ON -DZUMZUM_BENCH=OFF >/dev/null
# The built assets hold the generated resource index, a seed of its target.
cmake --build "$dir" -j "$jobs" --target zumzum_fuzz zumzum_assets

seeds="$dir/fuzz-seeds"
rm -rf "$seeds"
targets=(json_like_text object_template asset_descriptions resource_index table_source table_asset workbook)
mkdir -p "${targets[@]/#/$seeds/}" "$dir/findings"
find assets -name '*.json' -exec cp -t "$seeds/json_like_text" {} +
find assets/Res/Stamplets -name '*.json' -exec cp -t "$seeds/object_template" {} +
find assets/Res/SpriteAtlas assets/Res/AnimationClip assets/Res/Materials -type f \( -name '*.json' -o -name '*.spriteatlas' \) \
  -exec cp -t "$seeds/asset_descriptions" {} +
find "$dir/assets" -maxdepth 2 -name '*.json' -exec cp -t "$seeds/resource_index" {} +
for table in assets/tables/*/; do
  for sheet in "$table"*.csv; do cp "$sheet" "$seeds/table_source/$(basename "$table")-$(basename "$sheet")"; done
done
cp -t "$seeds/table_asset" "$dir"/generated/tables/*.asset
"$dir/fuzz/fuzz_workbook_seeds" assets/tables "$seeds/workbook"

failed=()
for target in "${targets[@]}"; do
  corpus="$dir/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  # A 1 MB stack lets recursion without a bound overflow within the inputs' 16 KB.
  if ! (ulimit -s 1024 && exec "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" "$corpus" "$seeds/$target") \
    >"$dir/findings/$target.log" 2>&1; then
    tail -n 40 "$dir/findings/$target.log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs and logs in $dir/findings/)"
  exit 1
fi
echo "fuzzing found no fault"
