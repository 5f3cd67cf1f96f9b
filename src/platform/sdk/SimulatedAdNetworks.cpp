/*
 * Simulates three advert networks inside one engine system, each behind its own SDK interface. A
 * load waits in the shared timer list for the network's latency, and OnInput runs what is due, in
 * order; events and results for the game are handed to Post. A show uses up a loaded advert, puts
 * a test advert on screen through SdkOverlay and turns the way it ended into that network's own
 * events or result. The settings of each network, read from the build settings and replaceable
 * through Configure, decide whether loads find an advert and how shows turn out.
 */
#include "platform/sdk/SimulatedAdNetworks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/object/Time.h"
#include "platform/sdk/AdUnitNetwork.h"
#include "platform/sdk/MediationNetwork.h"
#include "platform/sdk/PlacementNetwork.h"
#include "platform/sdk/SdkOverlay.h"

namespace {

using Network = SimulatedAdNetworks::Network;
using Interstitial = SimulatedAdSettings::Interstitial;
using Rewarded = SimulatedAdSettings::Rewarded;

constexpr const char* kAdvertText = "Test advertisement";

// The enum's value is the index into settings_ and into the prefix table of FromBuildSettings, so
// the order of the networks must agree in all of them.
int Index(Network n) { return int(n); }

// Shows a test advert of the network and reports how the overlay ended.
void ShowTestAdvert(Network network, bool rewarded, std::function<void(OverlayResult)> onDone) {
  OverlayRequest r;
  r.kind = rewarded ? OverlayKind::TestRewarded : OverlayKind::TestInterstitial;
  r.title = SimulatedAdNetworks::Name(network);
  r.text = kAdvertText;
  // Both times are filled in for either kind; the overlay counts down only the one that belongs to
  // its kind.
  r.closeDelaySeconds = SimulatedAdNetworks::kInterstitialCloseDelaySeconds;
  r.lengthSeconds = SimulatedAdNetworks::kRewardedLengthSeconds;
  SdkOverlay::Get().Show(r, std::move(onDone));
}

// ---------------------------------------------------------------- MediationNetwork

class SimMediation : public MediationNetwork {
 public:
  explicit SimMediation(SimulatedAdNetworks& nets) : nets_(nets) {}
  // Read afresh at each decision rather than copied, so a Configure made between a load and the
  // end of a show still counts.
  const SimulatedAdSettings& S() const { return nets_.settings(Network::MediationNetwork); }

  // Called once for each advert unit. The interstitial unit is only marked active and loads when
  // asked, while the rewarded unit starts loading at once; a second call for it changes nothing.
  void init(const std::string& appKey, AdUnit unit) override {
    if (appKey.empty()) LogWarning("MediationNetwork: init without an application key");
    if (unit == AdUnit::Interstitial) {
      interstitialUnit_ = true;
      return;
    }
    if (rewardedUnit_) return;
    rewardedUnit_ = true;
    LoadRewarded();
  }
  void shouldTrackNetworkState(bool track) override { tracking_ = track; }
  void onApplicationPause(bool paused) override { paused_ = paused; }

