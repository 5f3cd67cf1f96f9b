#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, address and undefined-behaviour sanitizers) and runs
# each on its corpus for a bounded time: bash scripts/fuzz.sh [SECONDS per target, default 30].
# New inputs that widen the coverage collect in build-fuzz/corpus/<name>/ (copy the useful
# ones into fuzz/corpus/<name>/); a crash, a hang (10 s for one input) or a run past 2 GB
# leaves its input in build-fuzz/findings/ and fails the script. Each finding becomes a test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
jobs="${JOBS:-$(nproc)}"
cmake --preset fuzz > /dev/null
# Only the fuzzers: the game binary of this folder is never run.
cmake --build build-fuzz -j"$jobs" --target gf_fuzzers
targets=()
for source in fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
mkdir -p build-fuzz/findings
# One fuzzer per core at a time; each still runs for the whole time it is given.
fuzz_one() {
  local name="$1"
  local rc=0
  mkdir -p "build-fuzz/corpus/$name"
  rm -f "build-fuzz/$name.status"
  ASAN_OPTIONS=detect_leaks=0 "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -artifact_prefix="build-fuzz/findings/$name-" -print_final_stats=1 \
    "build-fuzz/corpus/$name" "fuzz/corpus/$name" 2>"build-fuzz/$name.log" || rc=$?
  echo "$rc" >"build-fuzz/$name.status"
}
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$name" &
  running=$((running + 1))
done
wait || true
status=0
for name in "${targets[@]}"; do
  echo "== $name: $seconds s"
  grep -E "^stat::number_of_executed_units|^stat::new_units_added|ERROR|SUMMARY" "build-fuzz/$name.log" || true
  [ "$(cat "build-fuzz/$name.status" 2>/dev/null)" = 0 ] || status=1
done
exit "$status"
