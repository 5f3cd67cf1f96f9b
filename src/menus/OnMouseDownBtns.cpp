/*
 * Turns a press on a collider into an action picked by the object's name, so one class serves many
 * buttons. OnMouseDown gives the feedback at once and queues OnClickFun, which calls Menu or
 * GunSelectionCs or loads a scene. The names are the contract with the scene: a renamed object
 * still punches but no longer acts.
 */
#include "menus/OnMouseDownBtns.h"

#include <string>

#include "content/ClipLibrary.h"
#include "core/Loading.h"
#include "core/SoundController.h"
#include "guns/GunSelectionCs.h"
#include "menus/Menu.h"
#include "platform/anim/Tweener.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "progression/LevelSelectionCs.h"

namespace glimmerfold {

// Invoke finds OnClickFun by its string, so the method has to be registered under that name.
OnMouseDownBtns::OnMouseDownBtns() { GF_METHODS(OnClickFun); }

void OnMouseDownBtns::Start() { btnSound = ClipLibrary::Get("buttonSound"); }

void OnMouseDownBtns::OnMouseDown() {
  const Vector3 s = transform().localScale();
  // The punch is relative to the object's own size: a scale of 2 gives -0.3 on x and y, and z
  // stays as it is.
  Tweener::PunchScale(Ref<GameObject>(&gameObject()), {-0.15f * s.x, -0.15f * s.y, 0}, 0.5f);
  // The click follows the effects switch, as every other button's does.
  if (SoundController::Static) SoundController::Static->PlayClickSound();
  Invoke("OnClickFun", kActionDelay);
}

void OnMouseDownBtns::OnClickFun() {
  const std::string& name = gameObject().name;
  // Without a flight menu the menu names do nothing, while the names that load scenes still work.
  Menu* menu = Menu::_instance.get();
  if (name == "playBtn" && menu) menu->ShowGunSelection();
  if (name == "gunSelBack" && menu) menu->ShowMenu();
  if (name == "levelSelBack" && menu) menu->ShowGunSelectionFrmLs();
  // "continueGsBtn": the gun page's own 3D controls answer it.
  if (name == "lcNext") {
    Menu::fromLevelComplete = true;
    SceneManager::LoadScene("Menu");
  }
  if (name == "homeBtnLc" || name == "homeBtnLf") SceneManager::LoadScene("Menu");
  if (name == "lFNext") {
    // The level number is used as it stands: a selectedLevel of 4 loads "Level4".
    Loading::LevelToLoad = "Level" + std::to_string(LevelSelectionCs::selectedLevel);
    SceneManager::LoadScene("LoadingScene");
  }
  if (name == "fbShare" && GunSelectionCs::_instance) GunSelectionCs::_instance->AfterSharedSuccessfully();
  if (name == "settingBtn" && menu) menu->ShowSettings();
  if (name == "lb_btn" || name == "ach_btn" || name == "mgBtn") Log("------ " + name + " pressed");
}

}  // namespace glimmerfold
