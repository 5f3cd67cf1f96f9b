#pragma once
// The framework's adapter over the three ad networks (MediationNetwork, AdUnitNetwork,
// PlacementNetwork), an object of the boot scene kept for the whole run. AdManager's
// scheduler asks it to preload and show interstitials and rewarded videos starting with a
// chosen network; when that network has nothing ready it falls back to the others in a
// fixed order. Each rewarded video ends in one result for AdManager::VideoWatchedSuccessfully.
//
// Events and results of the networks arrive on the main thread, between frames.
// One rewarded video at a time: IsRewardVideoRequested is set while one shows.
#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/sdk/AdUnitNetwork.h"
#include "platform/sdk/MediationNetwork.h"
#include "platform/sdk/PlacementNetwork.h"

namespace glimmerfold {

class AdController : public Behaviour {
 public:
  std::shared_ptr<AdUnitInterstitialAd> AdUnitInterstitial;  // none after it closed or failed to load
  AdUnitRewardBasedVideo* AdUnitRewardedVideo = nullptr;     // the network's single object, set at start
  std::string AdUnitInterstitialId;             // build setting "adunit_interstitial_id" (also the initialisation id)
  std::string AdUnitRewardedId;                 // build setting "adunit_rewarded_id"
  std::string PlacementGameId;                  // build setting "placement_game_id"
  std::string MediationAppKey;                  // build setting "mediation_app_key"
  std::string PlacementRewardedId;              // build setting "placement_rewarded_id"
  bool IsPlacementVideoRequested = false;       // a PlacementNetwork rewarded video is showing
  bool IsPlacementAdRequested = false;          // a PlacementNetwork interstitial is showing
  bool IsRequestedAdUnitRewardedVideo = false;  // an AdUnitNetwork rewarded load is outstanding or loaded
  bool IsRewardVideoRequested = false;          // a rewarded video of any network is showing
  bool IsVideoRewarded = false;                 // the showing rewarded video has earned its reward
  bool IsEnablePlacementInterstitial = false;   // PlacementNetwork may serve interstitials (set by AdManager)
  bool IsEnablePlacementReward = false;         // PlacementNetwork may serve rewarded videos (set by AdManager)
  int RequestCount = 0;  // automatic AdUnitNetwork rewarded reloads since the last completed video (0 or 1)

  // Real seconds a shown MediationNetwork or AdUnitNetwork video has to open before it
  // counts as never started (the game may be paused meanwhile).
  static constexpr float kVideoStartTimeoutSeconds = 10;

  static inline Ref<AdController> instance;

  // The ids and keys come from the build settings.
  AdController();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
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

  bool IsMediationInterstitialAvailable() const;
  bool IsMediationRewardedVideoAvailable() const;
  // The default AdUnitNetwork request: no targeting.
  AdUnitRequest CreateAdRequest() const;
  // Asks MediationNetwork to check its integration (a diagnostic).
  void ValidateIntegration();

  // ---- AdUnitNetwork events
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const AdUnitRewardBasedVideo::Reward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  // ---- MediationNetwork events
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const MediationNetwork::Error& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const MediationNetwork::Error& error);
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(const MediationNetwork::Placement& placement);
  void RewardedVideoAdShowFailedEvent(const MediationNetwork::Error& error);

  // ---- PlacementNetwork results
  void AdCallbackhandler(PlacementShowResult result);       // interstitial
  void VideoAdCallbackhandler(PlacementShowResult result);  // rewarded video

 private:
  // Ends a rewarded video that failed to show: nothing shows any more, so the next one may
  // start, and whoever waits for this video hears that it earned nothing.
  void ReleaseFailedRewardedVideo();
  enum class Starting { None, Mediation, AdUnit };
  // Shows the network's rewarded video and watches that it opens.
  void ShowMediationVideo();
  void ShowAdUnitVideo();
  Routine ReleaseIfNeverStarted(int generation);
  Starting starting_ = Starting::None;  // the shown video that has not opened yet
  int startGeneration_ = 0;
  bool AdUnitInterstitialLoaded() const;
  bool AdUnitRewardedLoaded() const;
};

}  // namespace glimmerfold