  bool isInterstitialReady() const override { return interstitialReady_; }
  // Ignored, with no event, before the interstitial unit is initialised, while a load runs and
  // while an advert is ready.
  void loadInterstitial() override {
    if (!interstitialUnit_ || interstitialLoading_ || interstitialReady_) return;
    interstitialLoading_ = true;
    const int generation = ++interstitialGeneration_;
    nets_.After(S().latencySeconds, [this, generation] {
      if (generation != interstitialGeneration_) return;
      interstitialLoading_ = false;
      // The setting is looked at when the latency is over, not when the load began. Only None
      // fails here: with Fail the load succeeds and the failure comes from showInterstitial.
      if (S().interstitial == Interstitial::None) {
        onInterstitialAdLoadFailedEvent.Invoke({509, "No fill"});
        return;
      }
      interstitialReady_ = true;
      onInterstitialAdReadyEvent.Invoke();
    });
  }
  void showInterstitial() override {
    if (!interstitialReady_) {
      nets_.Post([this] { onInterstitialAdShowFailedEvent.Invoke({509, "No interstitial ready to show"}); });
      return;
    }
    // The advert is spent before the outcome is known. After a failed show, as after a closed one,
    // the game must call loadInterstitial again, because nothing reloads it here.
    interstitialReady_ = false;
    if (S().interstitial == Interstitial::Fail) {
      nets_.Post([this] { onInterstitialAdShowFailedEvent.Invoke({520, "The interstitial could not be shown"}); });
      return;
    }
    // The overlay's result is ignored, since an interstitial reports the same closing however it
    // was left. The overlay never calls back from inside Show, so the opened events below are
    // posted ahead of the closed one.
    ShowTestAdvert(Network::MediationNetwork, false,
                   [this](OverlayResult) { nets_.Post([this] { onInterstitialAdClosedEvent.Invoke(); }); });
    nets_.Post([this] {
      onInterstitialAdOpenedEvent.Invoke();
      onInterstitialAdShowSucceededEvent.Invoke();
    });
  }

  bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
  // Each path that uses up a video first reports it as unavailable and later starts a new load, so
  // the game never asks for one itself. When nothing is available the call only posts a failure.
  void showRewardedVideo() override {
    if (!rewardedAvailable_) {
      nets_.Post([this] { onRewardedVideoAdShowFailedEvent.Invoke({509, "No rewarded video available"}); });
      return;
    }
    SetAvailable(false);
    if (S().rewarded == Rewarded::Fail) {
      nets_.Post([this] { onRewardedVideoAdShowFailedEvent.Invoke({520, "The rewarded video could not be shown"}); });
      // The failed video is used up too; the new load brings availability back after the latency,
      // and the next show fails again while the setting stays Fail.
      LoadRewarded();
      return;
    }
    ShowTestAdvert(Network::MediationNetwork, true, [this](OverlayResult result) {
      // A reward needs both a countdown that ran out and the Watch setting. With Skip configured,
      // a video watched to its end still gives the ended and closed events, but no reward between
      // them.
      const bool earned = result == OverlayResult::Watched && S().rewarded == Rewarded::Watch;
      nets_.Post([this, earned] {
        onRewardedVideoAdEndedEvent.Invoke();
        if (earned) onRewardedVideoAdRewardedEvent.Invoke({"DefaultRewardedVideo", "Virtual Item", 1});
        onRewardedVideoAdClosedEvent.Invoke();
      });
      LoadRewarded();
    });
    nets_.Post([this] {
      onRewardedVideoAdOpenedEvent.Invoke();
      onRewardedVideoAdStartedEvent.Invoke();
    });
  }

  void validateIntegration() override {
    Log("MediationNetwork: integration check: simulated network, interstitial unit " +
        std::string(interstitialUnit_ ? "active" : "not initialised") + ", rewarded-video unit " +
        std::string(rewardedUnit_ ? "active" : "not initialised") + ", network-state tracking " +
        std::string(tracking_ ? "on" : "off"));
  }

  // The settings changed: the rewarded video, which the SDK loads by itself, follows them now.
  void SettingsChanged() {
    if (!rewardedUnit_) return;
    if (S().rewarded == Rewarded::None) {
      // Makes a load under way worthless. If it was started as number 3, the counter is now 4, so
      // its callback sees a mismatch and returns; the next load becomes number 5. Without this the
      // old timer could end a newer load too early.
      ++rewardedGeneration_;
      rewardedLoading_ = false;
      SetAvailable(false);
    } else {
      // Does nothing when a video is available or loading, so a load already under way keeps the
      // latency it started with.
      LoadRewarded();
    }
  }

