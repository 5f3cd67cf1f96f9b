/*
 * Applies a turn each frame, built from three speeds.
 */
#include "gameplay/spawners/ObjectRotateTo.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void ObjectRotateTo::Update() {
  // Scaling by frame time keeps the speed independent of the frame rate: 90 degrees per second
  // over 0.02 s is 1.8 degrees.
  float dt = Time::deltaTime();
  transform().Rotate(Vector3(xSpeed * dt, ySpeed * dt, zSpeed * dt), Space::Self);
}

void ObjectRotateTo::Fields(FieldTable& t) { GF_FIELDS(t, xSpeed, ySpeed, zSpeed); }

}  // namespace glimmerfold
