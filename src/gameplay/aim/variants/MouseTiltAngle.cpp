/*
 * Adds "Mouse Y" to a running angle every frame and clamps the sum, so movement beyond a limit is
 * not stored.
 */
#include "gameplay/aim/variants/MouseTiltAngle.h"

#include "platform/base/FieldTable.h"
#include "platform/services/Input.h"

namespace glimmerfold {

void cameraangle::Update() { angle = Mathf::Clamp(angle + Input::GetAxis("Mouse Y"), -7.f, 7.f); }

void cameraangle::Fields(FieldTable& t) { t.Add("angle", angle); }

}  // namespace glimmerfold
