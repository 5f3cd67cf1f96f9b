#pragma once
// The framework's adapter over the three ad networks (MediationNetwork, AdUnitNetwork,
// PlacementNetwork), an object of the boot scene kept for the whole run. AdManager's
// scheduler asks it to preload and show interstitials and rewarded videos starting with a
// chosen network. This build carries the calls the scheduler makes and the flags it sets;
// with no network behind them, nothing loads or shows.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class AdController : public Behaviour {
 public:
  bool IsRewardVideoRequested = false;         // a rewarded video of any network is showing
  bool IsEnablePlacementInterstitial = false;  // PlacementNetwork may serve interstitials (set by AdManager)
  bool IsEnablePlacementReward = false;        // PlacementNetwork may serve rewarded videos (set by AdManager)

  static inline Ref<AdController> instance;

  void Awake() override;
  void Fields(FieldTable& t) override;

  // ---- preloading
  void RequestAdUnitInterstitial();
  void RequestAdUnitRewardedVideo();
  void LoadMediationInterstitial();

  // ---- showing, starting with the named network
  void ShowMediationInterstitial();
  void ShowAdUnitInterstitial();
  void ShowPlacementInterstitial();
  void ShowMediationRewardedVideo();
  void ShowAdUnitRewardedVideo();
  void ShowPlacementRewardedVideo();
};
