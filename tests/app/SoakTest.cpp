// The demo bot plays level after level in one process, as a long session does: every level
// ends in a result and memory stays flat. CI plays one round of the 20 levels; a long soak
// sets GF_SOAK_LEVELS (1000 under the sanitizers: ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0,
// as the sanitizer keeps freed memory aside otherwise).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"

using namespace glimmerfold;

namespace {

// Resident memory of this process, in MB.
double ResidentMb() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST(SoakTest, TheBotPlaysLevelAfterLevelAndMemoryStaysFlat) {
  const char* env = std::getenv("GF_SOAK_LEVELS");
  const int levels = env ? std::max(20, std::atoi(env)) : 20;
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  double afterFirstRound = 0;
  int completed = 0;
  for (int i = 0; i < levels; ++i) {
    const int level = i % 20 + 1;
    DemoBot::Result r = DemoBot::Play(driver, level);
    completed += r.completed;
    EXPECT_TRUE(r.completed || !r.why.empty()) << "level " << level;
    if (i == 19) afterFirstRound = ResidentMb();
    world.log.clear();  // the test's own copy of the log would grow, the game's does not
  }
  const double end = ResidentMb();
  std::printf("soak: %d levels, %d completed, resident %.1f MB after the first round, %.1f MB at the end\n", levels,
              completed, afterFirstRound, end);
  EXPECT_GE(completed, levels * 9 / 10);
  EXPECT_LT(end - afterFirstRound, 16.0) << "memory grew over the session";
}

}  // namespace
