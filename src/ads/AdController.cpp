/*
 * Answers AdManager's requests to load and show ads by calling the three networks' objects, and
 * turns their events back into flags and a rewarded or unrewarded result. Awake publishes the
 * instance; Start binds the handlers and initialises the networks, so AdUnitNetwork's rewarded
 * video can be loaded only after Start. A show request takes the first usable network and sets the
 * showing flag; the events that follow clear it, and ReportVideo carries the outcome to AdManager.
 * For MediationNetwork and AdUnitNetwork videos a timer stands in when no opening or failure event
 * comes.
 */
#include "ads/AdController.h"

#include "ads/AdManager.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

namespace {

const char* YesNo(bool b) { return b ? "true" : "false"; }

const char* ResultName(PlacementShowResult r) {
  switch (r) {
    case PlacementShowResult::Failed:
      return "Failed";
    case PlacementShowResult::Skipped:
      return "Skipped";
    case PlacementShowResult::Finished:
      return "Finished";
  }
  // Reached only by a value outside the three enumerators, so that a log line can still be built
  // from it.
  return "?";
}

// AdManager gives the result to the callback waiting for it, which is used up by that, or else to
// CallbacksController. Without an AdManager the result is dropped.
void ReportVideo(bool rewarded) {
  if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
}

void Toast(const std::string& msg) {
  if (AdManager::instance) AdManager::instance->ShowToast(msg);
}

// An SDK event handler that reaches the adapter through a handle: nothing runs once the
// adapter is gone.
template <class Method>
auto Via(Ref<AdController> self, Method method) {
  // Handle and member pointer are captured by value, so the handler does not depend on the
  // caller's variables. The generic argument pack lets one template fit events with different
  // signatures: none, a bool, a message or an Error.
  return [self, method](auto&&... args) {
    if (self) (self.get()->*method)(args...);
  };
}

}  // namespace

AdController::AdController()
    : AdUnitInterstitialId(BuildSettings::GetString("adunit_interstitial_id")),
      AdUnitRewardedId(BuildSettings::GetString("adunit_rewarded_id")),
      PlacementGameId(BuildSettings::GetString("placement_game_id")),
      MediationAppKey(BuildSettings::GetString("mediation_app_key")),
      PlacementRewardedId(BuildSettings::GetString("placement_rewarded_id")) {
  // Lists the entry points for calls by name, as AdManager's constructor does for its own. The
  // event handlers are not in it because they are bound through Via.
  GF_METHODS(RequestAdUnitInterstitial, RequestAdUnitRewardedVideo, LoadMediationInterstitial,
             ShowMediationInterstitial, ShowAdUnitInterstitial, ShowPlacementInterstitial, ShowMediationRewardedVideo,
             ShowAdUnitRewardedVideo, ShowPlacementRewardedVideo, ValidateIntegration);
}

void AdController::Awake() { instance = this; }

