#pragma once
// The AdUnitNetwork SDK as the game sees it: one initialisation, one shared rewarded-video
// object, and interstitial objects made per unit id, each used for one show. The engine's
// simulated network serves it (SimulatedAdNetworks); a real binding would implement the
// same interface. Events arrive on the main thread, between frames, never inside a call.
#include <memory>
#include <string>

#include "platform/sdk/AdUnitInterstitialAd.h"
#include "platform/sdk/AdUnitRewardBasedVideo.h"

class AdUnitNetwork {
 public:
  virtual ~AdUnitNetwork() = default;

  // The engine's network.
  static AdUnitNetwork& Agent();

  virtual void Initialize(const std::string& appId) = 0;
  // The SDK's single rewarded-video object; lives as long as the network.
  virtual AdUnitRewardBasedVideo& RewardBasedVideo() = 0;
  // A new interstitial for the unit; it loads nothing until asked.
  virtual std::shared_ptr<AdUnitInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};
