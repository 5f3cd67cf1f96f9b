/*
 * Derives a button's usability and tint from its own state and the canvas groups above it, on each
 * call, so a changed group takes effect without notice.
 */
#include "platform/ui/Button.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The climb starts at the button's own object, so a group there counts too.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>()) {
      if (!g->interactable) return false;
      // This group's own flag has been checked by now; only those above it are skipped.
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Color Button::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

std::string Button::label() const {
  if (auto* t = gameObject().GetComponentInChildren<Text>(true)) return t->text;
  return {};
}

void Button::OnAttached() {
  RectTransform::Of(gameObject());
  Engine::Current().System<UISystem>();
}

void Button::Fields(FieldTable& t) { GF_FIELDS(t, interactable); }
