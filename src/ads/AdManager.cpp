#include "ads/AdManager.h"

#include <string>

#include "ads/AdController.h"
#include "ads/CallbacksController.h"
#include "core/PrefKeys.h"
#include "engagement/MenuAdPage.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/Screen.h"
#include "platform/visual/Picture.h"

namespace glimmerfold {

namespace {
// A full address from the settings, or the host setting followed by the path.
std::string AddressOr(const char* addressKey, const char* hostKey, const char* path) {
  std::string address = BuildSettings::GetString(addressKey);
  return address.empty() ? BuildSettings::GetString(hostKey) + path : address;
}

const char* CategoryFile(AdManager::GameCategory category) {
  switch (category) {
    case AdManager::GameCategory::Driving:
      return "Driving.xml";
    case AdManager::GameCategory::Simulation:
      return "Simulation.xml";
    case AdManager::GameCategory::Action:
      return "Action.xml";
    case AdManager::GameCategory::Racing:
      return "Racing.xml";
    case AdManager::GameCategory::Casual:
      return "Casual.xml";
    case AdManager::GameCategory::Tapping:
      return "Tapping.xml";
    case AdManager::GameCategory::Match3:
      return "Match3.xml";
    case AdManager::GameCategory::Other:
      return "Innovative.xml";
  }
  return nullptr;
}

const char* PageName(AdManager::PageType page) {
  switch (page) {
    case AdManager::PageType::Menu:
      return "Menu";
    case AdManager::PageType::LvlSelection:
      return "LvlSelection";
    case AdManager::PageType::Upgrade:
      return "Upgrade";
    case AdManager::PageType::InGame:
      return "InGame";
    case AdManager::PageType::LC:
      return "LC";
    case AdManager::PageType::LF:
      return "LF";
    case AdManager::PageType::PreLF:
      return "PreLF";
  }
  return "unknown";
}

// One call into the ad adapter. The line tells which network each turn asked for, whether
// or not the adapter is in this run.
void Adapter(const char* entry, void (AdController::*call)()) {
  Log(std::string("------ AdController.") + entry);
  if (AdController::instance)
    (AdController::instance.get()->*call)();
  else
    Log("------ no ad adapter in this run; nothing is loaded or shown");
}

// One turn: forward (wrapping) until a non-empty entry or three looks. An empty list has
// no position (-1), so nothing is shown from it.
void Advance(const std::vector<int>& list, int& index, int& looks) {
  if (list.empty()) {
    index = -1;
    return;
  }
  do {
    ++looks;
    ++index;
    if (index >= int(list.size()) || index < 0) index = 0;
  } while (list[size_t(index)] == 0 && looks < 3);
}

// The entry at a position, or 0 (an empty turn) outside the list.
int EntryAt(const std::vector<int>& list, int index) {
  return index >= 0 && index < int(list.size()) ? list[size_t(index)] : 0;
}

bool HasCode(const std::vector<int>& list, int code) {
  for (int v : list)
    if (v == code) return true;
  return false;
}

}  // namespace

AdManager::AdManager() {
  // Delayed calls and the menu's buttons reach these by name.
  GF_METHODS(LoadFirstScene, ShowAd, RequestAdWithDelay, ShowRatePopUp, ShowSharePopUp, ShowMoreGames, ShowAchievements,
             ShowLeaderBoards);
  AllCommonUrl = AddressOr("common_xml_url", "remote_host", "/ads2018/allcomman.xml");
  ShareUrl = BuildSettings::GetString("share_host") + "/halvornbrellix/fb";
}

std::string AdManager::MenuAdXmlUrl(GameCategory category) {
  const char* file = CategoryFile(category);
  return file ? AddressOr("menu_ad_xml_base", "remote_host", "/catergoryxmls/") + file : std::string();
}

void AdManager::Awake() {
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  instance = this;
  // The first interstitial of the run needs no wait.
  LastAdShownTime = -float(AdDelay);
  // The category picks the menu-ad document; a value outside the list keeps the preset address.
  if (std::string url = MenuAdXmlUrl(Game_Category); !url.empty()) MenuAdUrl = url;
}

void AdManager::OnEnable() {
  Ref<AdManager> self(this);
  sceneLoadedListener_ = SceneManager::AddSceneLoaded([self](const Scene& scene, LoadSceneMode) {
    if (self) self->OnSceneLoaded(scene.buildIndex);
  });
}

void AdManager::OnDisable() {
  SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
}

void AdManager::Start() {
  if (Loading) Loading->SetActive(true);
  LoadFirstScene();
  SessionCount = PrefStore::GetInt(PrefKeys::SessionCount, 0);
  PrefStore::SetInt(PrefKeys::SessionCount, SessionCount + 1);
  gameObject().name = "AdManager";
  SetInitialAdIndex();
}

bool AdManager::isWifi_OR_Data_Availble() { return Reachability::Get() != NetworkReachability::NotReachable; }

void AdManager::LoadFirstScene() {
  if (Loading) Loading->SetActive(false);
  if (PrefStore::HasKey(PrefKeys::IsGotWelcomeGift)) {
    if (IsMenuLoaded) return;
    Log("------OpenMenuScene");
    if (Loading) Loading->SetActive(true);
    StartCoroutine(OpenMenuScene(menuAdImg ? 0.f : 8.f, false));
    return;
  }
  // First start: the mark is written before the page opens, so leaving before claiming
  // does not bring the gift back.
  Log("------Give welcome gift");
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  if (WelcomeGiftPage::instance) {
    WelcomeGiftPage::instance->Open();
  } else {
    LogError("AdManager: the boot scene has no welcome gift page; going on to the menu");
    LoadFirstScene();
  }
}

Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
  co_await WaitForSeconds{waitTime};
  // Two of these may be waiting (the timer and the advert picture's arrival): the first opens the menu.
  if (IsMenuLoaded) co_return;
  Log(std::string("-------- CallToOpenMenuScene IsFromXml=") + (IsFromXml ? "true" : "false"));
  SceneManager::LoadScene(1);
  IsMenuLoaded = true;
}

