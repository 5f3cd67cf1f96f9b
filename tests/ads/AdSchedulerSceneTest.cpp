// The advert scheduler in the game's own scenes: the boot scene's framework object hears
// every page open, and the interstitial a result page schedules still shows after the
// player has left that page's scene.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"

using namespace glimmerfold;

namespace {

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

TEST_F(AdSchedulerSceneTest, TheMenuPagesPreloadAndShowByTheirSwitches) {
  world.Frames(2);
  ASSERT_TRUE(AdManager::instance);
  AdManager::instance->AdInPages = {1, 2, 3, 4, 5, 6};  // every page advert on
  AdManager::instance->AdDelay = 0;
  AdManager::instance->UpgradeAdDelay = 1;
  AdManager::instance->LsAdDelay = 0.5f;
  ASSERT_TRUE(world.Until("Menu", 9));
  world.Frames(2);
  // The menu readies the interstitial of the two pages reached from it.
  EXPECT_TRUE(world.Logged("------ AdController.LoadMediationInterstitial"));

  ASSERT_TRUE(MenuCs::_instance);
  MenuCs::_instance->ShowPage("gunselection");
  world.Frames(2);
  EXPECT_EQ(Count(world.log, "----- RunActions pageType=Upgrade"), 1);
  world.Seconds(0.9);
  EXPECT_EQ(Count(world.log, kShowAd), 0);
  world.Seconds(0.2);
  EXPECT_EQ(Count(world.log, std::string(kShowAd) + "0"), 1);

  MenuCs::_instance->ShowPage("levelselection");
  world.Frames(2);
  EXPECT_EQ(Count(world.log, "----- RunActions pageType=LvlSelection"), 1);
  world.Seconds(0.6);
  EXPECT_EQ(Count(world.log, std::string(kShowAd) + "1"), 1);
  EXPECT_EQ(Count(world.log, "------ AdController.ShowAdUnitInterstitial"), 1);
}

}  // namespace
