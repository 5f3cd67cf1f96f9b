#include "ads/AdManager.h"

#include <string>

#include "core/PrefKeys.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/visual/Picture.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Screen.h"

namespace {
// A full address from the settings, or the host setting followed by the path.
std::string AddressOr(const char* addressKey, const char* hostKey, const char* path) {
  std::string address = BuildSettings::GetString(addressKey);
  return address.empty() ? BuildSettings::GetString(hostKey) + path : address;
}

const char* CategoryFile(AdManager::GameCategory category) {
  switch (category) {
    case AdManager::GameCategory::Driving: return "Driving.xml";
    case AdManager::GameCategory::Simulation: return "Simulation.xml";
    case AdManager::GameCategory::Action: return "Action.xml";
    case AdManager::GameCategory::Racing: return "Racing.xml";
    case AdManager::GameCategory::Casual: return "Casual.xml";
    case AdManager::GameCategory::Tapping: return "Tapping.xml";
    case AdManager::GameCategory::Match3: return "Match3.xml";
    case AdManager::GameCategory::Other: return "Innovative.xml";
  }
  return nullptr;
}
}  // namespace

AdManager::AdManager() {
  RegisterMethod("LoadFirstScene", [this] { LoadFirstScene(); });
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
  }
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
  // The advert scheduler decides here what this page switch shows (interstitials, prompts,
  // sign-in); until it exists a page switch shows nothing.
  (void)CurrentPage;
  (void)LvlNo;
  (void)score;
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

namespace {
// One turn: forward (wrapping) until a non-empty entry or three looks. An empty list keeps
// the position at -1, which shows nothing.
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
}  // namespace

void AdManager::setNextInterstitialAdIndex() { Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount); }

void AdManager::setNextVideoAdIndex() { Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount); }

void AdManager::Fields(FieldTable& t) {
  t.Add("Loading", Loading);
  t.Add("SessionCount", SessionCount);
  t.Add("IsMenuLoaded", IsMenuLoaded);
  t.Add("IsMenuAdOpened", IsMenuAdOpened);
  t.Add("AdInPages", AdInPages);
  t.Add("WelcomeGiftReward", WelcomeGiftReward);
  // The remote configuration.
  GF_FIELDS(t, AllCommonUrl, MenuAdUrl, RatingPopInLevels, SharingPopInLevels, RateCoins, ShareCoins, RotationAdsList,
            RotationVideoAdsList, AdIndexAtRAdsList, AdIndexAtVideoRAdsList, RateDesc, ShareDesc, LcAdDelay, LfAdDelay,
            PreLfAdDelay, LsAdDelay, UpgradeAdDelay, AdDelay, LastAdShownTime, ShareUrl, MenuAdImgLink, MenuAdLinkTo,
            MgLink, ExitLink);
}
