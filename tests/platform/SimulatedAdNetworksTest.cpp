// The simulated ad networks on their own: readiness after the latency, events only between
// frames, the test adverts they show, and their settings from the settings file and --set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunScope.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/Time.h"
#include "platform/sdk/AdUnitNetwork.h"
#include "platform/sdk/MediationNetwork.h"
#include "platform/sdk/PlacementNetwork.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimulatedAdNetworks.h"

namespace {

using Network = SimulatedAdNetworks::Network;
using Interstitial = SimulatedAdSettings::Interstitial;
using Rewarded = SimulatedAdSettings::Rewarded;

// Drives the simulated networks through a real Engine, one frame at a time. The networks are
// reached through their static accessors, so a test that needs them fresh replaces the engine and
// then fetches the agents again.
class SimulatedAdNetworksTest : public ::testing::Test, public RunScope {
 protected:
  // The member initialiser has already built the engine when this body runs. Settings that a test
  // loads therefore come after that engine, and the settings test makes a new one before it reads
  // them.
  SimulatedAdNetworksTest() { BuildSettings::Reset(); }
  ~SimulatedAdNetworksTest() override {
    // Members are destroyed after this body, so the engine is dropped by hand to end before the
    // settings are cleared. The reset keeps one test's overrides out of the next.
    engine.reset();
    BuildSettings::Reset();
  }
  // Frames are 1/60 s. Adding 0.5 rounds to the nearest frame, so 0.9 s gives 54 frames even if
  // the product falls just under 54.
  void Seconds(double s) { engine->RunFrames(int(s * 60 + 0.5)); }
  // Sets one network's outcome directly, without going through the settings text.
  void Set(Network n, Interstitial i, Rewarded r, float latency = 1) {
    SimulatedAdNetworks::Get().Configure(n, {i, r, latency});
  }
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

// Runs the same requests twice, with adverts and with no fill. The second pass also has to start
// with nothing loaded, so each pass gets its own engine.
TEST_F(SimulatedAdNetworksTest, AnAdvertIsReadyOnlyOnceAskedForAndAfterTheLatency) {
  for (Interstitial setting : {Interstitial::Ready, Interstitial::None}) {
    SCOPED_TRACE(SimulatedAdSettings::Name(setting));
    engine.reset();
    engine = std::make_unique<Engine>();
    for (Network n : {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork})
      Set(n, setting, setting == Interstitial::Ready ? Rewarded::Watch : Rewarded::None);
    MediationNetwork& m = MediationNetwork::Agent();
    AdUnitNetwork& a = AdUnitNetwork::Agent();
    PlacementNetwork& p = PlacementNetwork::Agent();
    std::vector<std::string> failures;
    auto interstitial = a.CreateInterstitial("unit");
    // Two loads report failure into this list: the ad-unit interstitial here and the mediation
    // interstitial below. The rewarded and placement requests have no listener, which is why the
    // no-fill pass expects exactly 2 entries.
    interstitial->OnAdFailedToLoad += [&](std::string msg) { failures.push_back(msg); };
    m.onInterstitialAdLoadFailedEvent += [&](MediationNetwork::Error e) { failures.push_back(e.description); };
    Seconds(2);  // nothing was asked for: nothing is there
    EXPECT_FALSE(m.isRewardedVideoAvailable() || m.isInterstitialReady() || interstitial->IsLoaded() || p.IsReady());

    m.init("key", MediationNetwork::AdUnit::RewardedVideo);
    m.init("key", MediationNetwork::AdUnit::Interstitial);
    m.loadInterstitial();
    interstitial->LoadAd({});
    a.RewardBasedVideo().LoadAd({}, "rewarded-unit");
    p.Initialize("game");
    // 0.9 s is 54 frames, still short of the 1 s latency. The 0.2 s that follows makes 66 frames,
    // just past it, so the two checks bracket the moment of loading.
    Seconds(0.9);
    EXPECT_FALSE(m.isRewardedVideoAvailable() || m.isInterstitialReady() || interstitial->IsLoaded() || p.IsReady());
    Seconds(0.2);
    const bool ready = setting == Interstitial::Ready;
    EXPECT_EQ(m.isRewardedVideoAvailable(), ready);
    EXPECT_EQ(m.isInterstitialReady(), ready);
    EXPECT_EQ(interstitial->IsLoaded(), ready);
    EXPECT_EQ(a.RewardBasedVideo().IsLoaded(), ready);
    EXPECT_EQ(p.IsReady(), ready);
    EXPECT_EQ(failures.size(), ready ? 0u : 2u);  // "none" answers a load with no fill
    // A long wait changes nothing: a loaded placement advert does not expire, and an unfilled one
    // does not turn up later by itself.
    Seconds(30);
    EXPECT_EQ(p.IsReady(), ready);
  }
}

// The latency is 0 here, so an event that still waits for a frame does so because of the delivery
// rule and not because of a load time.
TEST_F(SimulatedAdNetworksTest, EventsArriveBetweenFramesNeverInsideTheCall) {
  Set(Network::MediationNetwork, Interstitial::Ready, Rewarded::Watch, 0);
  MediationNetwork& m = MediationNetwork::Agent();
  std::vector<std::string> events;
  // Both start at −1, so the final comparison fails if the refusal never arrives, as well as if it
  // arrives in the same frame as the close.
  int closedFrame = -1, failedFrame = -1;
  m.onRewardedVideoAvailabilityChangedEvent += [&](bool on) { events.push_back(on ? "available" : "gone"); };
  m.onRewardedVideoAdOpenedEvent += [&] { events.push_back("opened"); };
  m.onRewardedVideoAdRewardedEvent += [&](MediationNetwork::Placement) { events.push_back("rewarded"); };
  m.onRewardedVideoAdClosedEvent += [&] {
    events.push_back("closed");
    closedFrame = Time::frameCount();
    m.showRewardedVideo();  // the next video is not loaded yet: refused, in a later frame
  };
  m.onRewardedVideoAdShowFailedEvent += [&](MediationNetwork::Error) {
    events.push_back("show failed");
    failedFrame = Time::frameCount();
  };
  m.init("key", MediationNetwork::AdUnit::RewardedVideo);
  EXPECT_TRUE(events.empty());
  engine->RunFrames(2);
  ASSERT_EQ(events, std::vector<std::string>{"available"});
  m.showRewardedVideo();
  // Showing has only been requested: the list still holds the single "available" from before the
  // call.
  EXPECT_EQ(events.size(), 1u);
  engine->RunFrames(1);
  // "gone" comes before "opened" because showing uses up the loaded video.
  EXPECT_EQ(events, (std::vector<std::string>{"available", "gone", "opened"}));

  // The test advert: the network's name over "Test advertisement", with a countdown.
  auto view = SdkOverlay::Get().current();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->kind, OverlayKind::TestRewarded);
  EXPECT_EQ(view->title, "MediationNetwork");
  EXPECT_EQ(view->text, "Test advertisement");
  EXPECT_GT(view->secondsLeft, 0);
  // The extra 0.1 s is 6 frames, room for the closing events, the refusal of the show requested
  // inside the closed handler, and the next load. The reward comes before the close, and the
  // refusal comes before the new video is available.
  Seconds(SimulatedAdNetworks::kRewardedLengthSeconds + 0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"available", "gone", "opened", "rewarded", "closed", "show failed",
                                              "available"}));
  EXPECT_GT(failedFrame, closedFrame);
}

