/*
 * Combines a button's own switch, its active state and the canvas groups above it into one answer,
 * and picks its tint from that answer.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/UISystem.h"

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // A group on any ancestor, or on the button itself, can block it; ignoreParentGroups ends the
    // walk only after that group's own flag was checked.
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>()) {
      if (!g->interactable) return false;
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

void Button::Fields(FieldTable& t) {
  t.Add("interactable", interactable);
}
