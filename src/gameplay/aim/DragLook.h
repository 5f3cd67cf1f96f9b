#pragma once

struct Touch;

namespace glimmerfold {

// The drag that turns a view, shared by the aim controller and the early two-thumb
// control: between two touch events of a dragging finger the view turns by 0.2 degrees
// per pixel (up looks up, right looks right), and that turn goes on every frame until the
// next event replaces it; a touch that stands still or ends stops it.

struct DragLook {
  static constexpr float kDegreesPerPixel = 0.2f;

  bool onpress = false;           // a drag has begun
  float initx = 0, inity = 0;     // pixels: finger position at the previous touch event
  float xdiff = 0, ydiff = 0;     // pixels: movement between the last two events
  float offset = 0, offset1 = 0;  // degrees per frame: pitch and yaw change

  // Follows one touch event of a dragging finger.
  void FollowDrag(const Touch& touch);
};

}  // namespace glimmerfold