 private:
  void LoadRewarded() {
    if (rewardedLoading_ || rewardedAvailable_ || S().rewarded == Rewarded::None) return;
    rewardedLoading_ = true;
    const int generation = ++rewardedGeneration_;
    nets_.After(S().latencySeconds, [this, generation] {
      if (generation != rewardedGeneration_) return;
      rewardedLoading_ = false;
      if (S().rewarded != Rewarded::None) SetAvailable(true);
    });
  }
  // The one place that changes rewardedAvailable_, so the game gets one event per real change and
  // none for a repeat. The event carries the value captured here, not the one current at delivery,
  // so a quick change to true and back is reported as both.
  void SetAvailable(bool on) {
    if (rewardedAvailable_ == on) return;
    rewardedAvailable_ = on;
    nets_.Post([this, on] { onRewardedVideoAvailabilityChangedEvent.Invoke(on); });
  }

  SimulatedAdNetworks& nets_;
  bool interstitialUnit_ = false, rewardedUnit_ = false, tracking_ = false, paused_ = false;
  bool interstitialReady_ = false, interstitialLoading_ = false;
  bool rewardedAvailable_ = false, rewardedLoading_ = false;
  int interstitialGeneration_ = 0, rewardedGeneration_ = 0;
};

// ---------------------------------------------------------------- AdUnitNetwork

class SimAdUnitInterstitial : public AdUnitInterstitialAd, public std::enable_shared_from_this<SimAdUnitInterstitial> {
 public:
  // Must be owned by a shared_ptr, as CreateInterstitial does, because LoadAd and Show call
  // shared_from_this.
  explicit SimAdUnitInterstitial(SimulatedAdNetworks& nets) : nets_(nets) {}
  const SimulatedAdSettings& S() const { return nets_.settings(Network::AdUnitNetwork); }

  void LoadAd(const AdUnitRequest&) override {
    if (destroyed_ || loading_ || loaded_) return;
    loading_ = true;
    // The game may drop its advert during the latency. The weak pointer lets it go, and the timer
    // then finds nothing and does nothing; a shared one would keep the advert alive until the
    // timer ran.
    std::weak_ptr<SimAdUnitInterstitial> weak = shared_from_this();
    nets_.After(S().latencySeconds, [weak] {
      auto self = weak.lock();
      if (!self || self->destroyed_) return;
      // Cleared before any event goes out, so a handler of the failure may call LoadAd again
      // straight away.
      self->loading_ = false;
      // Here None and Fail both fail the load, unlike the mediation network, where Fail waits for
      // the show. Show does not look at the setting, so an advert loaded as Ready is still shown
      // if the setting changes afterwards.
      switch (self->S().interstitial) {
        case Interstitial::None:
          self->OnAdFailedToLoad.Invoke("No fill");
          return;
        case Interstitial::Fail:
          self->OnAdFailedToLoad.Invoke("Internal error");
          return;
        case Interstitial::Ready:
          break;
      }
      self->loaded_ = true;
      self->OnAdLoaded.Invoke();
    });
  }
  bool IsLoaded() const override { return loaded_ && !destroyed_; }
  void Show() override {
    if (!IsLoaded()) {
      Log("AdUnitNetwork: the interstitial is not loaded; nothing shown");
      return;
    }
    loaded_ = false;
    std::weak_ptr<SimAdUnitInterstitial> weak = shared_from_this();
    auto deliver = [this, weak](std::function<void()> fn) {
      nets_.Post([weak, fn = std::move(fn)] {
        // Tested at delivery rather than when the event is queued, so events already waiting when
        // Destroy is called are dropped.
        auto self = weak.lock();
        if (self && !self->destroyed_) fn();
      });
    };
    ShowTestAdvert(Network::AdUnitNetwork, false,
                   [this, deliver](OverlayResult) { deliver([this] { OnAdClosed.Invoke(); }); });
    deliver([this] { OnAdOpening.Invoke(); });
  }
  // Final: nothing sets destroyed_ back, and LoadAd, IsLoaded and the queued events all test it.
  // It does not take down an overlay that is already on screen.
  void Destroy() override {
    destroyed_ = true;
    loaded_ = false;
  }

