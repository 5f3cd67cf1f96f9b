/*
 * Waits out the mission panel, then counts play time and switches the held object on once.
 */
#include "gameplay/spawners/StartAfterMission.h"

#include "gameplay/TargetPopUp.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void StartAfterMission::Start() { panel_ = GameObject::FindObjectOfType<TargetPopUp>(); }

void StartAfterMission::Update() {
  if (!held) return;
  // Closing the panel switches it off.
  if (panel_ && panel_->gameObject().activeInHierarchy()) return;
  played_ += Time::deltaTime();
  // The small margin accepts a sum that rounding left just short of delay.
  if (played_ + 1e-4f < delay) return;
  held->SetActive(true);
  // Clearing held makes later updates return at once.
  held = nullptr;
}

void StartAfterMission::Fields(FieldTable& t) { GF_FIELDS(t, held, delay); }

}  // namespace glimmerfold
