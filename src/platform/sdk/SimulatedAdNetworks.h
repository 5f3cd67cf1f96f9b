#pragma once
// The engine's three simulated ad networks (MediationNetwork, AdUnitNetwork,
// PlacementNetwork) and their settings. Each network answers a load after its latency with
// an advert or without one, as its settings say, and shows its adverts as the test-advert
// overlays (SdkOverlay): the network's name, "Test advertisement", and the overlay's
// close or skip control.
//
// Time: real (unscaled) seconds, so loads go on while the game is paused.
// Events: queued and delivered on the main thread at the start of a frame (after the
// overlays have read the input), never inside the game's call into a network.
// Settings: read from BuildSettings when the engine first uses the networks; Configure
// changes them for the rest of the run. A change applies to the next load and the next
// show; the networks that load by themselves (MediationNetwork's rewarded videos,
// PlacementNetwork) drop or load their advert at once.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/sdk/SimulatedAdSettings.h"

class MediationNetwork;
class AdUnitNetwork;
class PlacementNetwork;

class SimulatedAdNetworks : public EngineSystem {
 public:
  enum class Network { MediationNetwork, AdUnitNetwork, PlacementNetwork };
  static constexpr float kInterstitialCloseDelaySeconds = 3;  // until the test advert's close shows
  static constexpr float kRewardedLengthSeconds = 5;          // the rewarded test advert's countdown

  SimulatedAdNetworks();
  ~SimulatedAdNetworks() override;

  // The engine's networks, created on first use.
  static SimulatedAdNetworks& Get();

  static const char* Name(Network network);
  // "MediationNetwork", "AdUnitNetwork", "PlacementNetwork"; nothing for any other text.
  static std::optional<Network> FromName(std::string_view name);
  // The settings the build gives a network: "ad_<mediation|adunit|placement>_interstitial",
  // "..._rewarded" and "..._latency_s", the last two following "ad_outcome" and
  // "ad_ready_latency_s" while they are "default" and -1.
  static SimulatedAdSettings FromBuildSettings(Network network);

  const SimulatedAdSettings& settings(Network network) const;
  void Configure(Network network, const SimulatedAdSettings& settings);

  MediationNetwork& mediation();
  AdUnitNetwork& adUnit();
  PlacementNetwork& placement();

  // ---- used by the simulated networks
  // Runs `fn` at the start of the first frame at least `seconds` real seconds from now.
  void After(double seconds, std::function<void()> fn);
  // Runs `fn` at the start of the next frame (an event reaching the game).
  void Post(std::function<void()> fn) { After(0, std::move(fn)); }

  void OnInput() override;

 private:
  struct Timer {
    double due = 0;
    long long order = 0;
    std::function<void()> fn;
  };
  SimulatedAdSettings settings_[3];
  std::vector<Timer> timers_;
  long long nextOrder_ = 0;
  struct Networks;
  std::unique_ptr<Networks> networks_;
};
