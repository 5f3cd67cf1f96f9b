/*
 * Settles in Awake which handler survives, lets only that one poll in Update, and has Navigate
 * turn the key into a call on Menu, QuitPageCs or SceneManager, chosen by the active scene's name.
 */
#include "menus/NavigationBack.h"

#include <string>

#include "menus/Menu.h"
#include "menus/QuitPageCs.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Input.h"

namespace glimmerfold {

namespace {
// A reference left from an earlier run could make Awake destroy the new run's handler.
const RunState::Reset kRunState([] { NavigationBack::instance = nullptr; });
}  // namespace

void NavigationBack::Awake() {
  // The menu scene makes one each time it loads; the first of the run stays.
  if (instance && instance.get() != this) {
    Destroy(&gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(&gameObject());
}

void NavigationBack::Update() {
  // A duplicate handed to Destroy is not the instance, so it cannot answer the same key press a
  // second time.
  if (instance.get() != this) return;
  Navigate();
}

void NavigationBack::Navigate() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  const std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "Menu" && Menu::_instance) {
    Menu& menu = *Menu::_instance;
    // A copy, so the tests below all see the page the key was pressed on. Otherwise, if ShowMenu
    // changed currentPage at once, leaving "gunselection" would also match "menu" and toggle the
    // quit prompt.
    const std::string page = Menu::currentPage;
    if (page == "gunselection") menu.ShowMenu();
    if (page == "levelselection") menu.ShowGunSelectionFrmLs();
    if (page == "settings") menu.ShowMenuFromStore();
    if (page == "menu") {
      if (QuitPageCs* quit = GameObject::FindObjectOfType<QuitPageCs>())
        quit->CheckQuit();
      else
        Log("------ NavigationBack: the menu has no quit prompt");
    }
  }
  if (scene == "LevelComplete" || scene == "LevelFailedd") {
    Menu::fromLevelComplete = true;
    SceneManager::LoadScene("Menu");
  }
}

}  // namespace glimmerfold
