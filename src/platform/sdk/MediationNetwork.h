#pragma once
// The MediationNetwork SDK as the game sees it: an interstitial it loads on request and
// rewarded videos it loads by itself once initialised, with their events. The engine's
// simulated network serves it (SimulatedAdNetworks); a real binding would implement the
// same interface. Events arrive on the main thread, between frames, never inside a call.
#include <string>

#include "platform/sdk/SdkEvent.h"

class MediationNetwork {
 public:
  enum class AdUnit { RewardedVideo, Interstitial };
  struct Error {
    int code = 0;
    std::string description;
  };
  struct Placement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
  };

  virtual ~MediationNetwork() = default;

  // The engine's network.
  static MediationNetwork& Agent();

  virtual void init(const std::string& appKey, AdUnit unit) = 0;
  virtual void shouldTrackNetworkState(bool track) = 0;
  virtual void onApplicationPause(bool paused) = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void loadInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;
  // Logs what the integration lacks (a diagnostic).
  virtual void validateIntegration() = 0;

  SdkEvent<> onInterstitialAdReadyEvent;
  SdkEvent<Error> onInterstitialAdLoadFailedEvent;
  SdkEvent<> onInterstitialAdShowSucceededEvent;
  SdkEvent<Error> onInterstitialAdShowFailedEvent;
  SdkEvent<> onInterstitialAdClickedEvent;
  SdkEvent<> onInterstitialAdOpenedEvent;
  SdkEvent<> onInterstitialAdClosedEvent;
  SdkEvent<> onRewardedVideoAdOpenedEvent;
  SdkEvent<> onRewardedVideoAdClosedEvent;
  SdkEvent<bool> onRewardedVideoAvailabilityChangedEvent;
  SdkEvent<> onRewardedVideoAdStartedEvent;
  SdkEvent<> onRewardedVideoAdEndedEvent;
  SdkEvent<Placement> onRewardedVideoAdRewardedEvent;
  SdkEvent<Error> onRewardedVideoAdShowFailedEvent;
};
