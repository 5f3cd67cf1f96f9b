/*
 * Accumulates two axis-driven angles in steps scheduled by name, then writes them as an absolute
 * rotation with no roll.
 */
#include "gameplay/aim/variants/DelayedKeyLook.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"

namespace glimmerfold {

test::test() {
  RegisterMethod("Look", [this] { Look(); });
}

void test::Update() { Invoke("Look", 1); }

void test::Look() {
  // The running sum itself is clamped, so holding a key at 30 stores no surplus and the opposite
  // key turns back at once.
  rotationX = Mathf::Clamp(rotationX + Input::GetAxis("Horizontal") * 50.f * Time::deltaTime(), -30.f, 30.f);
  rotationY = Mathf::Clamp(rotationY + Input::GetAxis("Vertical") * 20.f * Time::deltaTime(), -45.f, 45.f);
  transform().SetEulerAngles(Vector3(rotationX, rotationY, 0));
}

void test::Fields(FieldTable& t) { GF_FIELDS(t, rotationX, rotationY); }

}  // namespace glimmerfold
