#pragma once
// The boot scene with the ad adapter over the simulated networks, at a first start (the
// welcome gift page stays open, so no page of the menu runs the scheduler meanwhile).
// Every network starts with nothing to show; a test gives the ones it needs adverts.
#include <optional>
#include <string>
#include <vector>

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimulatedAdNetworks.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

class AdsWorld {
 public:
  using Network = SimulatedAdNetworks::Network;
  using Interstitial = SimulatedAdSettings::Interstitial;
  using Rewarded = SimulatedAdSettings::Rewarded;
  static constexpr float kLatency = 0.5f;  // seconds of every load in these tests
  static constexpr int kCoins = 40;        // what a video pays when it is watched

  AdsWorld() {
    for (Network n : {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork})
      Set(n, Interstitial::None, Rewarded::None);
    SceneManager::LoadScene(0);
    world.Frames(2);
    AdManager::instance->VideoRewardType = AdManager::RewardType::Coins;
    AdManager::instance->VideoRewardCoins = kCoins;
  }

  void Set(Network n, Interstitial i, Rewarded r) { SimulatedAdNetworks::Get().Configure(n, {i, r, kLatency}); }
  AdController& ads() { return *AdController::instance; }
  void Seconds(double s) { world.Seconds(s); }
  // Long enough for any load (and the answers after it) to come in.
  void AfterLoads() { world.Seconds(kLatency + 0.2); }
  // A rewarded test advert's whole countdown and the events after it.
  void WatchToTheEnd() { world.Seconds(SimulatedAdNetworks::kRewardedLengthSeconds + 0.3); }

  // The network whose test advert shows now, or "" when none shows.
  std::string Showing() const {
    SdkOverlay* o = SdkOverlay::Find();
    auto v = o ? o->current() : std::nullopt;
    return v ? v->title : "";
  }
  std::optional<OverlayKind> ShowingKind() const {
    SdkOverlay* o = SdkOverlay::Find();
    auto v = o ? o->current() : std::nullopt;
    return v ? std::optional<OverlayKind>(v->kind) : std::nullopt;
  }
  // Ends the advert on screen as the player's skip or close does, and lets its events in.
  void Dismiss() {
    if (SdkOverlay* o = SdkOverlay::Find()) o->Dismiss();
    world.Frames(2);
  }
  int Coins() const { return PrefStore::GetInt(PrefKeys::totalmoney, 0); }
  bool Toasted(const std::string& text) const {
    for (auto& n : Application::notices())
      if (n.text == text) return true;
    return false;
  }
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (auto& l : world.log)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  GameTestWorld world;
};
