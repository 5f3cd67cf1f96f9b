#include "platform/ui/ScreenPicture.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/UISystem.h"

Rect ScreenPicture::GetScreenRect() const {
  float w = float(Screen::width()), h = float(Screen::height());
  Vector3 p = transform().position();
  Vector3 s = transform().localScale();
  return {p.x * w - s.x * w * 0.5f + pixelInset.x, p.y * h - s.y * h * 0.5f + pixelInset.y, s.x * w + pixelInset.width,
          s.y * h + pixelInset.height};
}

bool ScreenPicture::HitTest(Vector2 screenPoint) const {
  if (!isActiveAndEnabled()) return false;
  Rect r = GetScreenRect();
  // A scale shrunk below zero by a punch can flip the rectangle: test it the right way round.
  if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
  if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
  return r.Contains(screenPoint);
}

void ScreenPicture::OnAttached() {
  // The pixel inset alone gives the size; a scale would add fractions of the screen.
  Vector3 s = transform().localScale();
  transform().SetLocalScale({0, 0, s.z});
  Engine::Current().System<UISystem>();
}

void ScreenPicture::Fields(FieldTable& t) {
  GF_FIELDS(t, texture);
  t.Add("alpha", color.a);
  t.Add("pixelInsetX", pixelInset.x);
  t.Add("pixelInsetY", pixelInset.y);
  t.Add("pixelInsetWidth", pixelInset.width);
  t.Add("pixelInsetHeight", pixelInset.height);
}
