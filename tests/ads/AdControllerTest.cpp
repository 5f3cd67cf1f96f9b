// The ad adapter in the boot scene over the simulated networks: the fallback chains, the
// rewarded videos' results and the networks' events.
#include <gtest/gtest.h>

#include <set>

#include "ads/AdsWorld.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"

using namespace glimmerfold;

namespace {

using Network = AdsWorld::Network;
using Interstitial = AdsWorld::Interstitial;
using Rewarded = AdsWorld::Rewarded;

// These names serve as entry points in Start, as keys for ByName and as the values Showing is
// compared with. They are plain character pointers, so comparing two of them needs a std::string
// on one side.
constexpr const char* kM = "MediationNetwork";
constexpr const char* kA = "AdUnitNetwork";
constexpr const char* kP = "PlacementNetwork";

// The lookup result is dereferenced unchecked, so the name has to be one the simulated networks
// know.
Network ByName(const std::string& name) { return *SimulatedAdNetworks::FromName(name); }

// Gives each test its own AdsWorld. The usual path is Ready to stock the networks, Start to call
// one entry of the adapter, a check of Showing, then Dismiss or WatchToTheEnd to close the advert
// and let its result arrive.
class AdControllerTest : public ::testing::Test {
 protected:
  AdsWorld w;

  // Gives the named networks an advert of each kind and lets them load (AdUnitNetwork is
  // asked to load, as the scheduler would; the other two load by themselves).
  void Ready(const std::set<std::string>& networks, Rewarded outcome = Rewarded::Watch) {
    for (const auto& n : networks) w.Set(ByName(n), Interstitial::Ready, outcome);
    if (networks.count(kA)) {
      w.ads().RequestAdUnitRewardedVideo();
      w.ads().RequestAdUnitInterstitial();
    }
    // Of this network's two adverts, only the interstitial is requested by hand here.
    if (networks.count(kM)) w.ads().LoadMediationInterstitial();
    w.AfterLoads();
  }
  // Calls the show method of one entry, which may end up showing another network's advert. A name
  // that matches none of the three calls nothing, so a misspelt entry looks like an advert that
  // never showed.
  void Start(const std::string& entry, bool rewarded) {
    AdController& a = w.ads();
    if (rewarded) {
      if (entry == kM) a.ShowMediationRewardedVideo();
      if (entry == kA) a.ShowAdUnitRewardedVideo();
      if (entry == kP) a.ShowPlacementRewardedVideo();
    } else {
      if (entry == kM) a.ShowMediationInterstitial();
      if (entry == kA) a.ShowAdUnitInterstitial();
      if (entry == kP) a.ShowPlacementInterstitial();
    }
    // Lets results and hand-overs that arrive on a following frame happen before the test looks.
    w.world.Frames(2);
  }
  // A callback waits for the next video's result, as the coins-added notice's does.
  std::vector<bool> results;
  // Puts its handler in place of any earlier one. Results add up over the whole test, so a test
  // that listens more than once clears the list itself.
  void Listen() {
    AdManager::instance->RewardSuccessEvent = [this](bool r) { results.push_back(r); };
  }
};

TEST_F(AdControllerTest, BootSceneCarriesTheAdapterAndThePayerForTheWholeRun) {
  ASSERT_TRUE(AdController::instance);
  ASSERT_TRUE(CallbacksController::instance);
  EXPECT_EQ(AdController::instance->gameObject().name, "AdController");
  EXPECT_EQ(CallbacksController::instance->gameObject().name, "CallbacksController");
  // The ids and keys are build settings.
  EXPECT_EQ(w.ads().PlacementRewardedId, BuildSettings::GetString("placement_rewarded_id"));
  // Only the lengths are checked for these two, so a changed setting passes as long as it keeps
  // its length.
  EXPECT_EQ(w.ads().MediationAppKey.size(), 8u);
  EXPECT_EQ(w.ads().PlacementRewardedId.size(), 13u);
  EXPECT_NE(w.ads().AdUnitRewardedVideo, nullptr);
  // Both survive the change to the menu scene.
  WelcomeGiftPage::instance->Close();
  ASSERT_TRUE(w.world.Until("Menu", 9));
  w.world.Frames(2);
  EXPECT_TRUE(AdController::instance);
  EXPECT_TRUE(CallbacksController::instance);
}

// One row of the fallback table: call `entry` with just the `ready` networks stocked and expect
// `shows`. A MediationNetwork entry tries itself, then AdUnitNetwork, then PlacementNetwork; an
// AdUnitNetwork entry swaps the first two.
struct ChainCase {
  const char* entry;
  bool rewarded;
  std::set<std::string> ready;
  // Matters when PlacementNetwork is reached as a fallback. With only that network ready, the
  // MediationNetwork interstitial entry shows nothing if this is false, while PlacementNetwork's
  // own entry shows its advert regardless.
  bool placementEnabled;
  const char* shows;  // the network whose advert shows, or "" for none
};

class ChainTest : public AdControllerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, TheFirstReadyNetworkOfTheEntrysOrderShows) {
  const ChainCase& c = GetParam();
  Ready(c.ready);
  if (c.rewarded)
    w.ads().IsEnablePlacementReward = c.placementEnabled;
  else
    w.ads().IsEnablePlacementInterstitial = c.placementEnabled;
  Start(c.entry, c.rewarded);
  EXPECT_EQ(w.Showing(), c.shows);
  // Tests the first character, so the rows that expect no advert skip the check of its kind.
  if (*c.shows) {
    EXPECT_EQ(w.ShowingKind(), c.rewarded ? OverlayKind::TestRewarded : OverlayKind::TestInterstitial);
  }
}

