/*
 * Moves an object every frame along the x and y of the device's acceleration.
 */
#include "gameplay/aim/variants/TiltSlide.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"

namespace glimmerfold {

void tilt::Update() {
  Vector3 a = Input::acceleration();
  Vector3 dir(a.x, a.y, 0);
  // Only longer vectors are shortened, so a slight tilt stays slow and a zero vector is never
  // normalised.
  if (glm::dot(dir, dir) > 1) dir = glm::normalize(dir);
  transform().Translate(dir * Time::deltaTime() * speed);
}

void tilt::Fields(FieldTable& t) { t.Add("speed", speed); }

}  // namespace glimmerfold
