#pragma once
// Taps on the screen pictures of the picture-based scenes: the primary pointer (the mouse,
// or the first finger) tested against a picture's screen rectangle. Only a shown picture
// (active object, enabled picture) is ever hit.
#include "platform/base/Ref.h"

class ScreenPicture;

class PictureTap {
 public:
  // The pointer went down this frame inside the picture.
  static bool Down(const Ref<ScreenPicture>& picture);
  // The pointer is held (any frame of a press) inside the picture.
  static bool Held(const Ref<ScreenPicture>& picture);
  // The back key went down this frame.
  static bool BackDown();
};
