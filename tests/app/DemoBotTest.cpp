#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "gameplay/GameManager.h"
#include "platform/object/GameObject.h"

using namespace glimmerfold;

namespace {

class DemoBotTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
};

TEST_F(DemoBotTest, CompletesLevelsOfEveryKindFromTheirOwnStart) {
  // Still bottles and a box; a green bottle kept for last; a lob that must not land among
  // bottles; the whole range.
  for (int level : {3, 4, 10, 20}) {
    std::ostringstream out;
    DemoBot::Result r = DemoBot::Play(driver, level);
    out << DemoBot::Describe(level, r) << '\n';
    int code = r.completed ? 0 : 1;
    if (level == 4) {
      EXPECT_TRUE(r.slowMotion);
    }
    EXPECT_EQ(code, 0) << out.str();
    EXPECT_TRUE(std::regex_match(
        out.str(), std::regex("completed level " + std::to_string(level) + " in [0-9]+\\.[0-9] s with [0-9]+ shots\n")))
        << out.str();
    EXPECT_EQ(world.Scene(), "ResultScene");
  }
}

TEST_F(DemoBotTest, CountsAtTheIntegerLimitStillGiveAResult) {
  // Counts a level file may carry: the bot's own sums must not wrap (the sanitizer build
  // reports it if they do).
  world.WriteLevel(1,
                   "levelno 1\nTgcount 2147483647\nbtscount 2\ntime 2147483647\nbullets 2\n"
                   "object BottleBlue -1 1 9\nobject BottlePink 1 1 9\n");
  DemoBot::Result r = DemoBot::Play(driver, 1);
  // Both shots hit, and the targets still to get are beyond any level: it fails as out of bullets.
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(DemoBot::Describe(1, r).find("still running"), std::string::npos) << DemoBot::Describe(1, r);
}

TEST_F(DemoBotTest, ReportsAFailureInOneLine) {
  std::ostringstream out;
  EXPECT_EQ(DemoBot::PlayLevel(driver, 99, out), 1);
  EXPECT_EQ(out.str(), "failed level 99: there is no scene Level99\n");
}

TEST_F(DemoBotTest, AimAndShootAsTheDriverUsesThem) {
  world.WriteLevel(1,
                   "levelno 1\nTgcount 2\nbtscount 4\ntime 3600\nbullets 5\n"
                   "object BottleBlue -3 1 9 name=Left\nobject BottlePink 3 2 12 name=Right\n");
  SceneManager::LoadScene("Level1");
  world.Seconds(0.7);
  std::string error;
  EXPECT_FALSE(DemoBot::Aim(driver, "Left", error));  // frozen under the mission panel
  EXPECT_NE(error.find("paused"), std::string::npos);
  driver.TapAt(*AutomationDriver::ScreenPointOf(*AutomationDriver::FindTappable("missionCloseBtn")));
  for (const char* name : {"Right", "Left"}) {
    ASSERT_TRUE(DemoBot::Aim(driver, name, error)) << error;
    ASSERT_TRUE(DemoBot::Shoot(driver, error)) << error;
    world.Frames(1);
    EXPECT_FALSE(GameObject::Find(name)) << name;
  }
  EXPECT_TRUE(world.Until("ResultScene", 1));
  EXPECT_FALSE(DemoBot::Aim(driver, "Nobody", error));
}

}  // namespace
