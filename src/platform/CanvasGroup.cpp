/*
 * Exposes three of the group's settings by name and calls for a RectTransform as the component
 * attaches.
 */
#include "platform/CanvasGroup.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

void CanvasGroup::OnAttached() { RectTransform::Of(gameObject()); }

void CanvasGroup::Fields(FieldTable& t) {
  t.Add("alpha", alpha);
  t.Add("interactable", interactable);
  t.Add("blocksRaycasts", blocksRaycasts);
}
