/*
 * Swings the object about its local z axis on a sine wave.
 */
#include "gameplay/spawners/SwingOnRope.h"

#include <cmath>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void SwingOnRope::Update() {
  elapsed_ += Time::deltaTime();
  // Guards the division below; the rotation is then left alone.
  if (period <= 0) return;
  const float turns = elapsed_ / period + phase;
  // A quarter turn gives sin 90° = 1, the full amplitude; half a turn passes the middle.
  const float angle = amplitude * std::sin(turns * 360 * Mathf::Deg2Rad);
  transform().SetLocalRotation(Quat::Euler(0, 0, angle));
}

void SwingOnRope::Fields(FieldTable& t) { GF_FIELDS(t, amplitude, period, phase); }

}  // namespace glimmerfold
