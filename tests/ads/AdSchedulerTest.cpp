// The advert scheduler on the framework object: page switches, the two rotations, the delay
// between interstitials, rewarded videos and their results, prompts and delayed coins. The
// ad adapter of this build loads and shows nothing, so the scheduler's hand-off lines
// ("------ AdController.<entry>") tell which network a turn asked for; a test plays the
// network where a video has to be on screen (IsRewardVideoRequested).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"

using namespace glimmerfold;

namespace {

using Page = AdManager::PageType;

class AdSchedulerTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  AdManager* ads = nullptr;
  AdController* adapter = nullptr;

  AdSchedulerTest() {
    // A returning player whose menu the test does not open.
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    GameObject* g = GameObject::Create("AdManager");
    ads = g->AddComponent<AdManager>();
    ads->IsMenuLoaded = true;
    adapter = GameObject::Create("AdController")->AddComponent<AdController>();
    GameObject::Create("CallbacksController")->AddComponent<CallbacksController>();
    world.Frames(1);
  }

  // Log lines from here on.
  size_t Mark() const { return world.log.size(); }
  int CountSince(size_t mark, const std::string& part) const {
    int n = 0;
    for (size_t i = mark; i < world.log.size(); ++i)
      if (world.log[i].find(part) != std::string::npos) ++n;
    return n;
  }
  // The hand-off lines since the mark, in order.
  std::vector<std::string> CallsSince(size_t mark) const {
    std::vector<std::string> calls;
    const std::string prefix = "------ AdController.";
    for (size_t i = mark; i < world.log.size(); ++i)
      if (world.log[i].rfind(prefix, 0) == 0) calls.push_back(world.log[i].substr(prefix.size()));
    return calls;
  }
  void UseRotation(std::vector<int> list) {
    ads->RotationAdsList = list;
    ads->RotationVideoAdsList = list;
    ads->SetInitialAdIndex();
  }
};

TEST_F(AdSchedulerTest, ConstructorDefaultsAndTheStartPosition) {
  EXPECT_EQ(ads->AdInPages, (std::vector<int>{1, 0, 0, 4, 0, 6}));
  EXPECT_EQ(ads->RotationAdsList, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ads->RotationVideoAdsList, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ads->AdDelay, 90);
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, -90.f);
  EXPECT_FLOAT_EQ(ads->PopUpDelayTime, 1.f);
  EXPECT_FLOAT_EQ(ads->menuAdDelay, 1.f);
  for (float d : {ads->LsAdDelay, ads->UpgradeAdDelay, ads->LcAdDelay, ads->LfAdDelay, ads->PreLfAdDelay})
    EXPECT_FLOAT_EQ(d, 0.f);
  EXPECT_TRUE(ads->RatingPopInLevels.empty());
  EXPECT_TRUE(ads->SharingPopInLevels.empty());
  EXPECT_EQ(ads->RateCoins + ads->ShareCoins, 0);
  EXPECT_NE(ads->ShareUrl.find("/halvornbrellix/fb"), std::string::npos);
  // Started: both rotations placed on their first turn.
  EXPECT_TRUE(world.Logged("---- SetInitialAdIndex"));
  EXPECT_EQ(ads->AdIndexAtRAdsList, 0);
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 0);
}

TEST_F(AdSchedulerTest, RotationTurnsWithTheirThreeLookLimit) {
  struct Case {
    std::vector<int> list;
    int start;
    std::vector<std::string> shows;  // what successive interstitial turns ask for
  };
  const std::vector<Case> cases = {
      {{1, 2, 3},
       0,
       {"ShowMediationInterstitial", "ShowAdUnitInterstitial", "ShowPlacementInterstitial",
        "ShowMediationInterstitial"}},
      // The start skips the empty turns; every turn comes back to position 1.
      {{0, 2, 0}, 1, {"ShowAdUnitInterstitial", "ShowAdUnitInterstitial", "ShowAdUnitInterstitial"}},
      // After position 0 the advance stops at 3 (three looks): one empty turn, then 2 again.
      {{2, 0, 0, 0}, 0, {"ShowAdUnitInterstitial", "", "ShowAdUnitInterstitial"}},
      {{3}, 0, {"ShowPlacementInterstitial", "ShowPlacementInterstitial"}},
  };
  ads->AdDelay = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.list));
    UseRotation(c.list);
    EXPECT_EQ(ads->AdIndexAtRAdsList, c.start);
    EXPECT_EQ(ads->AdIndexAtVideoRAdsList, c.start);
    for (const std::string& expected : c.shows) {
      const size_t mark = Mark();
      ads->ShowAd();
      EXPECT_EQ(CountSince(mark, "------------ Show Ad ----------- AdIndexAtRAdsList="), 1);
      if (expected.empty()) {
        EXPECT_TRUE(CallsSince(mark).empty());
        EXPECT_EQ(CountSince(mark, "----------- Ads Not Activated"), 1);
      } else {
        EXPECT_EQ(CallsSince(mark), std::vector<std::string>{expected});
      }
      EXPECT_LE(ads->RotationAdCheckCount, 3);
    }
  }
  // The video rotation walks the same way, one turn per video asked for.
  UseRotation({2, 0, 0, 0});
  ads->ShowRewardVideo(10, AdManager::RewardType::Coins);
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 3);
  ads->ShowRewardVideo(10, AdManager::RewardType::Coins);
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 0);
  // No list, no position: nothing is ever shown from it.
  UseRotation({});
  EXPECT_EQ(ads->AdIndexAtRAdsList, -1);
  const size_t mark = Mark();
  ads->ShowAd();
  ads->ShowRewardVideo(10, AdManager::RewardType::Coins);
  EXPECT_TRUE(CallsSince(mark).empty());
  EXPECT_EQ(CountSince(mark, "------- Wait for addelay or Ads Not Activated"), 1);
}