// In the second row MediationNetwork has nothing, so its entry moves on and AdUnitNetwork shows,
// although PlacementNetwork is ready too. No rewarded row expects an empty screen; that outcome
// has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Entries, ChainTest,
                         ::testing::Values(
                             // interstitials
                             ChainCase{kM, false, {kM, kA, kP}, true, kM}, ChainCase{kM, false, {kA, kP}, true, kA},
                             ChainCase{kM, false, {kP}, true, kP}, ChainCase{kM, false, {kP}, false, ""},
                             ChainCase{kA, false, {kM, kA, kP}, true, kA}, ChainCase{kA, false, {kM, kP}, true, kM},
                             ChainCase{kA, false, {kP}, true, kP}, ChainCase{kA, false, {}, true, ""},
                             ChainCase{kP, false, {kM, kA, kP}, false, kP}, ChainCase{kP, false, {kM, kA}, true, ""},
                             // rewarded videos
                             ChainCase{kM, true, {kM, kA, kP}, true, kM}, ChainCase{kM, true, {kA, kP}, true, kA},
                             ChainCase{kM, true, {kP}, true, kP}, ChainCase{kA, true, {kM, kA, kP}, true, kA},
                             ChainCase{kA, true, {kM, kP}, true, kM}, ChainCase{kA, true, {kP}, true, kP},
                             ChainCase{kP, true, {kM, kA, kP}, false, kP}),
                         [](const ::testing::TestParamInfo<ChainCase>& i) {
                           // The index keeps names unique if two rows share an entry and an
                           // outcome, since the test library refuses duplicates. The fourth row
                           // becomes InterstitialFromMediationNetwork_ShowsNothing_3.
                           std::string name = std::string(i.param.rewarded ? "Video" : "Interstitial") + "From" +
                                              i.param.entry + "_Shows" + (*i.param.shows ? i.param.shows : "Nothing") +
                                              "_" + std::to_string(i.index);
                           return name;
                         });

TEST_F(AdControllerTest, NothingReadyLogsForInterstitialsAndTellsThePlayerForVideos) {
  Start(kM, false);
  EXPECT_TRUE(w.world.Logged("------- Interstital ads not ready to display"));
  Start(kM, true);
  EXPECT_TRUE(w.Toasted("Video not ready to display"));
  // This entry's message starts with dashes, so the toast left by the previous entry can't satisfy
  // the check.
  Start(kA, true);
  EXPECT_TRUE(w.Toasted("--------- Video not ready to display"));
  EXPECT_EQ(w.Showing(), "");
  EXPECT_FALSE(w.ads().IsRewardVideoRequested);
}

