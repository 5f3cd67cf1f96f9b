/*
 * Passes clicks of the button on its own object, with the coins to pay, to AdManager's Twitter
 * call; with no button it only logs.
 */
#include "engagement/TwitterFollowHandler.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void TwitterFollowHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ TwitterFollowHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<TwitterFollowHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void TwitterFollowHandler::OnClick() {
  // RewardCoins is read at the click, not when the listener is added, so a later change to it
  // counts.
  if (AdManager::instance) AdManager::instance->TwitterFollow(RewardCoins);
}

void TwitterFollowHandler::Fields(FieldTable& t) { t.Add("RewardCoins", RewardCoins); }

}  // namespace glimmerfold
