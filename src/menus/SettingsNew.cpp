/*
 * Does the pixel layout in Start first and the tweens after it, then polls in Update for the back
 * key and the close picture. Both ways out end in Close, which deactivates the object and so stops
 * the polling too.
 */
#include "menus/SettingsNew.h"

#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ReferenceRescale.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

void SettingsNew::Fields(FieldTable& t) {
  GF_FIELDS(t, popbg, ScreenWidth, ScreenHeight, DivideX, DivideY, DivideWidth, DivideHeight);
}

void SettingsNew::Start() {
  allTextures.clear();
  ReferenceRatios r;
  for (ScreenPicture* p : gameObject().GetComponentsInChildren<ScreenPicture>(true)) {
    allTextures.emplace_back(p);
    if (!RescaleFromReference(*p, ScreenWidth, ScreenHeight, &r)) break;  // logged once: a zero reference
  }
  DivideX = r.DivideX, DivideY = r.DivideY, DivideWidth = r.DivideWidth, DivideHeight = r.DivideHeight;
  const int w = Screen::width(), h = Screen::height();
  // A 1280 x 800 screen gives x -640, y -400, width 1536 and height 960. This comes after the
  // loop, so it has the last word if bg is one of the rescaled pictures.
  if (bg) bg->pixelInset = {float(-(w / 2)), float(-(h / 2)), 1.2f * float(w), 1.2f * float(h)};
  // Growth starts below zero, so the panel is briefly mirrored before it opens; z keeps its own
  // scale.
  if (popbg)
    Tweener::ScaleFrom(popbg, {-0.2f, -0.2f, popbg->transform().localScale().z}, 0.5f, TweenWith(Ease::EaseOutExpo));
  if (close) Tweener::FadeTo(Ref<GameObject>(&close->gameObject()), 1.f, 0.5f);
}

void SettingsNew::Update() {
  if (Input::BackReleased()) {
    Close();
    // Leaves before the tap test, so a key and a tap in one frame do not close twice.
    return;
  }
  if (close && close->gameObject().activeInHierarchy() && PictureTap::Down(close)) {
    Tweener::PunchScale(Ref<GameObject>(&close->gameObject()), {0.02f, 0.02f, 0}, 0.2f);
    Close();
  }
}

void SettingsNew::Close() {
  // Set to 1 outright, not back to whatever value held before.
  Time::timeScale = 1.f;
  gameObject().SetActive(false);
}

}  // namespace glimmerfold
