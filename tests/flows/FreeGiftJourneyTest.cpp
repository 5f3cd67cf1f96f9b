// The free gift reaches a player of the page-based menus: the countdown starts with the first
// menu scene, runs on through the loading scene and the level, and the gift it wins is offered
// on the level complete page, where it pays once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "engagement/FreeGiftTimer.h"
#include "engagement/RewardsWorld.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class FreeGiftJourneyTest : public RewardsWorld {};

TEST_F(FreeGiftJourneyTest, GiftWonOnTheWayToALevelIsClaimedOnceOnTheLevelCompletePage) {
  BuildSettings::Override("free_gift_first_s=6");
  SceneManager::LoadScene(0);
  world.Seconds(0.5);
  Tap("welcomeClaimBtn");
  ASSERT_TRUE(world.Until("Menu", 9));
  world.Seconds(2);
  json timer = Do({{"op", "find"}, {"name", "FreeGiftTimer"}});
  EXPECT_EQ(timer["behaviours"][0]["fields"]["FreeGiftWon"], false);

  Tap("playBtn");
  world.Seconds(1);
  Tap("gunContinueBtn");
  world.Seconds(1);
  Tap("lsContinueBtn");
  ASSERT_TRUE(world.Until("Level1", 15));
  EXPECT_TRUE(FreeGiftTimer::instance);  // kept through the loading scene into the level
  DemoBot::Result result = DemoBot::Play(driver, 1);
  ASSERT_TRUE(result.completed) << DemoBot::Describe(1, result);
  ASSERT_TRUE(world.Until("ResultScene", 5));
  world.Seconds(1.5);
  EXPECT_TRUE(FreeGiftTimer::FreeGiftWon);
  EXPECT_TRUE(PopupOpen("GiftPage"));

  const int before = Coins();
  Tap("claimBtn");
  Tap("claimBtn");
  const int paid = Coins() - before;
  EXPECT_GE(paid, 50);
  EXPECT_LE(paid, 195);
  EXPECT_EQ(TextOf("lcCoins"), std::to_string(Coins()));
  world.Seconds(1);
  EXPECT_FALSE(PopupOpen("GiftPage"));
  EXPECT_EQ(Coins() - before, paid);
}

}  // namespace