TEST_F(AdSchedulerTest, TwoLevelsThirtySecondsApartShowOneInterstitial) {
  ASSERT_EQ(ads->AdDelay, 90);
  size_t mark = Mark();
  ads->RunActions(Page::LC, 2, 0);
  world.Frames(2);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"ShowMediationInterstitial"});
  EXPECT_EQ(ads->AdIndexAtRAdsList, 1);
  const float shownAt = ads->LastAdShownTime;
  EXPECT_NEAR(shownAt, Time::time(), 0.05f);

  world.Seconds(30);
  mark = Mark();
  ads->RunActions(Page::LC, 3, 0);
  world.Frames(2);
  EXPECT_EQ(CountSince(mark, "------- Wait for addelay or Ads Not Activated"), 1);
  EXPECT_TRUE(CallsSince(mark).empty());
  EXPECT_EQ(ads->AdIndexAtRAdsList, 1);  // the rotation stays
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, shownAt);

  // Ninety seconds after the first, the next turn shows.
  world.Seconds(61);
  mark = Mark();
  ads->RunActions(Page::LC, 4, 0);
  world.Frames(2);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"ShowAdUnitInterstitial"});
  EXPECT_EQ(ads->AdIndexAtRAdsList, 2);
}

TEST_F(AdSchedulerTest, PageSwitchesDecideWhichPagePreloadsAndShows) {
  struct Case {
    Page page;
    std::vector<int> pages;
    bool shows;     // "ShowAd" scheduled
    bool preloads;  // an interstitial asked for at once
  };
  const std::vector<int> defaults{1, 0, 0, 4, 0, 6};
  const std::vector<int> all{1, 2, 3, 4, 5, 6};
  const std::vector<Case> cases = {
      {Page::Menu, defaults, false, false},
      {Page::Menu, {1, 2, 0, 0, 0, 0}, false, true},
      {Page::Menu, {1, 0, 3, 0, 0, 0}, false, true},
      {Page::LvlSelection, defaults, false, false},
      {Page::LvlSelection, all, true, false},
      {Page::Upgrade, defaults, false, false},
      {Page::Upgrade, all, true, false},
      {Page::InGame, defaults, false, true},
      {Page::InGame, {1, 2, 3, 0, 0, 0}, false, false},
      {Page::InGame, {0, 0, 0, 0, 5, 0}, false, true},
      {Page::LC, defaults, true, false},
      {Page::LC, {1, 0, 0, 5, 0, 6}, false, false},
      {Page::LF, defaults, true, false},
      {Page::LF, {1, 0, 0, 4, 0, 5}, false, false},
      {Page::PreLF, defaults, false, false},
      {Page::PreLF, all, true, false},
      {Page::LC, {1, 0}, false, false},  // a short preset: the missing switches are off
      {Page(9), all, false, false},      // not a page: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(int(c.page)) + " " + ::testing::PrintToString(c.pages));
    ads->CancelInvoke();
    ads->AdInPages = c.pages;
    const size_t mark = Mark();
    ads->RunActions(c.page, 1, 0);
    EXPECT_EQ(ads->IsInvoking("ShowAd"), c.shows);
    EXPECT_EQ(CountSince(mark, "AdController.LoadMediationInterstitial"), c.preloads ? 1 : 0);
  }
  // Every page but the result pages gets the rewarded videos ready (code 2 is AdUnitNetwork's).
  for (Page p : {Page::Menu, Page::LvlSelection, Page::Upgrade, Page::InGame, Page::LC, Page::LF}) {
    const size_t mark = Mark();
    ads->RunActions(p, 1, 0);
    const bool requests = p != Page::LC && p != Page::LF;
    EXPECT_EQ(CountSince(mark, "AdController.RequestAdUnitRewardedVideo"), requests ? 1 : 0) << int(p);
  }
  EXPECT_TRUE(world.Logged("----- RunActions pageType=LvlSelection"));
  EXPECT_TRUE(world.Logged("----- RunActions pageType=PreLF"));
  EXPECT_TRUE(adapter->IsEnablePlacementReward);
}

