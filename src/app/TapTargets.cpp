/*
 * Works out whether an object can be seen, where a tap on it should land and what text it shows.
 * Visibility and tap point try the same sources in turn: the canvas draw list, then a
 * ScreenPicture, and last the object's position through the main camera. The answers hold for the
 * moment of the call, since the draw list and camera are read afresh each time.
 */
#include "app/TapTargets.h"

#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/visual/Camera.h"
#include "platform/visual/TextMesh.h"

namespace glimmerfold {

namespace TapTargets {

namespace {

bool IsUnder(const GameObject* maybeChild, const GameObject& parent) {
  for (const Transform* t = maybeChild ? &maybeChild->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &parent) return true;
  return false;
}

bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < float(Screen::width()) && p.y < float(Screen::height());
}

// The object's own canvas item (or, for a control without a graphic, its first child's).
std::optional<UISystem::DrawItem> CanvasItem(GameObject& obj) {
  // Only a fallback: the scan goes on after a child is found, because the object's own item wins
  // even when it comes later in the list.
  std::optional<UISystem::DrawItem> child;
  for (auto& item : UISystem::Get().DrawList()) {
    if (item.source != UISystem::ItemSource::Canvas) continue;
    if (item.object == &obj) return item;
    if (!child && IsUnder(item.object, obj)) child = item;
  }
  return child;
}

std::optional<Vector2> WorldPoint(GameObject& obj) {
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vector3 s = cam->WorldToScreenPoint(obj.transform().position());
  // The depth test comes with the bounds test because a point behind the camera can still project
  // to coordinates inside the screen.
  if (s.z <= cam->nearClipPlane || !OnScreen({s.x, s.y})) return std::nullopt;
  return Vector2(s.x, s.y);
}

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

bool IsVisible(GameObject& obj) {
  if (!obj.activeInHierarchy()) return false;
  if (auto item = CanvasItem(obj)) {
    // Drawn, and the tap at its centre reaches it rather than something on top.
    GameObject* top = UISystem::Get().RaycastTopmost(Centre(item->rect));
    // A hit on a child or on an ancestor counts as reaching the object, and so does no hit at all.
    return item->color.a > 0.01f && (!top || IsUnder(top, obj) || IsUnder(&obj, *top));
  }
  if (auto* pic = obj.GetComponent<ScreenPicture>()) return pic->enabled() && pic->color.a > 0.01f;
  if (obj.GetComponent<ScreenText>()) return true;
  return WorldPoint(obj).has_value();
}

std::optional<Vector2> ScreenPoint(GameObject& obj) {
  if (auto item = CanvasItem(obj)) {
    Vector2 c = Centre(item->rect);
    return OnScreen(c) ? std::optional<Vector2>(c) : std::nullopt;
  }
  if (auto* pic = obj.GetComponent<ScreenPicture>()) {
    Vector2 c = Centre(pic->GetScreenRect());
    return OnScreen(c) ? std::optional<Vector2>(c) : std::nullopt;
  }
  return WorldPoint(obj);
}

std::optional<std::string> TextOf(GameObject& obj) {
  if (auto* t = obj.GetComponent<Text>()) return t->text;
  if (auto* t = obj.GetComponent<TextMesh>()) return t->text;
  if (auto* t = obj.GetComponent<ScreenText>()) return t->text;
  if (auto* t = obj.GetComponentInChildren<Text>()) return t->text;  // a button's label
  return std::nullopt;
}

}  // namespace TapTargets

}  // namespace glimmerfold
