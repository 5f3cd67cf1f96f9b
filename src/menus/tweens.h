#pragma once
// A single entrance for one object, each time it is enabled: it jumps by a fixed offset
// along its own axes and slides back to where it was (local space, ease-out-cubic). When
// disabled it snaps back at once, so the next entrance starts from the same place.
#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

// The entrances a `tweens` object can have.
enum class Tweenbuttons {
  inGameEndScroller = 0,  // slide to the parent's origin, no offset, 1 s
  slideToLeftSide = 1,    // from (-20, 0, 0), 2 s
  slideToRightSide = 2,   // from (20, 0, 0), 1 s
  slideToRightSide1 = 3,  // from (20, 0, 0), 1.5 s
  bringToTop = 4,         // from (0, 40, 0), 1 s
  bringToDown = 5,        // from (0, -40, 0), 2 s
  popup = 6               // from (-20, -10, 0), 0.5 s
};

class tweens : public Behaviour {
 public:
  Tweenbuttons buttonTween = Tweenbuttons::popup;
  Vector3 startPos{0, 0, 0};  // the local position when last enabled

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldTable& t) override;

 private:
  int buttonTweenField_ = 0;  // copy read by Fields(), refreshed when Fields() is called
};

}  // namespace glimmerfold