 private:
  SimulatedAdNetworks& nets_;
  bool loading_ = false, loaded_ = false, destroyed_ = false;
};

class SimAdUnitRewarded : public AdUnitRewardBasedVideo {
 public:
  // The one rewarded video is a member of SimAdUnit and not handed out for the game to own, so its
  // callbacks capture this directly instead of a weak pointer.
  explicit SimAdUnitRewarded(SimulatedAdNetworks& nets) : nets_(nets) {}
  const SimulatedAdSettings& S() const { return nets_.settings(Network::AdUnitNetwork); }

  // The unit id is checked for being empty and otherwise has no effect. A call while a video is
  // loading or loaded is ignored without an event.
  void LoadAd(const AdUnitRequest&, const std::string& adUnitId) override {
    if (adUnitId.empty()) LogWarning("AdUnitNetwork: rewarded-video load without a unit id");
    if (loading_ || loaded_) return;
    loading_ = true;
    nets_.After(S().latencySeconds, [this] {
      loading_ = false;
      // Only None fails the load. With Fail the video loads and IsLoaded is true; the failure
      // appears in Show.
      if (S().rewarded == Rewarded::None) {
        OnAdFailedToLoad.Invoke("No fill");
        return;
      }
      loaded_ = true;
      OnAdLoaded.Invoke();
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) {
      Log("AdUnitNetwork: no rewarded video is loaded; nothing shown");
      return;
    }
    loaded_ = false;
    // A failed start is only logged, with no event. The video is spent, so IsLoaded is false until
    // the game loads another.
    if (S().rewarded == Rewarded::Fail) {
      Log("AdUnitNetwork: the rewarded video could not be started");
      return;
    }
    ShowTestAdvert(Network::AdUnitNetwork, true, [this](OverlayResult result) {
      // The closed event comes for any ending, with the reward just before it when it was earned.
      // No new load starts here: unlike the mediation network, this one leaves that to the game.
      const bool earned = result == OverlayResult::Watched && S().rewarded == Rewarded::Watch;
      nets_.Post([this, earned] {
        if (earned) OnAdRewarded.Invoke({"coins", 1});
        OnAdClosed.Invoke();
      });
    });
    nets_.Post([this] {
      OnAdOpening.Invoke();
      OnAdStarted.Invoke();
    });
  }

 private:
  SimulatedAdNetworks& nets_;
  bool loading_ = false, loaded_ = false;
};

class SimAdUnit : public AdUnitNetwork {
 public:
  explicit SimAdUnit(SimulatedAdNetworks& nets) : nets_(nets), rewarded_(nets) {}
  void Initialize(const std::string& appId) override {
    if (appId.empty()) LogWarning("AdUnitNetwork: initialised without an identifier");
    initialised_ = true;
  }
  AdUnitRewardBasedVideo& RewardBasedVideo() override { return rewarded_; }
  std::shared_ptr<AdUnitInterstitialAd> CreateInterstitial(const std::string& adUnitId) override {
    if (adUnitId.empty()) LogWarning("AdUnitNetwork: interstitial made without a unit id");
    // Each call makes a separate advert with its own flags and events, so several can be loaded
    // side by side; the rewarded video is shared by all callers.
    return std::make_shared<SimAdUnitInterstitial>(nets_);
  }

 private:
  SimulatedAdNetworks& nets_;
  SimAdUnitRewarded rewarded_;
  bool initialised_ = false;
};

// ---------------------------------------------------------------- PlacementNetwork

class SimPlacement : public PlacementNetwork {
 public:
  explicit SimPlacement(SimulatedAdNetworks& nets) : nets_(nets) {}
  const SimulatedAdSettings& S() const { return nets_.settings(Network::PlacementNetwork); }

