#include "scenes/SceneRegistry.h"

#include <string>

#include "content/GameContent.h"
#include "core/Loading.h"
#include "core/MenuForm.h"
#include "engagement/CoinsAddedPopUp.h"
#include "engagement/GiftPage.h"
#include "engagement/MenuAdPage.h"
#include "engagement/RatePage.h"
#include "engagement/SharePage.h"
#include "engagement/TimedRewardsInterface.h"
#include "engagement/WelcomeGiftPage.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "gameplay/levelkit/GameplayKinds.h"
#include "menus/ExitPopUp.h"
#include "platform/base/Inspector.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/sdk/WebViewPlugin.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

namespace {

// The engagement pop-ups open now: the coins-added notice, the free gift panel, the timed
// reward page and the native exit prompt.
void AddEngagementPopups(std::vector<std::string>& open) {
  if (CoinsAddedPopUp::instance && CoinsAddedPopUp::instance->gameObject().activeInHierarchy())
    open.push_back("CoinsAddedPopUp");
  for (GiftPage* gift : GameObject::FindObjectsOfType<GiftPage>()) open.push_back(gift->gameObject().name);
  for (TimedRewardsInterface* page : GameObject::FindObjectsOfType<TimedRewardsInterface>())
    open.push_back(page->gameObject().name);
  if (ExitPopUp::instance && ExitPopUp::instance->isNativeExtiOpened) open.push_back("ExitInNoNet");
}

// The pop-ups open now, for tools ("state" of the automation driver).
std::vector<std::string> OpenPopups() {
  std::vector<std::string> open;
  if (WelcomeGiftPage::instance && WelcomeGiftPage::instance->gameObject().activeInHierarchy())
    open.push_back("WelcomeGiftPage");
  auto shown = [&](const auto& page, const char* name) {
    if (page && page->gameObject().activeInHierarchy()) open.push_back(name);
  };
  shown(RatePage::instance, "RatePage");
  shown(SharePage::instance, "SharePage");
  shown(CoinsAddedPopUp::instance, "CoinsAddedPopUp");
  shown(MenuAdPage::instance, "MenuAdPage");
  for (TargetPopUp* panel : GameObject::FindObjectsOfType<TargetPopUp>()) open.push_back(panel->gameObject().name);
  AddEngagementPopups(open);
  if (GameManager::instance && GameManager::instance->pausePageCanvas &&
      GameManager::instance->pausePageCanvas->activeInHierarchy())
    open.push_back(GameManager::instance->pausePageCanvas->name);
  return open;
}

// The older picture-based flow, numbered clear of the levels.
void RegisterOlderScenes() {
  SceneManager::Register("MainMenu", 100, BuildMainMenuScene);
  SceneManager::Register("ThemeSelection", 101, BuildThemeSelectionScene);
  SceneManager::Register("LevelSelection1", 102, BuildLevelSelection1Scene);
  SceneManager::Register("LevelSelection2", 103, BuildLevelSelection2Scene);
  SceneManager::Register("LevelSelection3", 104, BuildLevelSelection3Scene);
  SceneManager::Register("LevelComplete", 105, BuildLevelCompleteScene);
  SceneManager::Register("LevelFailedd", 106, BuildLevelFailedScene);
  SceneManager::Register("GunSelection", 107, BuildGunSelectionScene);
}

}  // namespace

void RegisterGameScenes() {
  InstallGameContent();  // the painted pictures and the bottle shape
  RegisterRuntimeTemplates();
  RegisterCoreLevelKinds();
  RegisterGameplayLevelKinds();  // bottles, boxes, characters, props, spawners

  SceneManager::Register("Boot", 0, BuildBootScene);
  // The build's "Menu" carries the page menu or, with menu_form = flight, the older
  // camera-flight menu; the setting is read each time the scene is built.
  SceneManager::Register("Menu", 1, [] { return MenuForm::Flight() ? BuildMenuFlightScene() : BuildMenuScene(); });
  SceneManager::Register("LoadingScene", 2, BuildLoadingScene);
  SceneManager::Register("ResultScene", 3, BuildResultScene);
  for (int n = 1; n <= LevelSelectionCs::kLevelCount; ++n)
    SceneManager::Register("Level" + std::to_string(n), 3 + n, [n] { return BuildLevelScene(n); });
  SceneManager::Register("DailyRewards", 24, BuildDailyRewardsScene);
  RegisterOlderScenes();

  Inspector::openPopups = OpenPopups;
  // The maker's web-view plugin, as a phone with the game installed has it.
  WebViewPlugin::Install();
}

}  // namespace glimmerfold
