/*
 * Answers the back key by choosing between the web view and a native pop-up. Update passes the key
 * to OnBackKey, which decides from the connection, the web view's state, the exit link and
 * isNativeExtiOpened. That flag stays true from the opening of the pop-up until NoClick, so the
 * next key press closes it even if the connection has returned meanwhile.
 */
#include "menus/ExitPopUp.h"

#include "ads/AdManager.h"
#include "core/SceneQuitPrompt.h"
#include "engagement/WebViewController.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"

namespace glimmerfold {

ExitPopUp::ExitPopUp() { GF_METHODS(YesClick, NoClick); }

void ExitPopUp::Awake() {
  instance = this;
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
}

void ExitPopUp::Update() {
  // A scene with its own quit prompt (the older menus) answers the back key itself: only
  // one prompt ever opens.
  if (SceneQuitPrompt::Present()) return;
  if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
}

void ExitPopUp::OnBackKey() {
  WebViewController* web = WebViewController::instance.get();
  const bool viewUp = web && (web->showWebView || web->showExitView);
  const std::string link = AdManager::instance ? AdManager::instance->ExitLink : std::string();
  // The web route needs the bridge; without it the native prompt serves.
  if (web && (AdManager::isWifi_OR_Data_Availble() || viewUp) && !isNativeExtiOpened && !link.empty()) {
    web->BackPressedAction();
    return;
  }
  if (isNativeExtiOpened) {
    NoClick();
    return;
  }
  if (ExitInNoNet) ExitInNoNet->SetActive(true);
  if (PopUp) {
    // A slide "from" a height ends where the panel stands when it begins. Stopping the old tween
    // and resetting the position first keeps a quick reopening from ending halfway.
    Tweener::Stop(PopUp);
    PopUp->transform().SetLocalPosition(Vec3::zero);
    Tweener::MoveFromY(PopUp, 1000.f, 0.4f, TweenWith(Ease::Spring, 0, true));
  }
  for (const Ref<GameObject>& b : {YesBtn, NoBtn}) {
    if (!b) continue;
    // The same reset for the buttons: they grow from zero to their present scale, which therefore
    // has to be one.
    Tweener::Stop(b);
    b->transform().SetLocalScale(Vec3::one);
  }
  if (YesBtn) Tweener::ScaleFrom(YesBtn, {0, 0, 1}, 0.5f, TweenWith(Ease::Spring, 0.4f, false, TweenAxes::XY));
  if (NoBtn) Tweener::ScaleFrom(NoBtn, {0, 0, 1}, 0.5f, TweenWith(Ease::Spring, 0.5f, false, TweenAxes::XY));
  isNativeExtiOpened = true;
}

void ExitPopUp::YesClick() { Application::Quit(); }

void ExitPopUp::NoClick() {
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
  isNativeExtiOpened = false;
}

void ExitPopUp::Fields(FieldTable& t) { GF_FIELDS(t, ExitInNoNet, isNativeExtiOpened); }

}  // namespace glimmerfold
