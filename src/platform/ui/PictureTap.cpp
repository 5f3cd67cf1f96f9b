/*
 * Answers pointer queries for the current frame. The reference and the button are checked before
 * the hit test, so an unset picture is never followed.
 */
#include "platform/ui/PictureTap.h"

#include "platform/services/Input.h"
#include "platform/ui/ScreenPicture.h"

bool PictureTap::Down(const Ref<ScreenPicture>& picture) {
  return picture && Input::GetMouseButtonDown(0) && picture->HitTest(Input::mousePosition());
}

bool PictureTap::Held(const Ref<ScreenPicture>& picture) {
  return picture && Input::GetMouseButton(0) && picture->HitTest(Input::mousePosition());
}

bool PictureTap::BackDown() { return Input::GetKeyDown(KeyCode::Escape); }
