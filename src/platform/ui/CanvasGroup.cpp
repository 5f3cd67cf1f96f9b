#include "platform/ui/CanvasGroup.h"

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

void CanvasGroup::OnAttached() { RectTransform::Of(gameObject()); }

void CanvasGroup::Fields(FieldTable& t) {
  t.Add("alpha", alpha);
  t.Add("interactable", interactable);
  t.Add("blocksRaycasts", blocksRaycasts);
}
