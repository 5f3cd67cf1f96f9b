/*
 * Passes clicks on the button of its own object to AdManager, along with the RewardCoins amount;
 * with no AdManager instance a click does nothing.
 */
#include "engagement/YoutubeSubscribeHandler.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void YoutubeSubscribeHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ YoutubeSubscribeHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  // The listener keeps a Ref and tests it at each click, instead of relying on a bare this.
  Ref<YoutubeSubscribeHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void YoutubeSubscribeHandler::OnClick() {
  if (AdManager::instance) AdManager::instance->YoutubeSubscribe(RewardCoins);
}

void YoutubeSubscribeHandler::Fields(FieldTable& t) { t.Add("RewardCoins", RewardCoins); }

}  // namespace glimmerfold
