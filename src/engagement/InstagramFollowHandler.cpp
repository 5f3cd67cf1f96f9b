/*
 * Connects the button on its own object to AdManager::InstagramFollow; RewardCoins is read at the
 * moment of the click, so a value changed after Start still counts, and with no button or no
 * AdManager the action is not called.
 */
#include "engagement/InstagramFollowHandler.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void InstagramFollowHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ InstagramFollowHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<InstagramFollowHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void InstagramFollowHandler::OnClick() {
  if (AdManager::instance) AdManager::instance->InstagramFollow(RewardCoins);
}

void InstagramFollowHandler::Fields(FieldTable& t) { t.Add("RewardCoins", RewardCoins); }

}  // namespace glimmerfold
