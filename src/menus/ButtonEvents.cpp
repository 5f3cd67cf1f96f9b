/*
 * Turns the name of a tapped button into its action: a page change in the menu, a scene load or a
 * call to the framework object. CheckButtonEvent plays the click, keeps the name in
 * currentButtonName and runs ButtonClickEvents, directly or through a delayed call. The delayed
 * call carries no argument, so the stored name is what links the two steps. Result and retry
 * buttons also set the statics that the next scene starts from.
 */
#include "menus/ButtonEvents.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/anim/Tweener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "progression/LevelSelectionCs.h"

namespace glimmerfold {

namespace {

// Does nothing while no MenuCs has registered itself.
void Show(const char* page) {
  if (MenuCs::_instance) MenuCs::_instance->ShowPage(page);
}

// A service of the framework object, reached by name so that the menu works before (and
// without) the framework's side of it.
void CallFramework(const char* method) {
  if (!AdManager::instance) {
    Log(std::string("------ ") + method + ": no framework object in this run; nothing to open");
    return;
  }
  if (!AdManager::instance->CallMethod(method))
    Log(std::string("------ ") + method + ": the framework does not offer it in this build");
}

void LoadThroughLoadingScene(const std::string& scene) {
  // The target goes into a static because that outlives the change of scene.
  Loading::LevelToLoad = scene;
  SceneManager::LoadScene("LoadingScene");
}

// The scene names of the levels: the level page's list (its controller, or the page of this
// scene that has not been opened yet), else the standard fifty.
std::vector<std::string> LevelNames() {
  if (LevelSelectionCs::_instance) return LevelSelectionCs::_instance->LevelNames;
  for (GameObject* g : GameObject::AllObjects())
    if (auto* page = g->GetComponent<LevelSelectionCs>()) return page->LevelNames;
  return LevelSelectionCs::DefaultLevelNames();
}

}  // namespace

ButtonEvents::ButtonEvents() {
  GF_METHODS(ButtonClickEvents);
  // A call by name brings just the text, so `pressed` stays null and the control is looked up by
  // that name when an effect is due.
  RegisterMethodWithText("CheckButtonEvent", [this](std::string_view name) { CheckButtonEvent(std::string(name)); });
}

bool ButtonEvents::HasPressEffect(const std::string& buttonName) const {
  return buttonPressEffect ||
         std::find(pressEffectButtons.begin(), pressEffectButtons.end(), buttonName) != pressEffectButtons.end();
}

void ButtonEvents::CheckButtonEvent(const std::string& buttonName, GameObject* pressed) {
  // A sound key that was never stored reads as 0, which counts as sound on.
  if (PrefStore::GetInt(PrefKeys::soundKey, 0) == 0 && MenuCs::_instance && MenuCs::_instance->buttonSnd)
    MenuCs::_instance->buttonSnd->Play();
  currentButtonName = buttonName;
  if (HasPressEffect(buttonName)) {
    // The press animation the delay waits for.
    if (!pressed) pressed = GameObject::Find(buttonName);
    // With no control to animate, the delay and the action still follow.
    if (pressed)
      Tweener::PunchScale(pressed, {0.12f, 0.12f, 0}, kPressEffectSeconds,
                          TweenWith(Ease::Linear, 0, false, TweenAxes::XY));
    Invoke("ButtonClickEvents", kPressEffectSeconds);
  } else {
    ButtonClickEvents();
  }
}

// The names compared here all differ, so one call performs at most one action, and an unknown name
// falls through without effect.
void ButtonEvents::ButtonClickEvents() {
  const std::string& name = currentButtonName;
  if (name == "playBtn") Show("gunselection");
  if (name == "mgBtn") CallFramework("ShowMoreGames");
  if (name == "settingsBtn") Show("settings");
  if (name == "dailyRewardsBtn") SceneManager::LoadScene("DailyRewards");
  if (name == "classicBtn") SceneManager::LoadScene("MainMenu");  // the older picture flow
  if (name == "settingsBackBtn") Show("menu");
  if (name == "ach") CallFramework("ShowAchievements");
  if (name == "lb") CallFramework("ShowLeaderBoards");
  if (name == "shareBtn") CallFramework("FacebookShare");
  if (name == "lsBackBtn") Show("gunselection");
  if (name == "homeBtn") {
    MenuCs::fromLevelComplete = false;
    MenuCs::fromLevelFailed = false;
    Show("menu");
  }
  // With all three flags false, the next MenuCs::Start finds no reason for another page and opens
  // "menu".
  if (name == "homeBtnLC") {
    MenuCs::fromLevelComplete = false;
    MenuCs::fromLevelFailed = false;
    MenuCs::showWS = false;
    LoadThroughLoadingScene("Menu");
  }
  // Differs from "homeBtnLC" in showWS alone: with both result flags cleared and showWS set, the
  // next MenuCs::Start opens "gunselection".
  if (name == "lcNext") {
    MenuCs::fromLevelComplete = false;
    MenuCs::fromLevelFailed = false;
    MenuCs::showWS = true;
    LoadThroughLoadingScene("Menu");
  }
  if (name == "retryBtn") {
    const std::vector<std::string> names = LevelNames();
    int level = LevelSelectionCs::selectedLevel;
    // An empty list has to be turned away before the range check, because its fallback to level 1
    // would read names[0].
    if (names.empty()) {
      LogError("ButtonEvents: retry needs the level names, and the list is empty; staying on this page");
      return;
    }
    // With fifty names, a stored level of 0 or 51 becomes 1, which keeps the index below in range.
    if (level < 1 || level > int(names.size())) {
      Log("ButtonEvents: retry expected a level from 1 to " + std::to_string(names.size()) + ", got " +
          std::to_string(level) + "; level 1 is started");
      level = 1;
    }
    // Levels count from 1 and the list from 0, so level 3 loads names[2].
    LoadThroughLoadingScene(names[size_t(level - 1)]);
  }
}

void ButtonEvents::Fields(FieldTable& t) { GF_FIELDS(t, currentButtonName, buttonPressEffect); }

}  // namespace glimmerfold