void AdController::Start() {
  IsRequestedAdUnitRewardedVideo = false;
  IsRewardVideoRequested = false;

  AdUnitNetwork& adUnit = AdUnitNetwork::Agent();
  adUnit.Initialize(AdUnitInterstitialId);

  // Until this pointer is set, RequestAdUnitRewardedVideo logs and returns without setting its
  // flag, so a request made too early does not block a later one.
  AdUnitRewardedVideo = &adUnit.RewardBasedVideo();
  AdUnitRewardBasedVideo& video = *AdUnitRewardedVideo;
  video.OnAdLoaded += Via(this, &AdController::HandleRewardBasedVideoLoaded);
  video.OnAdFailedToLoad += Via(this, &AdController::HandleRewardBasedVideoFailedToLoad);
  video.OnAdOpening += Via(this, &AdController::HandleRewardBasedVideoOpened);
  video.OnAdStarted += Via(this, &AdController::HandleRewardBasedVideoStarted);
  video.OnAdRewarded += Via(this, &AdController::HandleRewardBasedVideoRewarded);
  video.OnAdClosed += Via(this, &AdController::HandleRewardBasedVideoClosed);
  video.OnAdLeavingApplication += Via(this, &AdController::HandleRewardBasedVideoLeftApplication);

  MediationNetwork& m = MediationNetwork::Agent();
  // These handlers are added before the init calls further down, so an event that initialisation
  // sets off finds them in place.
  m.onInterstitialAdReadyEvent += Via(this, &AdController::InterstitialAdReadyEvent);
  m.onInterstitialAdLoadFailedEvent += Via(this, &AdController::InterstitialAdLoadFailedEvent);
  m.onInterstitialAdShowSucceededEvent += Via(this, &AdController::InterstitialAdShowSucceededEvent);
  m.onInterstitialAdShowFailedEvent += Via(this, &AdController::InterstitialAdShowFailedEvent);
  m.onInterstitialAdClickedEvent += Via(this, &AdController::InterstitialAdClickedEvent);
  m.onInterstitialAdOpenedEvent += Via(this, &AdController::InterstitialAdOpenedEvent);
  m.onInterstitialAdClosedEvent += Via(this, &AdController::InterstitialAdClosedEvent);
  m.onRewardedVideoAdOpenedEvent += Via(this, &AdController::RewardedVideoAdOpenedEvent);
  m.onRewardedVideoAdClosedEvent += Via(this, &AdController::RewardedVideoAdClosedEvent);
  m.onRewardedVideoAvailabilityChangedEvent += Via(this, &AdController::RewardedVideoAvailabilityChangedEvent);
  m.onRewardedVideoAdStartedEvent += Via(this, &AdController::RewardedVideoAdStartedEvent);
  m.onRewardedVideoAdEndedEvent += Via(this, &AdController::RewardedVideoAdEndedEvent);
  m.onRewardedVideoAdRewardedEvent += Via(this, &AdController::RewardedVideoAdRewardedEvent);
  m.onRewardedVideoAdShowFailedEvent += Via(this, &AdController::RewardedVideoAdShowFailedEvent);

  PlacementNetwork& placement = PlacementNetwork::Agent();
  if (placement.isSupported()) placement.Initialize(PlacementGameId);

  m.init(MediationAppKey, MediationNetwork::AdUnit::RewardedVideo);
  m.init(MediationAppKey, MediationNetwork::AdUnit::Interstitial);
  m.shouldTrackNetworkState(true);
}

// Only MediationNetwork is told about the pause; the other two networks get no call from here.
void AdController::OnApplicationPause(bool paused) {
  Log(std::string("------ OnApplicationPause isPaused=") + YesNo(paused));
  MediationNetwork::Agent().onApplicationPause(paused);
}

// ------------------------------------------------------------------ preloading

void AdController::RequestAdUnitInterstitial() {
  // The pointer itself is the guard: it is set while the ad loads, waits or shows, and only
  // HandleOnAdFailedToLoad and HandleOnAdClosed empty it. One interstitial object exists here at a
  // time.
  if (AdUnitInterstitial) {
    Log("------ AdUnitNetwork interstitial already requested or ready");
    return;
  }
  AdUnitInterstitial = AdUnitNetwork::Agent().CreateInterstitial(AdUnitInterstitialId);
  AdUnitInterstitial->OnAdLoaded += Via(this, &AdController::HandleOnAdLoaded);
  AdUnitInterstitial->OnAdFailedToLoad += Via(this, &AdController::HandleOnAdFailedToLoad);
  AdUnitInterstitial->OnAdOpening += Via(this, &AdController::HandleOnAdOpened);
  AdUnitInterstitial->OnAdClosed += Via(this, &AdController::HandleOnAdClosed);
  AdUnitInterstitial->OnAdLeavingApplication += Via(this, &AdController::HandleOnAdLeftApplication);
  // The load starts last, when all five handlers are attached, so neither success nor failure can
  // go unheard. An unheard failure would leave the pointer set and block every later request.
  AdUnitInterstitial->LoadAd(CreateAdRequest());
}

