#pragma once
// The AdUnitNetwork rewarded video: one object for the whole run that loads one video at
// a time; a shown video is used up and the next one has to be loaded. A show that fails
// reports nothing: the video just never opens.
#include <string>

#include "platform/sdk/AdUnitRequest.h"
#include "platform/sdk/SdkEvent.h"

class AdUnitRewardBasedVideo {
 public:
  struct Reward {
    std::string type;
    double amount = 0;
  };

  virtual ~AdUnitRewardBasedVideo() = default;

  virtual void LoadAd(const AdUnitRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  SdkEvent<> OnAdLoaded;
  SdkEvent<std::string> OnAdFailedToLoad;  // the SDK's message
  SdkEvent<> OnAdOpening;
  SdkEvent<> OnAdStarted;
  SdkEvent<Reward> OnAdRewarded;
  SdkEvent<> OnAdClosed;
  SdkEvent<> OnAdLeavingApplication;
};
