/*
 * Turns the object a little each frame; at Speed 90, a frame of 0.02 s gives 1.8 degrees.
 */
#include "gameplay/spawners/Rotate.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void Rotate::Update() { transform().Rotate(Vector3(float(Speed) * Time::deltaTime(), 0, 0), Space::Self); }

void Rotate::Fields(FieldTable& t) { t.Add("Speed", Speed); }

}  // namespace glimmerfold
