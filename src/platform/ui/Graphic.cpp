/*
 * On attach, makes sure a graphic's object has a RectTransform and asks the engine for the
 * UISystem.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::OnAttached() {
  RectTransform::Of(gameObject());
  Engine::Current().System<UISystem>();
}
