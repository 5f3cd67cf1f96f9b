#include "ads/AdManager.h"

#include <string>

#include "core/PrefKeys.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/visual/Picture.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Screen.h"

AdManager::AdManager() {
  RegisterMethod("LoadFirstScene", [this] { LoadFirstScene(); });
}

void AdManager::Awake() {
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  instance = this;
  // The advert side (last advert time, the menu-ad document address) is set up here too.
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
  // The advert rotation indexes start here once the scheduler exists.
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

void AdManager::Fields(FieldTable& t) {
  t.Add("Loading", Loading);
  t.Add("SessionCount", SessionCount);
  t.Add("IsMenuLoaded", IsMenuLoaded);
  t.Add("IsMenuAdOpened", IsMenuAdOpened);
  t.Add("AdInPages", AdInPages);
  t.Add("WelcomeGiftReward", WelcomeGiftReward);
}
