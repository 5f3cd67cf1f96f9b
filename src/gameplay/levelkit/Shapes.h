#pragma once
// Builders of looks from the renderer's unit shapes, shared by the gun models and the
// level templates: a child object with a MeshRenderer placed, turned and sized in its
// parent's axes.
#include <string>

#include "platform/base/Math.h"
#include "platform/visual/MeshRenderer.h"

class GameObject;

namespace glimmerfold {

namespace Shapes {
// A child of `parent` showing `shape` at localPosition, turned by euler degrees, sized by
// scale (the unit shape's size times scale).
MeshRenderer& Part(GameObject& parent, const std::string& name, MeshRenderer::Shape shape, Vector3 localPosition,
                   Vector3 scale, Color color, Vector3 euler = {0, 0, 0});
// A cylinder lying along the parent's forward axis (a barrel, a scope).
MeshRenderer& Tube(GameObject& parent, const std::string& name, Vector3 localPosition, float diameter, float length,
                   Color color);
// Colours used across the models.
inline constexpr Color kGunMetal{0.18f, 0.19f, 0.21f, 1};
inline constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1};
inline constexpr Color kWood{0.45f, 0.27f, 0.12f, 1};
inline constexpr Color kDarkWood{0.3f, 0.17f, 0.08f, 1};
inline constexpr Color kGold{0.95f, 0.74f, 0.2f, 1};
}  // namespace Shapes

}  // namespace glimmerfold
