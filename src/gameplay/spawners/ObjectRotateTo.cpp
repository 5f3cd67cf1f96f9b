#include "gameplay/spawners/ObjectRotateTo.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

void ObjectRotateTo::Update() {
  float dt = Time::deltaTime();
  transform().Rotate(Vector3(xSpeed * dt, ySpeed * dt, zSpeed * dt), Space::Self);
}

void ObjectRotateTo::Fields(FieldTable& t) {
  t.Add("xSpeed", xSpeed);
  t.Add("ySpeed", ySpeed);
  t.Add("zSpeed", zSpeed);
}