void AdController::RequestAdUnitRewardedVideo() {
  if (IsRequestedAdUnitRewardedVideo) {
    Log("------ AdUnitNetwork rewarded video already requested");
    return;
  }
  if (!AdUnitRewardedVideo) {
    Log("------ AdUnitNetwork not initialised yet; rewarded video not requested");
    return;
  }
  // Stays set while the video loads and once it is loaded, so repeated scheduler requests from
  // several pages cause one load. A failed load, a reward, a close or the start timeout clears it.
  IsRequestedAdUnitRewardedVideo = true;
  AdUnitRewardedVideo->LoadAd(CreateAdRequest(), AdUnitRewardedId);
}

void AdController::LoadMediationInterstitial() {
  const bool ready = IsMediationInterstitialAvailable();
  Log(std::string("------ MediationNetwork interstitial ready=") + YesNo(ready));
  // No outstanding load is remembered here; the network's own ready state decides whether to ask
  // again.
  if (!ready) MediationNetwork::Agent().loadInterstitial();
}

// ------------------------------------------------------------------ interstitials

void AdController::ShowMediationInterstitial() {
  // Readiness is asked at the moment of showing, in the order MediationNetwork, AdUnitNetwork,
  // PlacementNetwork. The last is tried only if AdManager has enabled it, which it does when its
  // rotation list holds code 3.
  if (IsMediationInterstitialAvailable()) {
    MediationNetwork::Agent().showInterstitial();
  } else if (AdUnitInterstitialLoaded()) {
    AdUnitInterstitial->Show();
  } else if (IsEnablePlacementInterstitial) {
    ShowPlacementInterstitial();
  } else {
    Log("------- Interstital ads not ready to display");
  }
}

void AdController::ShowAdUnitInterstitial() {
  if (AdUnitInterstitialLoaded()) {
    AdUnitInterstitial->Show();
  } else if (IsMediationInterstitialAvailable()) {
    // This cannot bounce back to AdUnitNetwork: MediationNetwork was just found ready, so the
    // called method takes its first branch.
    ShowMediationInterstitial();
  } else if (IsEnablePlacementInterstitial) {
    ShowPlacementInterstitial();
  }
}

void AdController::ShowPlacementInterstitial() {
  PlacementNetwork& placement = PlacementNetwork::Agent();
  // Returns without a word when a result is still due or the network is not ready. The move to
  // another network hangs on a Failed result in AdCallbackhandler, so after this return nothing is
  // shown.
  if (IsPlacementAdRequested || !placement.IsReady()) return;
  placement.Show(Via(this, &AdController::AdCallbackhandler));
  IsPlacementAdRequested = true;
}

// ------------------------------------------------------------------ rewarded videos

void AdController::ShowMediationRewardedVideo() {
  if (IsRewardVideoRequested) {
    Log("------ A rewarded video is showing already");
    return;
  }
  if (IsMediationRewardedVideoAvailable()) {
    // Set before the show call, as AdManager reads this flag to tell whether a waiting callback
    // still belongs to a video on screen.
    IsRewardVideoRequested = true;
    ShowMediationVideo();
  } else if (AdUnitRewardedLoaded()) {
    IsRewardVideoRequested = true;
    ShowAdUnitVideo();
  } else if (IsEnablePlacementReward) {
    // The flag is not set in this branch, because ShowPlacementRewardedVideo refuses to run while
    // it is set and sets it itself.
    ShowPlacementRewardedVideo();
  } else {
    // No video was started, so no result is reported. A callback held by AdManager stays there
    // until its next video request drops or replaces it.
    Toast("Video not ready to display");
  }
}

void AdController::ShowAdUnitRewardedVideo() {
  if (IsRewardVideoRequested) {
    Log("------ A rewarded video is showing already");
    return;
  }
  if (AdUnitRewardedLoaded()) {
    IsRewardVideoRequested = true;
    ShowAdUnitVideo();
  } else if (IsMediationRewardedVideoAvailable()) {
    IsRewardVideoRequested = true;
    ShowMediationVideo();
  } else if (IsEnablePlacementReward) {
    ShowPlacementRewardedVideo();
  } else {
    Toast("--------- Video not ready to display");
  }
}