  bool isSupported() const override { return true; }
  // Starts both loads, one for the default placement and one for the named ones. A second call
  // only repeats the warning if its id is empty.
  void Initialize(const std::string& gameId) override {
    if (gameId.empty()) LogWarning("PlacementNetwork: initialised without a game id");
    if (initialised_) return;
    initialised_ = true;
    Load(interstitial_);
    Load(rewarded_);
  }
  bool IsReady() const override { return interstitial_.ready; }
  // The default placement uses the interstitial slot. There are two ways to fail: with nothing
  // ready the slot is left alone, as a load may be under way, while a ready advert under the Fail
  // setting is used up and loaded again.
  void Show(ResultCallback onResult) override {
    if (!interstitial_.ready || S().interstitial == Interstitial::Fail) {
      Report(std::move(onResult), PlacementShowResult::Failed);
      if (interstitial_.ready) {
        interstitial_.ready = false;
        Load(interstitial_);
      }
      return;
    }
    interstitial_.ready = false;
    // Any ending counts as Finished for this placement. The lambda is mutable so that it can move
    // the callback out, which is enough because the overlay calls it once.
    ShowTestAdvert(Network::PlacementNetwork, false, [this, onResult = std::move(onResult)](OverlayResult) mutable {
      Report(std::move(onResult), PlacementShowResult::Finished);
      Load(interstitial_);
    });
  }
  // The name does not pick a slot: whatever it is, even empty, the show uses the rewarded one.
  void Show(const std::string& placementId, ResultCallback onResult) override {
    if (placementId.empty()) LogWarning("PlacementNetwork: show without a placement name");
    if (!rewarded_.ready || S().rewarded == Rewarded::Fail) {
      Report(std::move(onResult), PlacementShowResult::Failed);
      if (rewarded_.ready) {
        rewarded_.ready = false;
        Load(rewarded_);
      }
      return;
    }
    rewarded_.ready = false;
    ShowTestAdvert(
        Network::PlacementNetwork, true, [this, onResult = std::move(onResult)](OverlayResult result) mutable {
          // Finished needs a full countdown and the Watch setting; everything else that was shown
          // gives Skipped. Failed is kept for shows that put nothing on screen.
          const bool finished = result == OverlayResult::Watched && S().rewarded == Rewarded::Watch;
          Report(std::move(onResult), finished ? PlacementShowResult::Finished : PlacementShowResult::Skipped);
          Load(rewarded_);
        });
  }

  // Before Initialize there is nothing to follow, since its own loads read the settings current at
  // that time.
  void SettingsChanged() {
    if (!initialised_) return;
    Follow(interstitial_, S().interstitial == Interstitial::None);
    Follow(rewarded_, S().rewarded == Rewarded::None);
  }

 private:
  // The state of one advert supply. The rewarded flag chooses which setting governs it, ready and
  // loading are never both true, and generation is the number of the latest load, by which an
  // outdated timer is recognised.
  struct Slot {
    bool rewarded = false;
    bool ready = false, loading = false;
    int generation = 0;
  };
  bool HasNone(const Slot& s) const {
    return s.rewarded ? S().rewarded == Rewarded::None : S().interstitial == Interstitial::None;
  }
  void Load(Slot& s) {
    if (s.ready || s.loading || HasNone(s)) return;
    s.loading = true;
    const int generation = ++s.generation;
    // The slot is captured by reference, which works because both slots are members of this object
    // and not elements of a container that could move them.
    nets_.After(S().latencySeconds, [this, &s, generation] {
      if (generation != s.generation) return;
      s.loading = false;
      s.ready = !HasNone(s);
    });
  }
  // With none the advert is withdrawn and the raised generation cancels a load under way.
  // Otherwise Load fills the slot if it is empty and leaves a ready or loading one as it is.
  void Follow(Slot& s, bool none) {
    if (none) {
      ++s.generation;
      s.loading = s.ready = false;
    } else {
      Load(s);
    }
  }
  // An empty callback is dropped here, since calling an empty std::function would throw. The
  // others go through Post, so the result does not arrive inside the show call.
  void Report(ResultCallback onResult, PlacementShowResult result) {
    if (!onResult) return;
    nets_.Post([onResult = std::move(onResult), result] { onResult(result); });
  }

