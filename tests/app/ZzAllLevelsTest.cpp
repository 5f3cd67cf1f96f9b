/*
 * Has the bot play levels 1 to 20 four times over, each in a fresh world; an incomplete level
 * fails the test and prints its log, less the lines containing "Scene".
 */
#include <gtest/gtest.h>
#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
TEST(ZzAll, Levels) {
  int fails = 0;
  for (int rep = 0; rep < 4; ++rep)
  for (int level = 1; level <= 20; ++level) {
    GameTestWorld world;
    AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
    DemoBot::Result r = DemoBot::Play(driver, level);
    if (rep == 0 || !r.completed) std::printf("%s\n", DemoBot::Describe(level, r).c_str());
    if (!r.completed) { ++fails; for (auto& l : world.log) if (l.find("Scene") == std::string::npos) std::printf("   log: %s\n", l.c_str()); }
  }
  EXPECT_EQ(fails, 0);
}