void AdController::ShowPlacementRewardedVideo() {
  if (IsRewardVideoRequested) {
    Log("------ A rewarded video is showing already");
    return;
  }
  if (IsPlacementVideoRequested) return;
  // Readiness is not checked first, unlike for the interstitial; a Failed result is dealt with in
  // VideoAdCallbackhandler.
  PlacementNetwork::Agent().Show(PlacementRewardedId, Via(this, &AdController::VideoAdCallbackhandler));
  IsPlacementVideoRequested = true;
  IsRewardVideoRequested = true;
}

bool AdController::IsMediationInterstitialAvailable() const { return MediationNetwork::Agent().isInterstitialReady(); }

bool AdController::IsMediationRewardedVideoAvailable() const {
  return MediationNetwork::Agent().isRewardedVideoAvailable();
}

AdUnitRequest AdController::CreateAdRequest() const {
  Log("------ AdUnitNetwork request made (no targeting)");
  return AdUnitRequest{};
}

void AdController::ValidateIntegration() { MediationNetwork::Agent().validateIntegration(); }

// The object exists from the request on, so a set pointer alone does not mean that the ad can be
// shown.
bool AdController::AdUnitInterstitialLoaded() const { return AdUnitInterstitial && AdUnitInterstitial->IsLoaded(); }

bool AdController::AdUnitRewardedLoaded() const { return AdUnitRewardedVideo && AdUnitRewardedVideo->IsLoaded(); }

// The flag is cleared before the report, because the receiver may ask for another video at once
// and would be refused while it is set.
void AdController::ReleaseFailedRewardedVideo() {
  IsRewardVideoRequested = false;
  ReportVideo(false);
}

// ------------------------------------------------------------------ AdUnitNetwork events

void AdController::HandleOnAdLoaded() { Log("------ AdUnitNetwork interstitial loaded"); }

void AdController::HandleOnAdFailedToLoad(const std::string& message) {
  Log("------ AdUnitNetwork interstitial failed to load: " + message);
  // Dropping the object is what lets RequestAdUnitInterstitial create another. No retry is made
  // here; the next load comes with the scheduler's next request.
  if (AdUnitInterstitial) AdUnitInterstitial->Destroy();
  AdUnitInterstitial.reset();
}

void AdController::HandleOnAdOpened() { Log("------ AdUnitNetwork interstitial opened"); }

void AdController::HandleOnAdClosed() {
  Log("------ AdUnitNetwork interstitial closed");
  if (AdUnitInterstitial) AdUnitInterstitial->Destroy();
  AdUnitInterstitial.reset();
}

void AdController::HandleOnAdLeftApplication() { Log("------ AdUnitNetwork interstitial left the application"); }

void AdController::HandleRewardBasedVideoLoaded() { Log("------ AdUnitNetwork rewarded video loaded"); }

void AdController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log("------ AdUnitNetwork rewarded video failed to load: " + message);
  // The flag must go first, or the retry below would return at once. With RequestCount 0 the first
  // failure loads again and makes it 1; a second failure finds 1 and stops. The cleared flag still
  // lets the scheduler request a load later, and a reward or close sets the count back to 0.
  IsRequestedAdUnitRewardedVideo = false;
  if (RequestCount == 0) {
    RequestAdUnitRewardedVideo();
    RequestCount = 1;
  }
}

void AdController::HandleRewardBasedVideoOpened() {
  // Opened and started both end the wait, whichever comes first. The test on the network keeps
  // this event from ending a wait that belongs to a MediationNetwork video.
  if (starting_ == Starting::AdUnit) starting_ = Starting::None;
  IsVideoRewarded = false;
  Log("------ AdUnitNetwork rewarded video opened");
}

void AdController::HandleRewardBasedVideoStarted() {
  if (starting_ == Starting::AdUnit) starting_ = Starting::None;
  IsVideoRewarded = false;
  Log("------ AdUnitNetwork rewarded video started");
}