  SimulatedAdNetworks& nets_;
  bool initialised_ = false;
  Slot interstitial_{false}, rewarded_{true};
};

}  // namespace

// ---------------------------------------------------------------- the system

struct SimulatedAdNetworks::Networks {
  explicit Networks(SimulatedAdNetworks& nets) : mediation(nets), adUnit(nets), placement(nets) {}
  SimMediation mediation;
  SimAdUnit adUnit;
  SimPlacement placement;
};

SimulatedAdNetworks::SimulatedAdNetworks() {
  // The networks keep a reference to this system and read settings_ through it, so the settings
  // are filled in before the networks are made.
  for (Network n : {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork})
    settings_[Index(n)] = FromBuildSettings(n);
  networks_ = std::make_unique<Networks>(*this);
}

// Defined here, where Networks is a complete type; the unique_ptr could not delete it where the
// type is only declared.
SimulatedAdNetworks::~SimulatedAdNetworks() = default;

SimulatedAdNetworks& SimulatedAdNetworks::Get() { return Engine::Current().System<SimulatedAdNetworks>(); }

// These three definitions tie the SDK interfaces to the simulation: a game that asks an interface
// for its agent gets the engine's simulated network.
MediationNetwork& MediationNetwork::Agent() { return SimulatedAdNetworks::Get().mediation(); }
AdUnitNetwork& AdUnitNetwork::Agent() { return SimulatedAdNetworks::Get().adUnit(); }
PlacementNetwork& PlacementNetwork::Agent() { return SimulatedAdNetworks::Get().placement(); }

const char* SimulatedAdNetworks::Name(Network network) {
  switch (network) {
    case Network::MediationNetwork:
      return "MediationNetwork";
    case Network::AdUnitNetwork:
      return "AdUnitNetwork";
    case Network::PlacementNetwork:
      return "PlacementNetwork";
  }
  return "";
}

// The reverse of Name: the match is exact, including case, and an unknown name gives nothing.
std::optional<SimulatedAdNetworks::Network> SimulatedAdNetworks::FromName(std::string_view name) {
  for (Network n : {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork})
    if (name == Name(n)) return n;
  return std::nullopt;
}

SimulatedAdSettings SimulatedAdNetworks::FromBuildSettings(Network network) {
  static const char* const kPrefix[] = {"ad_mediation_", "ad_adunit_", "ad_placement_"};
  // The prefix and a suffix form the key, so the AdUnitNetwork's interstitial word is read from
  // "ad_adunit_interstitial".
  const std::string prefix = kPrefix[Index(network)];
  SimulatedAdSettings s;
  // The table only lets valid words through, so these always parse.
  s.interstitial = SimulatedAdSettings::InterstitialFromText(BuildSettings::GetString(prefix + "interstitial"))
                       .value_or(Interstitial::Ready);
  std::string rewarded = BuildSettings::GetString(prefix + "rewarded");
  // The word "default" defers to the outcome shared by the networks. It is resolved here because
  // RewardedFromText does not know it.
  if (rewarded == "default") rewarded = BuildSettings::GetString("ad_outcome");
  s.rewarded = SimulatedAdSettings::RewardedFromText(rewarded).value_or(Rewarded::Watch);
  float latency = BuildSettings::GetFloat(prefix + "latency_s");
  // A negative latency means the shared one: -1 reads "ad_ready_latency_s", while 0 is kept and
  // makes loads due at once.
  s.latencySeconds = latency < 0 ? BuildSettings::GetFloat("ad_ready_latency_s") : latency;
  return s;
}

const SimulatedAdSettings& SimulatedAdNetworks::settings(Network network) const { return settings_[Index(network)]; }

// The new settings are stored before the networks are told, because SettingsChanged reads them
// back through settings(). The AdUnitNetwork needs no call: it loads only when the game asks, and
// reads the settings then.
void SimulatedAdNetworks::Configure(Network network, const SimulatedAdSettings& settings) {
  SimulatedAdSettings s = settings;
  if (!std::isfinite(s.latencySeconds) || s.latencySeconds < 0) s.latencySeconds = 0;
  settings_[Index(network)] = s;
  Log(std::string("Simulated ") + Name(network) + ": interstitial " + SimulatedAdSettings::Name(s.interstitial) +
      ", rewarded " + SimulatedAdSettings::Name(s.rewarded) + ", latency " + std::to_string(s.latencySeconds) + " s");
  if (network == Network::MediationNetwork) networks_->mediation.SettingsChanged();
  if (network == Network::PlacementNetwork) networks_->placement.SettingsChanged();
}

MediationNetwork& SimulatedAdNetworks::mediation() { return networks_->mediation; }
AdUnitNetwork& SimulatedAdNetworks::adUnit() { return networks_->adUnit; }
PlacementNetwork& SimulatedAdNetworks::placement() { return networks_->placement; }

// Runs fn from OnInput once the real time has passed, also while the game is paused. A delay that
// is negative or not finite counts as 0, since a NaN due time would never compare as reached. The
// running number keeps calls with the same due time in the order they were made.
void SimulatedAdNetworks::After(double seconds, std::function<void()> fn) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  timers_.push_back({Time::unscaledTimeAsDouble() + seconds, nextOrder_++, std::move(fn)});
}

