/*
 * Reaches the object's RectTransform through RectTransform::Of on each access, and calls on it and
 * UISystem at attachment.
 */
#include "platform/Graphic.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/UISystem.h"

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::OnAttached() {
  RectTransform::Of(gameObject());
  Engine::Current().System<UISystem>();
}
