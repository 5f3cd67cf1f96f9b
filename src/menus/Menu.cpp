#include "menus/Menu.h"

#include <optional>

#include "platform/anim/Animator.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Inspector.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"

namespace glimmerfold {

namespace {
const RunState::Reset kRunState([] {
  Menu::_instance = nullptr;
  Menu::currentPage.clear();
  Menu::fromLevelComplete = false;
  Menu::fromGunSelection = false;
  Menu::isFreeGiftInstantiate = false;
});
}  // namespace

Menu::Menu() {
  GF_METHODS(ShowGunSelection, ShowMenu, ShowLevelSelection, ShowGunSelectionFrmLs, ShowSettings, ShowMenuFromStore,
             MenuFromStore, MenuFromSettings);
}

void Menu::Fields(FieldTable& t) {
  GF_FIELDS(t, currentPage, fromLevelComplete, fromGunSelection, isFreeGiftInstantiate, blackBg, playTime);
}

void Menu::Awake() {
  // The camera starts on the menu place: the page is known from the moment the scene is
  // there, before any flight ends, and a page left over from an earlier visit does not
  // linger. Coming back from a result scene, Start sends the camera to the gun selection.
  currentPage = fromLevelComplete ? "gunselection" : "menu";
  Ref<Menu> self = this;
  Inspector::currentPage = [self]() -> std::optional<std::string> {
    if (!self) return std::nullopt;
    return currentPage;
  };
}

void Menu::Start() {
  if (!isFreeGiftInstantiate) {
    isFreeGiftInstantiate = true;
    if (freeGiftObj) Instantiate(freeGiftObj);
  }
  if (blackBg) blackBg->SetActive(false);
  _instance = this;
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) camAnimator = cam->GetComponent<Animator>();
  if (fromLevelComplete) {
    if (camAnimator) camAnimator->SetTrigger("gunSelectionCam");
    currentPage = "gunselection";
    fromGunSelection = true;
    fromLevelComplete = false;
  } else {
    fromGunSelection = false;
  }
}

void Menu::Update() {
  if (!camAnimator) return;
  playTime = camAnimator->normalizedTime();
  if (playTime < 0.95f || playTime > 1.f) return;
  const std::string& state = camAnimator->currentStateName();
  if (state == "defaultCam" || state == "gunSelectionToMenu") {
    currentPage = "menu";
    fromGunSelection = false;
  } else if (state == "gunSelectionCam" || state == "LevelSelToGs") {
    currentPage = "gunselection";
    fromGunSelection = true;
  } else if (state == "GunSelectionToLs") {
    currentPage = "levelselection";
    fromGunSelection = true;
  }
}

void Menu::Trigger(const char* page, const char* trigger, const char* flight) {
  if (currentPage != page || !camAnimator) return;
  // The page changes only as a flight ends, so a second press during the flight would leave
  // its trigger waiting, and the camera would fly off again unasked the next time it comes
  // back to this place.
  if (camAnimator->IsInState(flight)) return;
  camAnimator->SetTrigger(trigger);
}

void Menu::ShowGunSelection() { Trigger("menu", "gunSelectionCam", "gunSelectionCam"); }
void Menu::ShowMenu() { Trigger("gunselection", "gunSelectionTomenu", "gunSelectionToMenu"); }
void Menu::ShowLevelSelection() { Trigger("gunselection", "gunSelToLs", "GunSelectionToLs"); }
void Menu::ShowGunSelectionFrmLs() { Trigger("levelselection", "levelSelectionToGs", "LevelSelToGs"); }

void Menu::ShowSettings() {
  if (currentPage != "menu") return;
  if (camAnimator) camAnimator->SetEnabled(false);
  currentPage = "settings";
  FlyTo(settingCamePos, kSettingsFlight);
}

void Menu::ShowMenuFromStore() {
  Invoke("MenuFromStore", kBackFromSettings);
  FlyTo(menuCamPos, kBackFromSettings);
}

void Menu::MenuFromStore() {
  if (camAnimator) camAnimator->SetEnabled(true);
  currentPage = "menu";
  fromGunSelection = false;
}

void Menu::MenuFromSettings() {
  if (camAnimator) camAnimator->SetEnabled(false);
  currentPage = "menu";
  fromGunSelection = false;
}

void Menu::FlyTo(const Ref<GameObject>& marker, float seconds) {
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  if (!cam || !marker) {
    Log("------ Menu: no camera or no marker to fly to");
    return;
  }
  Ref<GameObject> camera = cam;
  Tweener::MoveTo(camera, marker->transform().position(), seconds, TweenWith(Ease::EaseOutExpo, 0, true));
  Tweener::RotateTo(camera, marker->transform().eulerAngles(), seconds, TweenWith(Ease::EaseOutExpo, 0, false));
}

}  // namespace glimmerfold
