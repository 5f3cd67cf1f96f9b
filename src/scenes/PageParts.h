#pragma once
// Small builders the scene files share: canvases, panels, texts, buttons and screen
// pictures laid out in design units (a 1280 x 720 page unless a canvas says otherwise).
#include <functional>
#include <string>

#include "platform/base/Math.h"
#include "platform/ui/TextAnchor.h"
#include "platform/visual/MeshRenderer.h"

class Button;
class Canvas;
class GameObject;
class Image;
class ScreenPicture;
class Text;
class Transform;

namespace glimmerfold {

namespace SceneKit {

// A root canvas (or one under `parent`) with a 1280 x 720 reference page that always fits
// on the screen whole (Canvas::ScaleMode::Expand).
Canvas& MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
// A rectangle at `position` (canvas units from the parent's centre) of `size`.
GameObject& MakeRect(Transform& parent, const std::string& name, Vector2 position, Vector2 size);
// A rectangle that stretches over its whole parent.
GameObject& MakeStretched(Transform& parent, const std::string& name);
Image& MakeImage(Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color);
Text& MakeText(Transform& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
               int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = Color::White());
// Ties a rectangle laid out on the 1280 x 720 design page (centre anchors) to a point of
// its parent instead ({0, 1}: the top-left corner, {0.5, 0}: the middle of the bottom
// edge), keeping its distance from there: on a wider or taller screen it moves out with
// that edge. The parent is expected to span the design page at 1280 x 720.
void AnchorTo(GameObject& obj, Vector2 anchor, Vector2 design = {1280, 720});
// A pressable panel with a centred label; `onClick` runs on each click.
Button& MakeButton(Transform& parent, const std::string& name, const std::string& label, Vector2 position, Vector2 size,
                   Color color, std::function<void()> onClick);
// A screen picture whose lower-left corner sits at `corner` (design pixels of a
// designWidth x designHeight page, converted to screen fractions) with the given size in
// design pixels stretched to the screen.
ScreenPicture& MakePicture(Transform* parent, const std::string& name, const std::string& texture, Vector2 corner,
                           Vector2 size, Color color, float z = 0, float designWidth = 1280, float designHeight = 720);
// A coloured mesh of `shape` under `parent` at a local position (a world position without a
// parent), with its scale and local Euler angles (degrees).
GameObject& MakeBlock(Transform* parent, const std::string& name, MeshRenderer::Shape shape, Vector3 at, Vector3 scale,
                      Color color, Vector3 euler = {0, 0, 0});
// A centred 3D text under `parent` (or at a world position), `size` world units per unit of
// its 10-point font.
GameObject& MakeText3D(Transform* parent, const std::string& name, const std::string& text, Vector3 at, float size,
                       Color color = Color::White());
// A pressable 3D board: a box of `size` with a collider for ray taps and its label
// "<name>Label" on the face toward the camera, `labelSize` world units high.
GameObject& MakeButton3D(Transform* parent, const std::string& name, const std::string& label, Vector3 at, Vector3 size,
                         Color color, float labelSize);
// A camera tagged "MainCamera" at a position with a yaw (degrees).
GameObject& MakeCamera(const std::string& name, Vector3 position, float yaw, Color background);

}  // namespace SceneKit

}  // namespace glimmerfold