void AdManager::OnSceneLoaded(int buildIndex) {
  Log("------ Scene loaded in mode Single");
  if (buildIndex != 1) return;
  if (Loading) Loading->SetActive(false);
  if (!AdInPages.empty() && AdInPages[0] == 1 && menuAdImg && !IsMenuAdOpened) {
    // The menu advert page opens here, at most once per run.
    IsMenuAdOpened = true;
    if (MenuAdPage::instance) MenuAdPage::instance->Open();
  }
}

bool AdManager::PageAdOn(int slot) const {
  return slot >= 0 && slot < int(AdInPages.size()) && AdInPages[size_t(slot)] == slot + 1;
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  Log(std::string("----- RunActions pageType=") + PageName(CurrentPage));
  switch (CurrentPage) {
    case PageType::Menu:
      CheckAutoSignIn();
      // The two pages reached from the menu get their interstitial ready here.
      if (PageAdOn(1) || PageAdOn(2)) RequestAd();
      RequestRewardVideo();
      break;
    case PageType::LvlSelection:
      RequestRewardVideo();
      if (PageAdOn(1)) Invoke("ShowAd", LsAdDelay);
      break;
    case PageType::Upgrade:
      RequestRewardVideo();
      if (PageAdOn(2)) Invoke("ShowAd", UpgradeAdDelay);
      break;
    case PageType::InGame:
      // The result pages get their interstitial ready while the level is played.
      RequestRewardVideo();
      if (PageAdOn(3) || PageAdOn(4) || PageAdOn(5)) RequestAd();
      break;
    case PageType::LC:
      CheckAndDisplayPopUp(LvlNo);
      // The interstitial comes also when a prompt was scheduled.
      if (PageAdOn(3)) Invoke("ShowAd", LcAdDelay);
      UnlockAchievements(LvlNo);
      if (score >= 1) SubmitScore(score);
      break;
    case PageType::LF:
      if (PageAdOn(5)) Invoke("ShowAd", LfAdDelay);
      break;
    case PageType::PreLF:
      if (PageAdOn(4)) Invoke("ShowAd", PreLfAdDelay);
      break;
  }
}

void AdManager::SetInitialAdIndex() {
  Log("---- SetInitialAdIndex");
  AdIndexAtRAdsList = -1;
  AdIndexAtVideoRAdsList = -1;
  RotationAdCheckCount = 0;
  setNextInterstitialAdIndex();
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() { Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount); }

