/*
 * Works out how many screen pixels one canvas unit covers, and keeps a root canvas centred on the
 * screen at that scale. scaleFactor() feeds both size() and Place(), so size times scale comes
 * back to the screen size. Place() runs on attach and whenever RectTransform::SyncSelf() meets a
 * root canvas; on a nested canvas it returns without touching anything.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

float Canvas::scaleFactor() const {
  float w = float(Screen::width()), h = float(Screen::height());
  // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.f;
  if (scaleMode == ScaleMode::Expand) return std::min(w / referenceResolution.x, h / referenceResolution.y);
  // Blend in log space, so that 0.5 between a wider and a taller screen is the geometric mean.
  float logW = std::log2(w / referenceResolution.x);
  float logH = std::log2(h / referenceResolution.y);
  // A 1920 x 720 screen against 1280 x 720 at 0.5: logW is 0.585 and logH 0, so the scale is
  // 2^0.2925, about 1.22.
  return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  return {float(Screen::width()) / s, float(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootOf(const GameObject& obj) {
  Canvas* found = nullptr;
  // The walk goes on after a hit, so the outermost canvas wins.
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

void Canvas::Place() {
  if (!isRootCanvas()) return;
  Transform& t = transform();
  float s = scaleFactor();
  Vector3 centre{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.5f, 0};
  if (t.position() != centre) t.SetPosition(centre);
  if (t.rotation() != Quat::identity) t.SetRotation(Quat::identity);
  // Dividing by the parent's world scale cancels it: with s = 3 under a parent scaled by 2, the
  // local scale is 1.5. A parent axis of 0 counts as 1 to avoid dividing by zero.
  Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one;
  auto safe = [](float v) { return v == 0 ? 1.f : v; };
  Vector3 local{s / safe(parentScale.x), s / safe(parentScale.y), 1.f / safe(parentScale.z)};
  if (t.localScale() != local) t.SetLocalScale(local);
  // For whoever reads the rectangle's fields: the canvas spans the screen.
  if (auto* rt = gameObject().GetComponent<RectTransform>()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size();
  }
}

void Canvas::OnAttached() {
  // Added before Place(), which fills in the rectangle only when there is one.
  RectTransform::Of(gameObject());
  Engine::Current().System<UISystem>();
  Place();
}

void Canvas::Fields(FieldTable& t) { GF_FIELDS(t, sortingOrder, matchWidthOrHeight); }
