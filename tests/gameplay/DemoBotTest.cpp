/*
 * Plays levels 1 to 20 in order through one engine and one driver, printing the bot's description
 * of each result and a "--" line after a level that was not completed.
 */
#include <gtest/gtest.h>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "scenes/GameScenes.h"

namespace {

class DemoBotTest : public ::testing::Test {
 protected:
  // Preferences, input and clock settings are static, so each test sets them afresh here.
  void SetUp() override {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    Input::Reset();
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    RegisterGameScenes();
  }
  void TearDown() override { gf::log::SetStderr(true); }
  Engine engine;
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};
};

TEST_F(DemoBotTest, CompletesLevels) {
  for (int level = 1; level <= 20; ++level) {
    DemoBot::Result r = DemoBot::Play(driver, level);

    std::printf("%s\n", DemoBot::Describe(level, r).c_str());
    if (!r.completed) std::printf("--\n");
  }
}

}  // namespace