// Separates what the network reports from what the player does. Coins are due only when the report
// is Watch and the player doesn't skip; either one alone is enough to lose them.
struct VideoCase {
  const char* network;
  Rewarded outcome;  // what the network reports of a video played to its end
  bool playerSkips;  // the player taps the skip control
  bool rewarded;
};

class VideoResultTest : public AdControllerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoResultTest, OneResultPerVideoAndCoinsOnlyForAWatchedOne) {
  const VideoCase& c = GetParam();
  // Stocks a single network, so a fallback can't hide a failure of the one under test.
  Ready({c.network}, c.outcome);
  w.ads().IsEnablePlacementReward = true;
  const int before = w.Coins();
  Start(c.network, true);
  ASSERT_EQ(w.Showing(), c.network);
  EXPECT_TRUE(w.ads().IsRewardVideoRequested);
  // Checked while the video is still open: the reward must wait for the result and not come with
  // the start.
  EXPECT_FALSE(w.world.Logged("------ Give coins as reward"));
  if (c.playerSkips) {
    w.Seconds(1);
    w.Dismiss();
  } else {
    w.WatchToTheEnd();
  }
  EXPECT_EQ(w.Showing(), "");
  EXPECT_EQ(w.Coins(), before + (c.rewarded ? AdsWorld::kCoins : 0));
  EXPECT_EQ(w.CountLogged("------ Give coins as reward"), c.rewarded ? 1 : 0);
  EXPECT_FALSE(w.ads().IsRewardVideoRequested);
  // A completed PlacementNetwork video pays its coins without this flag, so it is expected only
  // for the other two networks.
  EXPECT_EQ(w.ads().IsVideoRewarded, c.rewarded && std::string(c.network) != kP);