void AdController::HandleRewardBasedVideoRewarded(const AdUnitRewardBasedVideo::Reward& reward) {
  Log("------ AdUnitNetwork rewarded video rewarded: " + reward.type + " " + std::to_string(reward.amount));
  // Only marks the reward. The result goes out once, from HandleRewardBasedVideoClosed, so the
  // reward has to arrive before the close to count.
  IsVideoRewarded = true;
  RequestCount = 0;
  RequestAdUnitRewardedVideo();  // returns at once: the load flag is still set
  IsRequestedAdUnitRewardedVideo = false;
  IsRewardVideoRequested = false;
}

void AdController::HandleRewardBasedVideoClosed() {
  Log("------ AdUnitNetwork rewarded video closed");
  ReportVideo(IsVideoRewarded);
  RequestCount = 0;
  // Cleared before the request below, which would otherwise take the closed video for one still
  // loaded and load nothing.
  IsRequestedAdUnitRewardedVideo = false;
  IsRewardVideoRequested = false;
  RequestAdUnitRewardedVideo();
}

void AdController::HandleRewardBasedVideoLeftApplication() {
  Log("------ AdUnitNetwork rewarded video left the application");
}

void AdController::ShowMediationVideo() {
  starting_ = Starting::Mediation;
  // The start state and the timer are set up before the show call, so an opening or failure event
  // finds them ready to be cleared. Raising the generation makes the timers of earlier videos
  // harmless.
  StartCoroutine(ReleaseIfNeverStarted(++startGeneration_));
  MediationNetwork::Agent().showRewardedVideo();
}

void AdController::ShowAdUnitVideo() {
  starting_ = Starting::AdUnit;
  StartCoroutine(ReleaseIfNeverStarted(++startGeneration_));
  // The pointer is used unchecked: callers must have seen AdUnitRewardedLoaded return true.
  AdUnitRewardedVideo->Show();
}

Routine AdController::ReleaseIfNeverStarted(int generation) {
  co_await WaitForRealSeconds{kVideoStartTimeoutSeconds};
  // For example, video 1 is shown at 0 s and opens, and video 2 is shown at 8 s. At 10 s the first
  // timer holds generation 1 against 2 and leaves, so video 2 keeps its full 10 seconds. A video
  // that opened or failed has set the state to None, and its timer ends here too.
  if (generation != startGeneration_ || starting_ == Starting::None) co_return;
  // Kept in a local because the state is cleared next, and the report may start another video that
  // sets it anew.
  const bool adUnit = starting_ == Starting::AdUnit;
  starting_ = Starting::None;
  Log(std::string("------ ") + (adUnit ? "AdUnitNetwork" : "MediationNetwork") +
      " rewarded video never started; released");
  ReleaseFailedRewardedVideo();
  if (adUnit) {
    // The shown video is used up: load the next one.
    IsRequestedAdUnitRewardedVideo = false;
    RequestAdUnitRewardedVideo();
  }
}

// ------------------------------------------------------------------ MediationNetwork events

void AdController::InterstitialAdReadyEvent() { Log("------ MediationNetwork interstitial ready"); }

// The interstitial events of this network only log. Readiness is asked of the network at each
// show, so a failed load or show leaves no state here to release.
void AdController::InterstitialAdLoadFailedEvent(const MediationNetwork::Error& error) {
  Log("------ MediationNetwork interstitial failed to load: " + std::to_string(error.code) + " " + error.description);
}

void AdController::InterstitialAdShowSucceededEvent() { Log("------ MediationNetwork interstitial shown"); }

void AdController::InterstitialAdShowFailedEvent(const MediationNetwork::Error& error) {
  Log("------ MediationNetwork interstitial failed to show: " + std::to_string(error.code) + " " + error.description);
}

void AdController::InterstitialAdClickedEvent() { Log("------ MediationNetwork interstitial clicked"); }

void AdController::InterstitialAdOpenedEvent() { Log("------ MediationNetwork interstitial opened"); }

void AdController::InterstitialAdClosedEvent() { Log("------ MediationNetwork interstitial closed"); }