TEST_F(AdSchedulerTest, PreloadComesHalfwayToTheEarliestShowAndNotOffline) {
  ads->ShowAd();  // the delay runs from here
  world.Seconds(10);
  size_t mark = Mark();
  ads->RunActions(Page::InGame, 1, 0);
  ads->RunActions(Page::InGame, 1, 0);  // a second request replaces the first
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>(2, "RequestAdUnitRewardedVideo"));
  world.Seconds(39.8);  // (90 - 10) / 2 = 40 s
  EXPECT_EQ(CountSince(mark, "AdController.RequestAdUnitInterstitial"), 0);
  world.Seconds(0.4);
  EXPECT_EQ(CountSince(mark, "AdController.RequestAdUnitInterstitial"), 1);  // position 1 holds code 2
  EXPECT_TRUE(adapter->IsEnablePlacementInterstitial);                       // the list holds a 3

  // Past the delay the preload is at once; offline there is none.
  world.Seconds(60);
  mark = Mark();
  ads->RequestAd();
  EXPECT_EQ(CountSince(mark, "AdController.RequestAdUnitInterstitial"), 1);
  Reachability::Set(NetworkReachability::NotReachable);
  mark = Mark();
  ads->RequestAd();
  world.Seconds(1);
  EXPECT_TRUE(CallsSince(mark).empty());
}

TEST_F(AdSchedulerTest, PreloadTestsTheListLayoutAsItStands) {
  struct Case {
    std::vector<int> list;
    int index;
    std::vector<std::string> calls;
    bool placement;
  };
  const std::vector<Case> cases = {
      {{1, 2, 3}, 0, {"LoadMediationInterstitial"}, true},
      {{1, 2, 3}, 1, {"RequestAdUnitInterstitial"}, true},
      {{0, 2, 0}, 1, {"RequestAdUnitInterstitial"}, false},
      {{2, 0, 0, 0}, 0, {}, false},                       // code 2 needs a non-zero position 1
      {{2, 1}, 1, {"LoadMediationInterstitial"}, false},  // code 1 needs a non-zero position 0
      {{0, 1}, 1, {}, false},
      {{1, 0, 3}, 2, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.list) + " at " + std::to_string(c.index));
    adapter->IsEnablePlacementInterstitial = false;
    ads->RotationAdsList = c.list;
    ads->AdIndexAtRAdsList = c.index;
    const size_t mark = Mark();
    ads->RequestAdWithDelay();
    EXPECT_EQ(CallsSince(mark), c.calls);
    EXPECT_EQ(adapter->IsEnablePlacementInterstitial, c.placement);
  }
}

TEST_F(AdSchedulerTest, OnePromptAfterALevelRatingFirst) {
  ads->RatingPopInLevels = {3, 5};
  ads->SharingPopInLevels = {3, 4};
  ads->PopUpDelayTime = 1.5f;
  struct Case {
    int level;
    const char* rated;
    const char* shared;
    bool online;
    const char* prompt;  // nullptr: none
  };
  const std::vector<Case> cases = {
      {3, "false", "false", true, "ShowRatePopUp"},
      {3, "true", "false", true, "ShowSharePopUp"},
      {3, "true", "true", true, nullptr},
      {5, "false", "false", true, "ShowRatePopUp"},
      {4, "false", "false", true, "ShowSharePopUp"},
      {6, "false", "false", true, nullptr},
      {3, "false", "false", false, nullptr},  // offline
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " rated " + c.rated + " shared " + c.shared);
    ads->CancelInvoke();
    PrefStore::SetString(PrefKeys::IsRated, c.rated);
    PrefStore::SetString(PrefKeys::IsFBShared, c.shared);
    Reachability::Set(c.online ? NetworkReachability::ReachableViaCarrierDataNetwork
                               : NetworkReachability::NotReachable);
    const size_t mark = Mark();
    ads->RunActions(Page::LC, c.level, 0);
    EXPECT_TRUE(ads->IsInvoking("ShowAd"));  // the interstitial comes with or without a prompt
    world.Seconds(1.4);
    EXPECT_EQ(CountSince(mark, "PopUp:"), 0);
    world.Seconds(0.2);
    EXPECT_EQ(CountSince(mark, "------ ShowRatePopUp"), c.prompt && std::string(c.prompt) == "ShowRatePopUp");
    EXPECT_EQ(CountSince(mark, "------ ShowSharePopUp"), c.prompt && std::string(c.prompt) == "ShowSharePopUp");
  }
  EXPECT_FALSE(ads->CheckAndDisplayPopUp(6));
}

