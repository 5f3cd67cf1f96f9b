#pragma once
// Draws the SDK overlay on screen (SdkOverlay::current) in the game's page style: the test
// adverts fill the screen (a ring counting down where the close control will show, or
// around the seconds of the rewarded one); the sheets and the web view dim the game and
// sit on a rounded panel. Controls are raised buttons that press down while held.
#include "platform/sdk/SdkOverlay.h"

namespace gf::render {

class Painter2D;

class OverlayPass {
 public:
  // time: unscaled seconds, for the advert's gentle shimmer.
  static void Draw(Painter2D& painter, const SdkOverlay::View& view, double time);
};

}  // namespace gf::render