void AdManager::setNextVideoAdIndex() {
  Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

void AdManager::RequestAd() {
  if (!isWifi_OR_Data_Availble()) return;
  CancelInvoke("RequestAdWithDelay");
  const float now = Time::time();
  const float due = LastAdShownTime + float(AdDelay);
  if (now < due)
    Invoke("RequestAdWithDelay", (due - now) * 0.5f);
  else
    RequestAdWithDelay();
}

void AdManager::RequestAdWithDelay() {
  // The tests on positions 0 and 1 follow the usual layout of the list (code 1 first, then
  // code 2); they are made as they stand whatever the list holds.
  const std::vector<int>& list = RotationAdsList;
  const int code = EntryAt(list, AdIndexAtRAdsList);
  if (list.size() >= 2 && list[1] != 0 && code == 2)
    Adapter("RequestAdUnitInterstitial", &AdController::RequestAdUnitInterstitial);
  if (list.size() >= 1 && list[0] != 0 && code == 1)
    Adapter("LoadMediationInterstitial", &AdController::LoadMediationInterstitial);
  if (HasCode(list, 3) && AdController::instance) AdController::instance->IsEnablePlacementInterstitial = true;
}

void AdManager::RequestRewardVideo() {
  // MediationNetwork loads its videos by itself.
  for (int code : RotationVideoAdsList)
    if (code == 2) Adapter("RequestAdUnitRewardedVideo", &AdController::RequestAdUnitRewardedVideo);
  if (HasCode(RotationVideoAdsList, 3) && AdController::instance)
    AdController::instance->IsEnablePlacementReward = true;
}

void AdManager::ShowAd() {
  Log("------------ Show Ad ----------- AdIndexAtRAdsList=" + std::to_string(AdIndexAtRAdsList));
  const float now = Time::time();
  if (AdIndexAtRAdsList < 0 || RotationAdsList.empty() || now < LastAdShownTime + float(AdDelay)) {
    LogError("------- Wait for addelay or Ads Not Activated");
    return;
  }
  switch (EntryAt(RotationAdsList, AdIndexAtRAdsList)) {
    case 1:
      Adapter("ShowMediationInterstitial", &AdController::ShowMediationInterstitial);
      break;
    case 2:
      Adapter("ShowAdUnitInterstitial", &AdController::ShowAdUnitInterstitial);
      break;
    case 3:
      Adapter("ShowPlacementInterstitial", &AdController::ShowPlacementInterstitial);
      break;
    default:
      LogError("----------- Ads Not Activated");
      break;
  }
  // The delay restarts and the rotation moves whatever the network had ready.
  LastAdShownTime = now;
  RotationAdCheckCount = 0;
  setNextInterstitialAdIndex();
}

bool AdManager::ShowCurrentRewardVideo() {
  if (AdIndexAtVideoRAdsList < 0 || RotationVideoAdsList.empty()) return false;
  bool asked = true;
  switch (EntryAt(RotationVideoAdsList, AdIndexAtVideoRAdsList)) {
    case 1:
      Adapter("ShowMediationRewardedVideo", &AdController::ShowMediationRewardedVideo);
      break;
    case 2:
      Adapter("ShowAdUnitRewardedVideo", &AdController::ShowAdUnitRewardedVideo);
      break;
    case 3:
      Adapter("ShowPlacementRewardedVideo", &AdController::ShowPlacementRewardedVideo);
      break;
    default:
      asked = false;
      break;
  }
  RotationVideoAdCheckCount = 0;
  setNextVideoAdIndex();
  return asked && AdController::instance;
}

namespace {
// A rewarded video is on screen now.
bool VideoShowing() { return AdController::instance && AdController::instance->IsRewardVideoRequested; }
}  // namespace

void AdManager::ShowRewardVideo(int coins, RewardType type) {
  VideoRewardCoins = coins;
  VideoRewardType = type;
  // A callback left from a video that never reported (none is on screen now) would take
  // this video's result and its coins with it.
  if (RewardSuccessEvent && !VideoShowing()) {
    Log("------ an earlier rewarded video was never shown; its callback is dropped");
    RewardSuccessEvent = nullptr;
  }
  ShowCurrentRewardVideo();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
  // While a video shows the adapter refuses another one, and this callback must not take
  // the showing video's result.
  const bool busy = VideoShowing();
  if (busy)
    Log("------ a rewarded video is showing already; the new one's result will not come");
  else
    RewardSuccessEvent = std::move(SuccessCallback);
  // No network asked: no result will come, so nothing may wait for one.
  if (!ShowCurrentRewardVideo() && !busy) RewardSuccessEvent = nullptr;
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  if (RewardSuccessEvent) {
    RewardVideoCallback callback = std::move(RewardSuccessEvent);
    RewardSuccessEvent = nullptr;
    callback(isRewarded);
    return;
  }
  if (CallbacksController::instance)
    CallbacksController::instance->VideoRewardCallback(isRewarded);
  else
    Log("------ no reward callbacks in this run; the video's result is not paid");
}

void AdManager::Fields(FieldTable& t) {
  GF_FIELDS(t, Loading, SessionCount, AllCommonUrl, MenuAdUrl, IsMenuLoaded, IsMenuAdOpened, WelcomeGiftReward,
            RewardToWatchAnotherVideo, RatingPopInLevels, SharingPopInLevels, PopUpDelayTime, RateCoins, ShareCoins,
            RateDesc, ShareDesc, ShareUrl, AdInPages, RotationAdsList, RotationVideoAdsList, AdIndexAtRAdsList,
            AdIndexAtVideoRAdsList, RotationAdCheckCount, RotationVideoAdCheckCount, AdDelay, LastAdShownTime,
            LsAdDelay, UpgradeAdDelay, LcAdDelay, LfAdDelay, PreLfAdDelay, menuAdDelay, MenuAdImgLink, MenuAdLinkTo,
            MgLink, ExitLink, VideoRewardCoins);
}

}  // namespace glimmerfold
