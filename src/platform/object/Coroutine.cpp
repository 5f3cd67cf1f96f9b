/*
 * Decides whether a waiting routine may go on, by comparing the condition its last co_await left
 * in the promise with the frame count and clocks.
 */
#include "platform/object/Coroutine.h"

bool Routine::Ready() const {
  if (!h_ || h_.done()) return false;
  const WaitCondition& w = h_.promise().wait;
  switch (w.kind) {
    case WaitCondition::Kind::None:
      return true;
    case WaitCondition::Kind::NextFrame:
      return Time::frameCount() > w.frame;
    case WaitCondition::Kind::ScaledSeconds:
      // The margin absorbs rounding in the summed clock: at 0.4999999999 a wait until 0.5 is over.
      return Time::frameCount() > w.frame && Time::timeAsDouble() + 1e-9 >= w.until;
    case WaitCondition::Kind::RealSeconds:
      return Time::frameCount() > w.frame && Time::unscaledTimeAsDouble() + 1e-9 >= w.until;
    case WaitCondition::Kind::Until:
      return Time::frameCount() > w.frame && (!w.ready || w.ready());
  }
  return true;
}

bool Routine::Step() {
  if (!h_ || h_.done()) return true;
  if (Ready()) h_.resume();
  return h_.done();
}
