/*
 * Applies a fixed-rate turn each frame, 0.5 degrees for 0.02 s.
 */
#include "gameplay/spawners/RotateY.h"

#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void RotateY::Update() { transform().Rotate(Vector3(0, 25.f * Time::deltaTime(), 0), Space::Self); }

}  // namespace glimmerfold