// Checks three layers: a general key applies to a network that has no key of its own, a network's
// own key beats the general one, and the command line beats the file.
TEST_F(SimulatedAdNetworksTest, SettingsComeFromTheFileAndTheCommandLine) {
  ASSERT_TRUE(
      BuildSettings::LoadText("ad_outcome = skipped\n"
                              "ad_ready_latency_s = 2.5\n"
                              "ad_adunit_rewarded = fail\n"
                              "ad_adunit_latency_s = 0.25\n"
                              "ad_placement_interstitial = none\n",
                              "settings.ini"));
  // Covers both spellings, "--set" with the pair as the next argument and "--set=" joined to it.
  ASSERT_TRUE(
      BuildSettings::ApplyCommandLine({"--set", "ad_placement_interstitial=fail", "--set=ad_mediation_rewarded=none"}));
  // A bad value keeps the default.
  EXPECT_FALSE(BuildSettings::Override("ad_adunit_interstitial=sometimes"));
  // The new engine comes after all the settings are in place, so the networks below start from
  // them.
  engine.reset();
  engine = std::make_unique<Engine>();
  const SimulatedAdNetworks& nets = SimulatedAdNetworks::Get();
  const SimulatedAdSettings m = nets.settings(Network::MediationNetwork);
  const SimulatedAdSettings a = nets.settings(Network::AdUnitNetwork);
  const SimulatedAdSettings p = nets.settings(Network::PlacementNetwork);
  EXPECT_EQ(m.rewarded, Rewarded::None);
  EXPECT_FLOAT_EQ(m.latencySeconds, 2.5f);  // follows ad_ready_latency_s
  EXPECT_EQ(a.interstitial, Interstitial::Ready);
  EXPECT_EQ(a.rewarded, Rewarded::Fail);
  EXPECT_FLOAT_EQ(a.latencySeconds, 0.25f);
  // The file says "none" for this key and the command line says "fail"; the command line wins.
  EXPECT_EQ(p.interstitial, Interstitial::Fail);
  EXPECT_EQ(p.rewarded, Rewarded::Skip);  // follows ad_outcome
}

// The two kinds of advert are set apart, interstitial ready and rewarded without fill, so the
// result shows which kind each form of Show asks for.
TEST_F(SimulatedAdNetworksTest, APlacementShowReportsOneResultAndFailsWithoutAnAdvert) {
  Set(Network::PlacementNetwork, Interstitial::Ready, Rewarded::None, 0.5f);
  PlacementNetwork& p = PlacementNetwork::Agent();
  p.Initialize("game");
  Seconds(1);
  std::vector<PlacementShowResult> results;
  p.Show("rewardedVideo", [&](PlacementShowResult r) { results.push_back(r); });
  EXPECT_TRUE(results.empty());
  engine->RunFrames(1);
  EXPECT_EQ(results, std::vector<PlacementShowResult>{PlacementShowResult::Failed});
  EXPECT_FALSE(SdkOverlay::Get().IsShowing());

  // Without a placement name the interstitial setting applies, so this show succeeds where the
  // rewarded one failed.
  p.Show([&](PlacementShowResult r) { results.push_back(r); });
  engine->RunFrames(1);
  auto view = SdkOverlay::Get().current();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->kind, OverlayKind::TestInterstitial);
  EXPECT_EQ(view->title, "PlacementNetwork");
  EXPECT_FALSE(p.IsReady());  // used up until the next one loads
  // Ending the overlay from outside still completes the show: the callback gets Finished after the
  // next frame, and the count of 2 proves that neither show reported twice.
  SdkOverlay::Get().Dismiss();
  engine->RunFrames(1);
  EXPECT_EQ(results.back(), PlacementShowResult::Finished);
  EXPECT_EQ(results.size(), 2u);
  // 1 s covers the 0.5 s latency. The next advert loads without another call from the game.
  Seconds(1);
  EXPECT_TRUE(p.IsReady());
}

}  // namespace
