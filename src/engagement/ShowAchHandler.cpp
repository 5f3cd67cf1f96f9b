/*
 * Links the button on its own object to AdManager's achievements call; with no button it only
 * logs.
 */
#include "engagement/ShowAchHandler.h"

#include "ads/AdManager.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void ShowAchHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) {
    Log("------ ShowAchHandler on '" + gameObject().name + "' has no button to listen to");
    return;
  }
  Ref<ShowAchHandler> self(this);
  button->onClick.AddListener([self] {
    // The Ref is tested at each click, so the listener does nothing once this handler is gone.
    if (self) self->OnClick();
  });
}

void ShowAchHandler::OnClick() {
  Log("------ ShowAchHandler clicked");
  if (AdManager::instance) AdManager::instance->ShowAchievements();
}

}  // namespace glimmerfold
