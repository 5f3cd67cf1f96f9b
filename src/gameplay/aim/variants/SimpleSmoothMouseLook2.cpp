/*
 * Adds mouse movement straight to the current rotation in each physics step, while Start and
 * Update only record the cursor request in cursorLocked.
 */
#include "gameplay/aim/variants/SimpleSmoothMouseLook2.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"

namespace glimmerfold {

void SimpleSmoothMouseLook2::Start() {
  if (lockCursor) cursorLocked = true;
}

void SimpleSmoothMouseLook2::Update() {
  if (lockCursor && Input::GetMouseButtonDown(0)) cursorLocked = true;
}

void SimpleSmoothMouseLook2::FixedUpdate() {
  // Zero would be a divisor below, so it turns the look off.
  if (smoothing == 0) return;
  // With the defaults an axis value of 0.5 gives 0.5 / 10 * 30 = 1.5 degrees.
  float x = Input::GetAxis("Mouse X") / smoothing * sensitivity;
  float y = Input::GetAxis("Mouse Y") / smoothing * sensitivity;
  transform().SetEulerAngles(transform().eulerAngles() + Vector3(-y, x, 0));
}

void SimpleSmoothMouseLook2::Fields(FieldTable& t) { GF_FIELDS(t, smoothing, sensitivity, lockCursor); }

}  // namespace glimmerfold