TEST_F(AdSchedulerTest, ALevelCompleteUnlocksAndSubmitsOnlyAPositiveBalance) {
  size_t mark = Mark();
  ads->RunActions(Page::LC, 4, 0);
  EXPECT_EQ(CountSince(mark, "UnlockAchievements 4"), 1);
  EXPECT_EQ(CountSince(mark, "SubmitScore"), 0);
  mark = Mark();
  ads->RunActions(Page::LC, 4, 600);
  EXPECT_EQ(CountSince(mark, "SubmitScore 600"), 1);
}

TEST_F(AdSchedulerTest, RewardedVideoResultsGoToTheirOwnCaller) {
  PrefStore::SetInt(PrefKeys::totalmoney, 100);
  int calls = 0;
  bool result = false;
  auto callback = [&](bool rewarded) {
    ++calls;
    result = rewarded;
  };

  // Shown (the network puts the video on screen): the callback gets the result once.
  size_t mark = Mark();
  ads->ShowRewardVideoWithCallback(callback);
  EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"ShowMediationRewardedVideo"});
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 1);
  adapter->IsRewardVideoRequested = true;
  // Another video asked for meanwhile is refused by the adapter and takes nothing over.
  int otherCalls = 0;
  ads->ShowRewardVideoWithCallback([&](bool) { ++otherCalls; });
  adapter->IsRewardVideoRequested = false;
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(result);
  EXPECT_EQ(otherCalls, 0);
  EXPECT_FALSE(ads->RewardSuccessEvent);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 100);  // the caller pays, not the callbacks

  // A video without a callback is paid by its reward type; skipped, it pays nothing.
  ads->ShowRewardVideo(40, AdManager::RewardType::Coins);
  ads->VideoWatchedSuccessfully(false);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 100);
  ads->ShowRewardVideo(40, AdManager::RewardType::Coins);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 140);
  EXPECT_TRUE(world.Logged("------ Give coins as reward"));
  EXPECT_EQ(calls, 1);
}

TEST_F(AdSchedulerTest, ACallbackWhoseVideoNeverShowedTakesNoLaterResult) {
  PrefStore::SetInt(PrefKeys::totalmoney, 0);
  int calls = 0;
  auto callback = [&](bool) { ++calls; };

  // The network was asked but showed nothing: the next video drops the waiting callback,
  // so its own coins are paid.
  ads->ShowRewardVideoWithCallback(callback);
  EXPECT_TRUE(ads->RewardSuccessEvent);
  ads->ShowRewardVideo(75, AdManager::RewardType::Coins);
  EXPECT_FALSE(ads->RewardSuccessEvent);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 75);

  // An empty turn asks no network at all: nothing is left waiting.
  UseRotation({0, 0, 0});
  ads->ShowRewardVideoWithCallback(callback);
  EXPECT_FALSE(ads->RewardSuccessEvent);
  EXPECT_EQ(calls, 0);
}

TEST_F(AdSchedulerTest, DelayedCoinsArePaidWithTheirNotice) {
  PrefStore::SetInt(PrefKeys::totalmoney, 10);
  ads->StartCoroutine(ads->AddCoinsWithDelay(2, 30, AdManager::RewardDescType::Rating));
  world.Seconds(1.9);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 10);
  world.Seconds(0.2);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), 40);
  EXPECT_TRUE(world.Logged("30 coins added"));
}

TEST_F(AdSchedulerTest, TheMenuButtonsReachTheirServicesByName) {
  for (const char* name : {"ShowMoreGames", "ShowAchievements", "ShowLeaderBoards", "ShowAd", "RequestAdWithDelay"}) {
    const size_t mark = Mark();
    EXPECT_TRUE(ads->CallMethod(name)) << name;
    EXPECT_GE(world.log.size(), mark + 1) << name;
  }
  // The adapter's "not ready" message reaches the screen.
  ads->ShowToast("Video not ready to display");
  ASSERT_FALSE(Application::notices().empty());
  EXPECT_EQ(Application::notices().back().text, "Video not ready to display");
}

}  // namespace
