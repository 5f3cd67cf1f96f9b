/*
 * Stretches pixel rectangles from a reference screen to the real one. Both entry points check the
 * reference size through Usable() before Apply() forms the ratios, divides the screen size by them
 * and overwrites the inset. The result replaces the input, so a repeated call stretches the
 * stretched values again.
 */
#include "platform/ui/ReferenceRescale.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"

namespace {

// screen ÷ (reference ÷ v): an infinite ratio (v = 0) gives 0.
float Stretch(float screen, float ratio) { return std::isinf(ratio) || ratio == 0 ? 0.f : screen / ratio; }

bool Usable(const std::string& who, float w, float h) {
  // Phrased as what passes, so NaN is refused as well.
  if (w > 0 && h > 0) return true;
  char size[64];
  std::snprintf(size, sizeof size, "%g x %g", double(w), double(h));
  LogWarning("Reference rescale: '" + who + "' needs a reference screen above 0, got " + size + "; left as it is");
  return false;
}

void Apply(ScreenPicture& p, float rw, float rh, ReferenceRatios* ratios) {
  ReferenceRatios r;
  const Rect in = p.pixelInset;
  // With a reference width of 800, x = 200 gives the ratio 4, and a 1600 wide screen turns that
  // into 400. A coordinate of 0 is kept as infinity, which Stretch() maps back to 0.
  r.DivideX = in.x == 0 ? INFINITY : rw / in.x;
  r.DivideY = in.y == 0 ? INFINITY : rh / in.y;
  r.DivideWidth = in.width == 0 ? INFINITY : rw / in.width;
  r.DivideHeight = in.height == 0 ? INFINITY : rh / in.height;
  const float sw = float(Screen::width()), sh = float(Screen::height());
  p.pixelInset = {Stretch(sw, r.DivideX), Stretch(sh, r.DivideY), Stretch(sw, r.DivideWidth),
                  Stretch(sh, r.DivideHeight)};
  if (ratios) *ratios = r;
}

}  // namespace

bool RescaleFromReference(ScreenPicture& picture, float referenceWidth, float referenceHeight,
                          ReferenceRatios* ratios) {
  if (!Usable(picture.gameObject().name, referenceWidth, referenceHeight)) return false;
  Apply(picture, referenceWidth, referenceHeight, ratios);
  return true;
}

int RescaleAllFromReference(GameObject& root, float referenceWidth, float referenceHeight, ReferenceRatios* ratios) {
  // 0 is returned both for a refused reference size and for a root without pictures; in either
  // case `ratios` is not written.
  if (!Usable(root.name, referenceWidth, referenceHeight)) return 0;
  int n = 0;
  for (ScreenPicture* p : root.GetComponentsInChildren<ScreenPicture>(true)) {
    Apply(*p, referenceWidth, referenceHeight, ratios);
    ++n;
  }
  return n;
}
