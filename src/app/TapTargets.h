#pragma once
// Where a player would touch to reach an object: a UI control's rectangle, a screen
// picture's rectangle, or a 3D object seen through the main camera.
#include <optional>
#include <string>

#include "platform/base/Math.h"

class GameObject;

namespace glimmerfold {

namespace TapTargets {
// The object shows on screen now (UI drawn, picture shown, or a 3D object in view).
bool IsVisible(GameObject& obj);
// The screen point (pixels, bottom-left origin) a tap on the object should use.
std::optional<Vector2> ScreenPoint(GameObject& obj);
// The text the object shows (a UI text, a button's label, a 3D text), if any.
std::optional<std::string> TextOf(GameObject& obj);
}  // namespace TapTargets

}  // namespace glimmerfold
