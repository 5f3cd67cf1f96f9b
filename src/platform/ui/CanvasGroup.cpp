/*
 * Gives the group's object a RectTransform on attach and registers three of the group's settings
 * as fields.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"

void CanvasGroup::OnAttached() { RectTransform::Of(gameObject()); }

void CanvasGroup::Fields(FieldTable& t) { GF_FIELDS(t, alpha, interactable, blocksRaycasts); }