  // The next video of the same network pays its own result, once.
  w.Set(ByName(c.network), Interstitial::Ready, Rewarded::Watch);
  w.AfterLoads();
  Listen();
  Start(c.network, true);
  ASSERT_EQ(w.Showing(), c.network);
  w.WatchToTheEnd();
  EXPECT_EQ(results, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(
    Networks, VideoResultTest,
    ::testing::Values(VideoCase{kM, Rewarded::Watch, false, true}, VideoCase{kM, Rewarded::Watch, true, false},
                      VideoCase{kM, Rewarded::Skip, false, false}, VideoCase{kA, Rewarded::Watch, false, true},
                      VideoCase{kA, Rewarded::Watch, true, false}, VideoCase{kA, Rewarded::Skip, false, false},
                      VideoCase{kP, Rewarded::Watch, false, true}, VideoCase{kP, Rewarded::Watch, true, false},
                      VideoCase{kP, Rewarded::Skip, false, false}),
    [](const ::testing::TestParamInfo<VideoCase>& i) {
      return std::string(i.param.network) + (i.param.playerSkips ? "_PlayerSkips" : "_PlaysToTheEnd") +
             (i.param.outcome == Rewarded::Skip ? "_ReportedSkipped" : "");
    });

TEST_F(AdControllerTest, ASecondVideoIsRefusedWhileOneShows) {
  Ready({kM, kA});
  w.ads().IsEnablePlacementReward = true;
  Start(kM, true);
  ASSERT_EQ(w.Showing(), kM);
  // The network already showing is asked again along with the other two, so three refusals must be
  // logged.
  for (const char* entry : {kM, kA, kP}) Start(entry, true);
  EXPECT_EQ(w.CountLogged("------ A rewarded video is showing already"), 3);
  // A refused PlacementNetwork request must not leave its own pending flag up.
  EXPECT_FALSE(w.ads().IsPlacementVideoRequested);
  w.Dismiss();
  EXPECT_EQ(w.Showing(), "");  // nothing was queued behind it
}

TEST_F(AdControllerTest, PlacementOnlyVideosShowWithoutReadinessTestAndFallBackWhenTheyFail) {
  w.ads().IsEnablePlacementReward = true;
  // Nothing anywhere: the placement is tried all the same, fails, and the player is told.
  Start(kM, true);
  EXPECT_TRUE(w.world.Logged("------ PlacementNetwork rewarded video result Failed"));
  EXPECT_TRUE(w.Toasted("Video not ready to display"));
  EXPECT_FALSE(w.ads().IsRewardVideoRequested);
  EXPECT_FALSE(w.ads().IsPlacementVideoRequested);

  // A failed placement video hands over to a MediationNetwork video that is there.
  Ready({kM});
  Listen();
  Start(kP, true);
  EXPECT_EQ(w.Showing(), kM);
  EXPECT_FALSE(w.ads().IsRewardVideoRequested);  // that video starts without the flag
  w.WatchToTheEnd();
  // The listener passes from the failed placement video to its replacement and hears one true,
  // with no false for the failed attempt before it.
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdControllerTest, AFailedShowReleasesTheVideoSoTheNextOneCanStart) {
  // PlacementNetwork is left out because its failure hands over to another network, as the test
  // above covers.
  for (const char* network : {kM, kA}) {
    SCOPED_TRACE(network);
    Ready({network}, Rewarded::Fail);
    Listen();
    // Both passes share the list, so the first pass's results are dropped here.
    results.clear();
    Start(network, true);
    EXPECT_EQ(w.Showing(), "");
    if (network == std::string(kA)) {
      // AdUnitNetwork says nothing: the video just never opens, and after a while counts as failed.
      EXPECT_TRUE(w.ads().IsRewardVideoRequested);
      EXPECT_TRUE(results.empty());
      // Only the passing of time ends this attempt: until the timeout the flag stays up and the
      // listener has heard nothing.
      w.Seconds(AdController::kVideoStartTimeoutSeconds);
      EXPECT_TRUE(w.world.Logged("------ AdUnitNetwork rewarded video never started; released"));
    }
    EXPECT_FALSE(w.ads().IsRewardVideoRequested);
    // Whoever waited hears that nothing was earned, so no later video's result goes to it.
    EXPECT_EQ(results, std::vector<bool>{false});
    // The handler is removed once it has been told, which is why it can't pick up a later result.
    EXPECT_EQ(AdManager::instance->RewardSuccessEvent, nullptr);

    w.Set(ByName(network), Interstitial::None, Rewarded::Watch);
    w.AfterLoads();
    const int before = w.Coins();
    Start(network, true);
    EXPECT_EQ(w.Showing(), network);
    w.WatchToTheEnd();
    EXPECT_EQ(w.Coins(), before + AdsWorld::kCoins);
    // A video that opened is never taken for one that did not.
    w.Seconds(AdController::kVideoStartTimeoutSeconds);
    // The log covers both passes. MediationNetwork goes first and must find no such line;
    // AdUnitNetwork finds just the one from its failed attempt. Swapping the order of the loop
    // would break the first count.
    EXPECT_EQ(w.CountLogged("rewarded video never started"), network == std::string(kA) ? 1 : 0);
    // Empties this network so that the AdUnitNetwork pass can't be answered by a MediationNetwork
    // video.
    w.Set(ByName(network), Interstitial::None, Rewarded::None);
  }
}

TEST_F(AdControllerTest, AdUnitVideoLoadFailureIsRetriedOnceAndEveryCloseLoadsTheNext) {
  w.Set(Network::AdUnitNetwork, Interstitial::None, Rewarded::None);
  w.ads().RequestAdUnitRewardedVideo();
  EXPECT_TRUE(w.ads().IsRequestedAdUnitRewardedVideo);
  // The first request is still pending, so this one is only logged and must not add to the
  // failures counted below.
  w.ads().RequestAdUnitRewardedVideo();
  EXPECT_TRUE(w.world.Logged("------ AdUnitNetwork rewarded video already requested"));
  // Three load times and a little more leave room for a third attempt to show itself. Exactly two
  // failures therefore mean the first load and one retry, which is also why RequestCount stands at
  // 1.
  w.Seconds(3 * AdsWorld::kLatency + 0.5);
  EXPECT_EQ(w.CountLogged("------ AdUnitNetwork rewarded video failed to load: No fill"), 2);
  EXPECT_EQ(w.ads().RequestCount, 1);
  EXPECT_FALSE(w.ads().IsRequestedAdUnitRewardedVideo);

  w.Set(Network::AdUnitNetwork, Interstitial::None, Rewarded::Watch);
  w.ads().RequestAdUnitRewardedVideo();
  w.AfterLoads();
  Start(kA, true);
  w.WatchToTheEnd();
  // A video that loads and plays brings the retry count back to zero, so a later failure gets its
  // retry again.
  EXPECT_EQ(w.ads().RequestCount, 0);
  // The close asked for the next video, which is loaded by now.
  EXPECT_TRUE(w.ads().IsRequestedAdUnitRewardedVideo);
  w.AfterLoads();
  EXPECT_TRUE(w.ads().AdUnitRewardedVideo->IsLoaded());
}

TEST_F(AdControllerTest, AnAdUnitInterstitialServesOneShowAndIsDroppedWhenItClosesOrFails) {
  w.Set(Network::AdUnitNetwork, Interstitial::Ready, Rewarded::None);
  w.ads().RequestAdUnitInterstitial();
  auto first = w.ads().AdUnitInterstitial;
  ASSERT_NE(first, nullptr);
  // While an interstitial is held, another request keeps that same object instead of replacing it.
  w.ads().RequestAdUnitInterstitial();
  EXPECT_EQ(w.ads().AdUnitInterstitial, first);
  w.AfterLoads();
  Start(kA, false);
  EXPECT_EQ(w.Showing(), kA);
  w.Dismiss();
  // Dropping the used advert is what lets the next request create a new one.
  EXPECT_EQ(w.ads().AdUnitInterstitial, nullptr);

  // For this network Fail strikes while loading, so the object exists right after the request and
  // is gone once the loads are through, with no show in between.
  w.Set(Network::AdUnitNetwork, Interstitial::Fail, Rewarded::None);
  w.ads().RequestAdUnitInterstitial();
  EXPECT_NE(w.ads().AdUnitInterstitial, first);
  w.AfterLoads();
  EXPECT_EQ(w.ads().AdUnitInterstitial, nullptr);
  EXPECT_TRUE(w.world.Logged("------ AdUnitNetwork interstitial failed to load: Internal error"));
}

// Differs from the chain row in which PlacementNetwork has no advert: there its entry shows
// nothing, while here the advert exists, fails on showing, and its failed result brings in another
// network.
TEST_F(AdControllerTest, AFailedPlacementInterstitialHandsOverToAnotherThatIsLoaded) {
  Ready({kA});
  // Changes PlacementNetwork alone, so the AdUnitNetwork interstitial loaded by Ready stays
  // available for the hand-over.
  w.Set(Network::PlacementNetwork, Interstitial::Fail, Rewarded::None);
  w.AfterLoads();
  Start(kP, false);
  EXPECT_FALSE(w.ads().IsPlacementAdRequested);
  EXPECT_TRUE(w.world.Logged("------ PlacementNetwork interstitial result Failed"));
  EXPECT_EQ(w.Showing(), kA);
}

TEST_F(AdControllerTest, APlacementInterstitialIsNotAskedForTwiceWhileItShows) {
  Ready({kP});
  Start(kP, false);
  EXPECT_EQ(w.Showing(), kP);
  // The flag marks the request as pending: up while the advert is open, down once its result
  // arrives. Dismissing an interstitial counts as Finished.
  EXPECT_TRUE(w.ads().IsPlacementAdRequested);
  w.Dismiss();
  EXPECT_FALSE(w.ads().IsPlacementAdRequested);
  EXPECT_TRUE(w.world.Logged("------ PlacementNetwork interstitial result Finished"));
}

TEST_F(AdControllerTest, MediationLearnsWhenTheGamePausesAndChecksItsIntegration) {
  // Goes through the engine and not the adapter, so the check also covers the pause notice
  // reaching the adapter, once for each direction.
  w.world.engine->SetApplicationPaused(true);
  w.world.engine->SetApplicationPaused(false);
  EXPECT_TRUE(w.world.Logged("------ OnApplicationPause isPaused=true"));
  EXPECT_TRUE(w.world.Logged("------ OnApplicationPause isPaused=false"));
  w.ads().ValidateIntegration();
  EXPECT_TRUE(w.world.Logged("MediationNetwork: integration check"));
  EXPECT_TRUE(w.world.Logged("rewarded-video unit active"));
}

}  // namespace
