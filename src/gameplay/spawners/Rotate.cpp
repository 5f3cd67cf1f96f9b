#include "gameplay/spawners/Rotate.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void Rotate::Update() { transform().Rotate(Vector3(float(Speed) * Time::deltaTime(), 0, 0), Space::Self); }

void Rotate::Fields(FieldTable& t) { t.Add("Speed", Speed); }
