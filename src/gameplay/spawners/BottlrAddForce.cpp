#include "gameplay/spawners/BottlrAddForce.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

void BottlrAddForce::Start() {
  if (auto* rb = gameObject().GetComponent<Rigidbody>()) rb->AddForce(transform().forward() * float(SpeedToMove), ForceMode::Impulse);
}

void BottlrAddForce::Fields(FieldTable& t) { t.Add("SpeedToMove", SpeedToMove); }
