// A shot at a character, aimed and fired as a player does, fails the level three seconds
// later and opens the menu on the failed page.
#include <gtest/gtest.h>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "gameplay/LevelWorld.h"
#include "menus/MenuCs.h"

using namespace glimmerfold;

namespace {

TEST(CharacterHit, AHeadShotFailsTheLevelToTheMenuThreeSecondsLater) {
  LevelWorld level;
  level.Start("object Character 0 0 10\nobject BottleBlue 2.5 1 10\n", 1, 6);
  AutomationDriver driver(*level.world.engine, AutomationDriver::Hooks{});
  std::string error;
  ASSERT_TRUE(DemoBot::Aim(driver, "Head", error)) << error;
  ASSERT_TRUE(DemoBot::Shoot(driver, error)) << error;
  EXPECT_TRUE(level.gm().IsInvoking("lvlFailed"));
  level.world.Seconds(2.8);
  EXPECT_EQ(level.world.Scene(), "Level1");
  EXPECT_TRUE(level.world.Until("Menu", 0.4));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
}

}  // namespace