void AdController::RewardedVideoAdOpenedEvent() {
  Log("------ MediationNetwork rewarded video opened");
  if (starting_ == Starting::Mediation) starting_ = Starting::None;
  IsVideoRewarded = false;
}

void AdController::RewardedVideoAdClosedEvent() {
  Log(std::string("------ MediationNetwork rewarded video closed IsVideoRewarded=") + YesNo(IsVideoRewarded));
  // Cleared before the report, so the receiver can start another video from within its callback.
  IsRewardVideoRequested = false;
  ReportVideo(IsVideoRewarded);
}

// The value is not stored; IsMediationRewardedVideoAvailable asks the network afresh each time.
void AdController::RewardedVideoAvailabilityChangedEvent(bool available) {
  Log(std::string("------ MediationNetwork rewarded video available=") + YesNo(available));
}

void AdController::RewardedVideoAdStartedEvent() { Log("------ MediationNetwork rewarded video started"); }

void AdController::RewardedVideoAdEndedEvent() { Log("------ MediationNetwork rewarded video ended"); }

void AdController::RewardedVideoAdRewardedEvent(const MediationNetwork::Placement& placement) {
  Log("------ MediationNetwork rewarded video rewarded: " + placement.name);
  IsRewardVideoRequested = false;
  // Read by RewardedVideoAdClosedEvent, which reports it; the next opening resets it, so one
  // reward does not carry over to the next video.
  IsVideoRewarded = true;
}

void AdController::RewardedVideoAdShowFailedEvent(const MediationNetwork::Error& error) {
  Log("------ MediationNetwork rewarded video failed to show: " + std::to_string(error.code) + " " + error.description);
  // Ends the wait, so the timer started by ShowMediationVideo does not report the same video a
  // second time.
  if (starting_ == Starting::Mediation) starting_ = Starting::None;
  ReleaseFailedRewardedVideo();
}

// ------------------------------------------------------------------ PlacementNetwork results

void AdController::AdCallbackhandler(PlacementShowResult result) {
  IsPlacementAdRequested = false;
  Log(std::string("------ PlacementNetwork interstitial result ") + ResultName(result));
  // Skipped and Finished both mean the interstitial had its turn. After a failure only the other
  // two networks are tried, so a failing PlacementNetwork is not asked again from here.
  if (result != PlacementShowResult::Failed) return;
  if (AdUnitInterstitialLoaded()) {
    AdUnitInterstitial->Show();
  } else if (IsMediationInterstitialAvailable()) {
    ShowMediationInterstitial();
  } else {
    Log("------ No other interstitial ready after PlacementNetwork failed");
  }
}

void AdController::VideoAdCallbackhandler(PlacementShowResult result) {
  // Both flags are cleared before any result goes out; either one would make
  // ShowPlacementRewardedVideo refuse a video asked for from the callback.
  IsPlacementVideoRequested = false;
  IsRewardVideoRequested = false;
  Log(std::string("------ PlacementNetwork rewarded video result ") + ResultName(result));
  switch (result) {
    case PlacementShowResult::Finished:
      ReportVideo(true);
      break;
    case PlacementShowResult::Skipped:
      ReportVideo(false);
      break;
    case PlacementShowResult::Failed:
      if (IsMediationRewardedVideoAvailable())
        ShowMediationVideo();
      else if (AdUnitRewardedLoaded())
        ShowAdUnitVideo();
      else
        Toast("Video not ready to display");
      break;
  }
}

// The ad objects and the start watch, starting_ with startGeneration_, are not entered in the
// table.
void AdController::Fields(FieldTable& t) {
  GF_FIELDS(t, AdUnitInterstitialId, AdUnitRewardedId, PlacementGameId, PlacementRewardedId, IsPlacementVideoRequested,
            IsPlacementAdRequested, IsRequestedAdUnitRewardedVideo, IsRewardVideoRequested, IsVideoRewarded,
            IsEnablePlacementInterstitial, IsEnablePlacementReward, RequestCount);
}

}  // namespace glimmerfold
