#include "gameplay/TargetPopUp.h"

#include <string>

#include "gameplay/GameManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

TargetPopUp::TargetPopUp() { GF_METHODS(AssignValues, ClosePopUp); }

void TargetPopUp::Start() { Invoke("AssignValues", 0.01f); }

void TargetPopUp::AssignValues() {
  if (HUD) HUD->SetActive(false);
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  if (targetTxt) targetTxt->text = std::to_string(gm->Tgcount);
  if (bulletTxt) bulletTxt->text = std::to_string(gm->btscount);
  if (timeTxt) timeTxt->text = std::to_string(gm->time / 60);
}

void TargetPopUp::ClosePopUp() {
  // A player quick enough to close the panel within the level's first half second would
  // otherwise be frozen by the freeze still due, with the HUD up and no panel to close.
  if (GameManager::instance) GameManager::instance->CancelInvoke("wait");
  // Closed before it was filled in: the HUD it would hide stays up.
  CancelInvoke("AssignValues");
  Time::timeScale = 1.f;
  if (HUD) HUD->SetActive(true);
  gameObject().SetActive(false);
}

void TargetPopUp::Fields(FieldTable& t) { t.Add("HUD", HUD); }

}  // namespace glimmerfold
