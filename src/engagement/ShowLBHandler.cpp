/*
 * Passes clicks of the button on its own object to AdManager's leaderboard call; with no button it
 * only logs.
 */
#include "engagement/ShowLBHandler.h"

#include "ads/AdManager.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void ShowLBHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ ShowLBHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<ShowLBHandler> self(this);
  button->onClick.AddListener([self] {
    // The listener outlives Start, so it holds a Ref and checks it before calling.
    if (self) self->OnClick();
  });
}

void ShowLBHandler::OnClick() {
  Log("------ ShowLBHandler clicked");
  if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}

}  // namespace glimmerfold
