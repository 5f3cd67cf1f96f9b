/*
 * Rescales the prompt's pictures once in Start, then polls the two answers in Update. The no
 * answer deactivates this very object, which also ends the polling until the prompt is shown
 * again.
 */
#include "menus/QuitPage.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ReferenceRescale.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

void QuitPage::Fields(FieldTable& t) {
  GF_FIELDS(t, ScreenWidth, ScreenHeight, DivideX, DivideY, DivideWidth, DivideHeight);
}

void QuitPage::Start() {
  allTextures.clear();
  // The true argument takes in inactive children, so pictures hidden at this moment are listed
  // too.
  for (ScreenPicture* p : gameObject().GetComponentsInChildren<ScreenPicture>(true)) allTextures.emplace_back(p);
  ReferenceRatios r;
  RescaleAllFromReference(gameObject(), ScreenWidth, ScreenHeight, &r);
  DivideX = r.DivideX, DivideY = r.DivideY, DivideWidth = r.DivideWidth, DivideHeight = r.DivideHeight;
}

void QuitPage::Update() {
  if (PictureTap::Down(yess)) Application::Quit();
  if (PictureTap::Down(nooo)) gameObject().SetActive(false);
}

}  // namespace glimmerfold
