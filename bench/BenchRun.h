#pragma once
// How long the benchmarks run: GF_BENCH_SHORT=1 (what CI's ctest entry sets) makes every
// benchmark a quick pass that only proves it still builds and runs; its figures mean nothing.
#include <cstdlib>
#include <cstring>

namespace gf::bench {

inline bool ShortRun() {
  const char* v = std::getenv("GF_BENCH_SHORT");
  return v && std::strcmp(v, "1") == 0;
}

// Seconds a timed benchmark runs for: `full` normally, a moment in a short run.
inline double MinSeconds(double full) { return ShortRun() ? 0.01 : full; }

}  // namespace gf::bench
