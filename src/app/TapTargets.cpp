#include "app/TapTargets.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace TapTargets {

namespace {
std::optional<Vector2> WorldPoint(GameObject& obj) {
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Vector3 s = cam->WorldToScreenPoint(obj.transform().position());
  if (s.z <= cam->nearClipPlane) return std::nullopt;
  if (s.x < 0 || s.y < 0 || s.x >= float(Screen::width()) || s.y >= float(Screen::height())) return std::nullopt;
  return Vector2(s.x, s.y);
}
}  // namespace

bool IsVisible(GameObject& obj) { return obj.activeInHierarchy() && WorldPoint(obj).has_value(); }

std::optional<Vector2> ScreenPoint(GameObject& obj) { return WorldPoint(obj); }

std::optional<std::string> TextOf(GameObject&) { return std::nullopt; }

}  // namespace TapTargets
