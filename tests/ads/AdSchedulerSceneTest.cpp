// The advert scheduler in the game's own scenes: the boot scene's framework object hears
// every page open, and the interstitial a result page schedules still shows after the
// player has left that page's scene. The road through a level is driven with the
// automation driver, as a script drives it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "ads/AdManager.h"
#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"

namespace {

using nlohmann::json;

constexpr const char* kShowAd = "------------ Show Ad ----------- AdIndexAtRAdsList=";

int Count(const std::vector<std::string>& log, const std::string& part) {
  int n = 0;
  for (auto& l : log)
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

class AdSchedulerSceneTest : public ::testing::Test {
 protected:
  GameTestWorld world;

  AdSchedulerSceneTest() {
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");  // a returning player
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    SceneManager::LoadScene(0);
  }
};

TEST_F(AdSchedulerSceneTest, AResultPageInterstitialOutlivesItsScene) {
  ASSERT_TRUE(world.Until("Menu", 9));
  world.Frames(2);
  EXPECT_EQ(Count(world.log, "----- RunActions pageType=Menu"), 1);
  // The menu gets the rewarded videos ready; the default switches preload no interstitial there.
  EXPECT_TRUE(world.Logged("------ AdController.RequestAdUnitRewardedVideo"));
  EXPECT_FALSE(world.Logged("------ AdController.LoadMediationInterstitial"));
  ASSERT_TRUE(AdManager::instance);

  AdManager::instance->LcAdDelay = 3;
  MenuCs::fromLevelComplete = true;
  SceneManager::LoadScene("ResultScene");
  ASSERT_TRUE(world.Until("ResultScene", 1));
  world.Frames(2);
  EXPECT_EQ(Count(world.log, "----- RunActions pageType=LC"), 1);
  const float opened = Time::time();

  // The player leaves the page at once; the advert comes when it was due all the same.
  world.Seconds(1);
  SceneManager::LoadScene("Menu");
  ASSERT_TRUE(world.Until("Menu", 1));
  while (Time::time() < opened + 2.9f) world.Frames(1);
  EXPECT_EQ(Count(world.log, kShowAd), 0);
  world.Seconds(0.2);
  EXPECT_EQ(Count(world.log, std::string(kShowAd) + "0"), 1);
  EXPECT_TRUE(world.Logged("------ AdController.ShowMediationInterstitial"));
  EXPECT_EQ(AdManager::instance->AdIndexAtRAdsList, 1);
  EXPECT_NEAR(AdManager::instance->LastAdShownTime, opened + 3, 0.1f);
}

TEST_F(AdSchedulerSceneTest, AFailedLevelOfflineStillSchedulesItsInterstitial) {
  ASSERT_TRUE(world.Until("Menu", 9));
  Reachability::Set(NetworkReachability::NotReachable);
  AdManager::instance->RatingPopInLevels = {1};
  AdManager::instance->LfAdDelay = 0.5f;
  MenuCs::fromLevelFailed = true;
  SceneManager::LoadScene("ResultScene");
  ASSERT_TRUE(world.Until("ResultScene", 1));
  world.Seconds(1);
  EXPECT_EQ(Count(world.log, "----- RunActions pageType=LF"), 1);
  EXPECT_EQ(Count(world.log, kShowAd), 1);
}

// Through the driver: level 1 completed by aiming and shooting, then the level complete
// page's interstitial after its delay (a completion offline still gets it, without a prompt).
TEST_F(AdSchedulerSceneTest, ACompletedLevelShowsItsInterstitialAfterTheLevelCompleteDelay) {
  AutomationDriver::Hooks hooks;
  AutomationDriver* self = nullptr;
  hooks.aim = [&self](const std::string& name, std::string& error) { return DemoBot::Aim(*self, name, error); };
  hooks.shoot = [&self](std::string& error) { return DemoBot::Shoot(*self, error); };
  AutomationDriver driver(*world.engine, hooks);
  self = &driver;
  auto Do = [&](const json& cmd, bool mustSucceed = true) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    if (mustSucceed) {
      EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    }
    return answer;
  };

  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 9}});
  json found = Do({{"op", "find"}, {"name", "AdManager"}});
  ASSERT_TRUE(found["exists"].get<bool>());
  AdManager::instance->LcAdDelay = 2.5f;  // as the common document's "lcaddelay" sets it
  AdManager::instance->RatingPopInLevels = {2};  // "unlockedLevels" after level 1
  Do({{"op", "net"}, {"reachable", false}});
  Do({{"op", "log"}});

  PrefStore::SetInt(PrefKeys::unlockedLevels, 1);
  LevelSelectionCs::selectedLevel = 1;
  DemoBot::Result result = DemoBot::Play(driver, 1);
  ASSERT_TRUE(result.completed) << DemoBot::Describe(1, result);
  Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 5}});
  for (int i = 0; i < 60 && !world.Logged("----- RunActions pageType=LC"); ++i) Do({{"op", "frames"}, {"n", 1}});
  ASSERT_TRUE(world.Logged("----- RunActions pageType=LC"));
  const double opened = Do({{"op", "state"}})["time"].get<double>();

  json early = Do({{"op", "until"}, {"log", kShowAd}, {"max_s", 2.3}}, false);
  EXPECT_FALSE(early["ok"].get<bool>());
  Do({{"op", "until"}, {"log", kShowAd}, {"max_s", 0.5}});
  const double shown = Do({{"op", "state"}})["time"].get<double>();
  EXPECT_NEAR(shown - opened, 2.5, 0.1);
  // Offline: no prompt scheduled, the level's achievements and balance still reported.
  EXPECT_FALSE(world.Logged("------ ShowRatePopUp"));
  world.Seconds(1.5);
  EXPECT_FALSE(world.Logged("------ ShowRatePopUp"));
  EXPECT_TRUE(world.Logged("UnlockAchievements 2"));
  EXPECT_TRUE(world.Logged("SubmitScore 500"));
  EXPECT_EQ(Count(world.log, "------ AdController.Show"), 1);
}

}  // namespace
