/*
 * Turns one finger's touch events into pitch and yaw steps that stay stored between events.
 */
#include "gameplay/aim/DragLook.h"

#include "platform/services/Input.h"

namespace glimmerfold {

void DragLook::FollowDrag(const Touch& touch) {
  const Vector2 p = touch.position;
  switch (touch.phase) {
    case TouchPhase::Began:
      onpress = true;
      initx = p.x;
      inity = p.y;
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (touch.deltaPosition.x == 0 && touch.deltaPosition.y == 0) {
        offset = offset1 = 0;
      } else if (onpress) {
        // Measured from the last stored position, not the drag's start: x going from 100 to 110
        // sets offset1 to 2. Without a Began first, the stored steps stay unchanged.
        xdiff = p.x - initx;
        ydiff = p.y - inity;
        initx = p.x;
        inity = p.y;
        offset = kDegreesPerPixel * ydiff;
        offset1 = kDegreesPerPixel * xdiff;
      }
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      onpress = false;
      offset = offset1 = 0;
      break;
  }
}

}  // namespace glimmerfold
