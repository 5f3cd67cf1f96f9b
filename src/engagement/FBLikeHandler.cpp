/*
 * Passes a click on this object's button to AdManager::FBLike with RewardCoins; Start adds the
 * listener, which holds a Ref and tests it before use, so a click after this component is gone
 * does nothing.
 */
#include "engagement/FBLikeHandler.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void FBLikeHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ FBLikeHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<FBLikeHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void FBLikeHandler::OnClick() {
  if (AdManager::instance) AdManager::instance->FBLike(RewardCoins);
}

void FBLikeHandler::Fields(FieldTable& t) { t.Add("RewardCoins", RewardCoins); }

}  // namespace glimmerfold
