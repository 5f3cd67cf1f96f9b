#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the layer check, then the g++ build with
# warnings as errors and its tests (each test in its own process, then all of them once more
# in one process in a shuffled order), then the same with clang, then each fuzzer for a few
# seconds on its corpus (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 tools/check_layers.py
bash tools/check_format.sh
jobs="$(nproc)"
for preset in ci ci-clang; do
  dir=build; [ "$preset" = ci-clang ] && dir=build-clang
  echo "== $preset"
  # The options are given again so a build folder configured by scripts/run.sh (no
  # benchmarks, no -Werror) is brought back to the full build: the g++ build always has the
  # benchmarks (run briefly by ctest); the clang build checks the game and its tests.
  bench=ON; [ "$preset" = ci-clang ] && bench=OFF
  cmake --preset "$preset" -DGF_BUILD_TESTS=ON -DGF_BUILD_BENCH=$bench > /dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs")
done
echo "== fuzz"
bash scripts/fuzz.sh 10
