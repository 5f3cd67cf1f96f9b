/*
 * Ties a button to the rate prompt: a click asks AdManager for it, the prompt's success event
 * turns the button off at once, and the stored flag keeps it off at later starts.
 */
#include "engagement/RateBtnHandler.h"

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "engagement/RatePage.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

void RateBtnHandler::OnEnable() {
  Ref<RateBtnHandler> self(this);
  listener_ = RatePage::RateSuccessCallBack.Add([self] {
    if (self) self->OnRateSuccess();
  });
}

void RateBtnHandler::OnDisable() {
  RatePage::RateSuccessCallBack.Remove(listener_);
  // Ids from Add begin at 1, so 0 matches no listener and a further removal with it does nothing.
  listener_ = 0;
}

void RateBtnHandler::Start() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) return;
  if (PrefStore::GetString(PrefKeys::IsRated, "false") == "true") {
    button->interactable = false;
    return;
  }
  button->interactable = true;
  Ref<RateBtnHandler> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void RateBtnHandler::OnClick() {
  if (AdManager::instance) AdManager::instance->ShowRatePopUp();
}

void RateBtnHandler::OnRateSuccess() {
  if (Button* button = gameObject().GetComponent<Button>()) button->interactable = false;
}

}  // namespace glimmerfold
