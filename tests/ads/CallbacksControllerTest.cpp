// Coin rewards paid by CallbacksController in the boot scene: which rewards open the
// coins-added notice, what a watched video pays by its reward type, and the welcome gift.
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/object/GameObject.h"

using namespace glimmerfold;

namespace {

using RewardType = AdManager::RewardType;
using RewardDescType = AdManager::RewardDescType;

// The text common to notice lines whatever their amount and number, so counting it also finds a
// notice with an unexpected amount.
constexpr const char* kNoticeLine = " coins added (notice ";

// callbacks() dereferences a static instance, so it relies on the constructor of w, which loads
// the boot scene and runs two frames before a test body starts.
class CallbacksControllerTest : public ::testing::Test {
 protected:
  AdsWorld w;
  CallbacksController& callbacks() { return *CallbacksController::instance; }
};

// type and desc go to AddCoins as they are; notice says whether the log line is expected.
struct AddCase {
  RewardType type;
  RewardDescType desc;
  bool notice;
};

class AddCoinsTest : public CallbacksControllerTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddCoinsTest, AddsToTheBalanceAndOpensTheNoticeUnlessGiftOrAnotherVideo) {
  const AddCase& c = GetParam();
  PrefStore::SetInt(PrefKeys::totalmoney, 70);
  callbacks().AddCoins(30, c.desc, c.type);
  EXPECT_EQ(w.Coins(), 100);
  // The exact line ties the notice to its amount and to desc as a number; the count below also
  // rules out a second notice or one worded with other values.
  EXPECT_EQ(w.world.Logged("------ 30 coins added (notice " + std::to_string(int(c.desc)) + ")"), c.notice);
  EXPECT_EQ(w.CountLogged(kNoticeLine), c.notice ? 1 : 0);
}

// WatchVideo appears once without and once with a notice, which shows that the reward type decides
// and not the description.
INSTANTIATE_TEST_SUITE_P(Rewards, AddCoinsTest,
                         ::testing::Values(AddCase{RewardType::WelcomeGift, RewardDescType::WelcomeGift, false},
                                           AddCase{RewardType::WatchVideoAgain, RewardDescType::WatchVideo, false},
                                           AddCase{RewardType::Coins, RewardDescType::WatchVideo, true},
                                           AddCase{RewardType::Coins, RewardDescType::Rating, true},
                                           AddCase{RewardType::Coins, RewardDescType::Sharing, true},
                                           AddCase{RewardType::DoubleCoins, RewardDescType::Other, true}));

// 2147483000 + 1000 would be 353 past the largest int, so the sum has to stop at 2147483647
// instead of wrapping to a negative balance.
TEST_F(CallbacksControllerTest, TheBalanceStopsAtTheLargestStoredNumber) {
  PrefStore::SetInt(PrefKeys::totalmoney, 2147483000);
  callbacks().AddCoins(1000, RewardDescType::WatchVideo, RewardType::Coins);
  EXPECT_EQ(w.Coins(), 2147483647);
}

// paid is the gain over the starting balance, not the balance itself.
struct VideoCase {
  RewardType type;
  bool rewarded;
  int paid;
  const char* line;  // logged when the video is paid by its type, or ""
};

class VideoRewardTest : public CallbacksControllerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoRewardTest, AWatchedVideoPaysOnlyCoinRewards) {
  const VideoCase& c = GetParam();
  PrefStore::SetInt(PrefKeys::totalmoney, 5);
  AdManager::instance->VideoRewardType = c.type;
  // Set for each case, so a gain of 0 comes from the type or the result and not from a missing
  // amount; a paid case goes from 5 to 30.
  AdManager::instance->VideoRewardCoins = 25;
  callbacks().VideoRewardCallback(c.rewarded);
  EXPECT_EQ(w.Coins(), 5 + c.paid);
  if (*c.line) {
    EXPECT_TRUE(w.world.Logged(c.line));
  }
  EXPECT_EQ(w.CountLogged(kNoticeLine), c.paid ? 1 : 0);
  // Checked both ways: a skipped video or another reward type must not log the coin line.
  EXPECT_EQ(w.world.Logged("------ Give coins as reward"), c.paid > 0);
}

INSTANTIATE_TEST_SUITE_P(Types, VideoRewardTest,
                         ::testing::Values(VideoCase{RewardType::Coins, true, 25, "------ Give coins as reward"},
                                           VideoCase{RewardType::Coins, false, 0, ""},
                                           VideoCase{RewardType::DoubleCoins, true, 0,
                                                     "----- Give Double coins as reward"},
                                           VideoCase{RewardType::Resume, true, 0, "----- Resume Game play"},
                                           VideoCase{RewardType::WelcomeGift, true, 0, ""},
                                           VideoCase{RewardType::WatchVideoAgain, true, 0, ""}));

TEST_F(CallbacksControllerTest, AVideoForDoubleCoinsOrResumeWatchedToTheEndPaysNothingHere) {
  // AdsWorld starts the networks empty, so this one is given a video, and the wait of 0.7 s covers
  // its 0.5 s load.
  w.Set(AdsWorld::Network::MediationNetwork, AdsWorld::Interstitial::None, AdsWorld::Rewarded::Watch);
  w.AfterLoads();
  for (RewardType type : {RewardType::DoubleCoins, RewardType::Resume}) {
    AdManager::instance->VideoRewardType = type;
    const int before = w.Coins();
    w.ads().ShowMediationRewardedVideo();
    w.world.Frames(2);
    // Without a video on screen the unchanged balance below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(w.Showing(), "MediationNetwork");
    w.WatchToTheEnd();
    EXPECT_EQ(w.Coins(), before);
    // Leaves time for another load before the next pass shows its video.
    w.AfterLoads();
  }
  // The balance would also stay put if no result ever arrived; these lines show that both types
  // reached the callbacks.
  EXPECT_TRUE(w.world.Logged("----- Give Double coins as reward"));
  EXPECT_TRUE(w.world.Logged("----- Resume Game play"));
  EXPECT_EQ(w.CountLogged(kNoticeLine), 0);
}

TEST_F(CallbacksControllerTest, TheWelcomeGiftIsPaidThroughTheCallbacksWithoutTheNotice) {
  // The null test comes first, and a failure ends the test before the click uses the page.
  ASSERT_TRUE(WelcomeGiftPage::instance && WelcomeGiftPage::instance->gameObject().activeInHierarchy());
  const int reward = AdManager::instance->WelcomeGiftReward;
  // With a reward of 0 the balance check would pass even if nothing were paid.
  ASSERT_GT(reward, 0);
  WelcomeGiftPage::instance->claimBtnClick();
  EXPECT_EQ(w.Coins(), reward);
  EXPECT_EQ(w.CountLogged(kNoticeLine), 0);
  EXPECT_FALSE(WelcomeGiftPage::instance->gameObject().activeInHierarchy());
}

}  // namespace
