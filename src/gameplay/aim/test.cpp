/*
 * Turns an object from two input axes through steps that Update schedules one second ahead, one
 * per frame, by the registered name "Look".
 */
#include "gameplay/aim/test.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"

test::test() { RegisterMethod("Look", [this] { Look(); }); }

void test::Update() { Invoke("Look", 1); }

void test::Look() {
  // The axis is read when the step runs; a full axis at a 0.02 s frame adds 1 degree.
  rotationX = Mathf::Clamp(rotationX + Input::GetAxis("Horizontal") * 50.f * Time::deltaTime(), -30.f, 30.f);
  rotationY = Mathf::Clamp(rotationY + Input::GetAxis("Vertical") * 20.f * Time::deltaTime(), -45.f, 45.f);
  transform().SetEulerAngles(Vector3(rotationX, rotationY, 0));
}

void test::Fields(FieldTable& t) {
  t.Add("rotationX", rotationX);
  t.Add("rotationY", rotationY);
}
