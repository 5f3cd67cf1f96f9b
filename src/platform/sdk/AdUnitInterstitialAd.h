#pragma once
// An AdUnitNetwork interstitial: loaded once, shown once, then destroyed by its owner.
// After Destroy it reports nothing more.
#include <string>

#include "platform/sdk/AdUnitRequest.h"
#include "platform/sdk/SdkEvent.h"

class AdUnitInterstitialAd {
 public:
  virtual ~AdUnitInterstitialAd() = default;

  virtual void LoadAd(const AdUnitRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  SdkEvent<> OnAdLoaded;
  SdkEvent<std::string> OnAdFailedToLoad;  // the SDK's message
  SdkEvent<> OnAdOpening;
  SdkEvent<> OnAdClosed;
  SdkEvent<> OnAdLeavingApplication;
};
