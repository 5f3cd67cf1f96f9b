/*
 * Hooks OnClick to the button on its own object, or logs and stays idle when there is none;
 * OnClick looks AdManager up at each click, so it may appear after Start, and without it nothing
 * is called.
 */
#include "engagement/FBShareHandler.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void FBShareHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ FBShareHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<FBShareHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void FBShareHandler::OnClick() {
  if (AdManager::instance) AdManager::instance->FacebookShare(RewardCoins);
}

void FBShareHandler::Fields(FieldTable& t) { t.Add("RewardCoins", RewardCoins); }

}  // namespace glimmerfold