void SimulatedAdNetworks::OnInput() {
  if (timers_.empty()) return;
  // Only what was waiting when the frame began: an event handler that calls a network
  // hears back in a later frame.
  const double now = Time::unscaledTimeAsDouble() + 1e-9;
  const long long before = nextOrder_;
  std::vector<Timer> due;
  auto keep = std::stable_partition(timers_.begin(), timers_.end(),
                                    [&](const Timer& t) { return !(t.due <= now && t.order < before); });
  // The due timers leave the list before any of them runs, because their functions may call After,
  // which appends to timers_ and could move its elements during a loop over it.
  std::move(keep, timers_.end(), std::back_inserter(due));
  timers_.erase(keep, timers_.end());
  // Earliest due time first, then the order of the calls. With A due at 10.2 as number 5, and B
  // and C due at 10.1 as numbers 6 and 7, they run as B, C, A.
  std::sort(due.begin(), due.end(),
            [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Timer& t : due) t.fn();
}

// ---------------------------------------------------------------- settings words

const char* SimulatedAdSettings::Name(Interstitial v) {
  switch (v) {
    case Interstitial::Ready:
      return "ready";
    case Interstitial::None:
      return "none";
    case Interstitial::Fail:
      return "fail";
  }
  return "";
}

const char* SimulatedAdSettings::Name(Rewarded v) {
  switch (v) {
    case Rewarded::Watch:
      return "watch";
    case Rewarded::Skip:
      return "skip";
    case Rewarded::Fail:
      return "fail";
    case Rewarded::None:
      return "none";
  }
  return "";
}

// Takes exactly the words that Name gives out. Anything else yields nothing, and the caller picks
// the fallback.
std::optional<SimulatedAdSettings::Interstitial> SimulatedAdSettings::InterstitialFromText(std::string_view t) {
  if (t == "ready") return Interstitial::Ready;
  if (t == "none") return Interstitial::None;
  if (t == "fail") return Interstitial::Fail;
  return std::nullopt;
}

// Accepts a second form of three words, but Name gives back the short one: "watched" is read as
// Watch and written as "watch".
std::optional<SimulatedAdSettings::Rewarded> SimulatedAdSettings::RewardedFromText(std::string_view t) {
  if (t == "watch" || t == "watched") return Rewarded::Watch;
  if (t == "skip" || t == "skipped") return Rewarded::Skip;
  if (t == "fail" || t == "failed") return Rewarded::Fail;
  if (t == "none") return Rewarded::None;
  return std::nullopt;
}
