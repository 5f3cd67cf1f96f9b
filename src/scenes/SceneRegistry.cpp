#include "scenes/SceneRegistry.h"

#include <string>

#include "content/GameContent.h"
#include "core/Loading.h"
#include "engagement/CoinsAddedPopUp.h"
#include "engagement/MenuAdPage.h"
#include "engagement/RatePage.h"
#include "engagement/SharePage.h"
#include "engagement/WelcomeGiftPage.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "gameplay/levelkit/GameplayKinds.h"
#include "platform/object/GameObject.h"
#include "platform/base/Inspector.h"
#include "platform/object/SceneManager.h"
#include "platform/sdk/WebViewPlugin.h"
#include "scenes/SceneBuilders.h"

namespace {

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
  if (GameManager::instance && GameManager::instance->pausePageCanvas &&
      GameManager::instance->pausePageCanvas->activeInHierarchy())
    open.push_back(GameManager::instance->pausePageCanvas->name);
  return open;
}

}  // namespace

void RegisterGameScenes() {
  InstallGameContent();  // the painted pictures and the bottle shape
  RegisterRuntimeTemplates();
  RegisterCoreLevelKinds();
  RegisterGameplayLevelKinds();  // bottles, boxes, characters, props, spawners

  SceneManager::Register("Boot", 0, BuildBootScene);
  SceneManager::Register("Menu", 1, BuildMenuScene);
  SceneManager::Register("LoadingScene", 2, BuildLoadingScene);
  SceneManager::Register("ResultScene", 3, BuildResultScene);
  for (int n = 1; n <= 20; ++n)
    SceneManager::Register("Level" + std::to_string(n), 3 + n, [n] { return BuildLevelScene(n); });

  Inspector::openPopups = OpenPopups;
  // The maker's web-view plugin, as a phone with the game installed has it.
  WebViewPlugin::Install();
}
