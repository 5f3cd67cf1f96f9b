/*
 * Assembles canvas, screen-picture and 3D objects by layering small builders: MakeRect underlies
 * MakeImage and MakeText, MakeButton joins those two, and MakeButton3D joins MakeBlock and
 * MakeText3D. Canvas pieces are positioned by anchors in canvas units, screen pictures by
 * fractions of the screen, and 3D pieces by transform coordinates, so values can't be carried from
 * one group to another. Rectangles start out centred on their parent; AnchorTo is the later step
 * that ties one to an edge.
 */
#include "scenes/PageParts.h"

#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/TextMesh.h"

namespace glimmerfold {

namespace SceneKit {

Canvas& MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* g = GameObject::Create(name, parent);
  auto* canvas = g->AddComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  canvas->scaleMode = Canvas::ScaleMode::Expand;  // the whole page on every screen shape
  canvas->sortingOrder = sortingOrder;
  // Comes after the reference page, scale mode and order are filled in; new canvas settings belong
  // above this call.
  canvas->Place();
  return *canvas;
}

GameObject& MakeRect(Transform& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject* g = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(*g);
  // With both anchors on one point, sizeDelta is the full size of the rectangle, and the centre
  // pivot makes the position run from centre to centre.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = size;
  g->transform().SetLocalScale(Vec3::one);
  g->transform().SetLocalRotation(Quat::identity);
  rt.SetAnchoredPosition(position);
  return *g;
}

GameObject& MakeStretched(Transform& parent, const std::string& name) {
  GameObject* g = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(*g);
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 0.5f};
  // The anchors already span the parent, so sizeDelta is only the amount added to that span: zero
  // means exactly the parent's size, even after the parent changes.
  rt.sizeDelta = {0, 0};
  g->transform().SetLocalScale(Vec3::one);
  g->transform().SetLocalRotation(Quat::identity);
  rt.SetAnchoredPosition({0, 0});
  return *g;
}

// Call it once the rectangle has its position, because the new offset is worked out from the
// current one. Positions set afterwards count from the new anchor.
void AnchorTo(GameObject& obj, Vector2 anchor, Vector2 design) {
  RectTransform& rt = RectTransform::Of(obj);
  // First recovers the offset from the design centre, then subtracts the new anchor's own offset.
  // A centred rectangle at (-540, 310) moved to anchor {0, 1} gets (-540, 310) - (-640, 360) =
  // (100, -50). Adding the old anchor back in lets a second call work too, provided the anchors
  // are still a single point.
  const Vector2 fromCentre = rt.anchoredPosition() + (rt.anchorMin - Vector2(0.5f)) * design;
  rt.anchorMin = rt.anchorMax = anchor;
  rt.SetAnchoredPosition(fromCentre - (anchor - Vector2(0.5f)) * design);
}

Image& MakeImage(Transform& parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
  GameObject& g = MakeRect(parent, name, position, size);
  auto* image = g.AddComponent<Image>();
  image->color = color;
  return *image;
}

Text& MakeText(Transform& parent, const std::string& name, const std::string& text, Vector2 position, Vector2 size,
               int fontSize, TextAnchor alignment, Color color) {
  GameObject& g = MakeRect(parent, name, position, size);
  auto* label = g.AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  return *label;
}

Button& MakeButton(Transform& parent, const std::string& name, const std::string& label, Vector2 position, Vector2 size,
                   Color color, std::function<void()> onClick) {
  Image& image = MakeImage(parent, name, position, size, color);
  auto* button = image.gameObject().AddComponent<Button>();
  // An empty function adds no listener, leaving the caller free to attach one to the returned
  // button.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  // An empty label creates no text object. Otherwise the font is 45% of the button's height, cut
  // to a whole number: a height of 62 gives 27.
  if (!label.empty())
    MakeText(image.transform(), name + "Label", label, {0, 0}, size, int(size.y * 0.45f), TextAnchor::MiddleCenter,
             Color::White());
  return *button;
}

ScreenPicture& MakePicture(Transform* parent, const std::string& name, const std::string& texture, Vector2 corner,
                           Vector2 size, Color color, float z, float designWidth, float designHeight) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetLocalPosition({corner.x / designWidth, corner.y / designHeight, z});
  auto* picture = g->AddComponent<ScreenPicture>();
  picture->texture = texture;
  picture->color = color;
  // Width and height scale separately, so a 320 x 180 picture on the default page becomes 480 x
  // 270 on a 1920 x 1080 screen but is stretched on a screen of another shape.
  picture->pixelInset = {0, 0, size.x / designWidth * float(Screen::width()),
                         size.y / designHeight * float(Screen::height())};
  return *picture;
}

GameObject& MakeBlock(Transform* parent, const std::string& name, MeshRenderer::Shape shape, Vector3 at, Vector3 scale,
                      Color color, Vector3 euler) {
  GameObject* g = GameObject::Create(name, parent);
  if (parent)
    g->transform().SetLocalPosition(at);
  else
    g->transform().SetPosition(at);
  g->transform().SetLocalEulerAngles(euler);
  g->transform().SetLocalScale(scale);
  auto* mesh = g->AddComponent<MeshRenderer>();
  mesh->shape = shape;
  mesh->color = color;
  return *g;
}

GameObject& MakeText3D(Transform* parent, const std::string& name, const std::string& text, Vector3 at, float size,
                       Color color) {
  GameObject* g = GameObject::Create(name, parent);
  if (parent)
    g->transform().SetLocalPosition(at);
  else
    g->transform().SetPosition(at);
  g->transform().SetLocalScale({size, size, 1});
  auto* mesh = g->AddComponent<TextMesh>();
  mesh->text = text;
  mesh->fontSize = 10;
  mesh->anchor = TextMesh::Anchor::MiddleCenter;
  mesh->alignment = TextMesh::Alignment::Center;
  mesh->color = color;
  return *g;
}

GameObject& MakeButton3D(Transform* parent, const std::string& name, const std::string& label, Vector3 at, Vector3 size,
                         Color color, float labelSize) {
  GameObject& g = MakeBlock(parent, name, MeshRenderer::Shape::Box, at, size, color);
  g.AddComponent<BoxCollider>();
  // The label is a child of the scaled box, whose near face lies at -0.5 in local units; -0.6
  // holds the text just in front of it.
  GameObject& text = MakeText3D(&g.transform(), name + "Label", label, {0, 0, -0.6f}, 1);
  // Replaces the scale of 1 set by MakeText3D and cancels the board's own scale. On a 4 x 1 board
  // a labelSize of 0.5 gives 0.125 x 0.5, which is 0.5 both ways in the world. Neither side of the
  // board may be zero.
  text.transform().SetLocalScale({labelSize / size.x, labelSize / size.y, 1});
  return g;
}

GameObject& MakeCamera(const std::string& name, Vector3 position, float yaw, Color background) {
  GameObject* g = GameObject::Create(name);
  g->tag = "MainCamera";
  g->transform().SetPositionAndRotation(position, Quat::Euler(0, yaw, 0));
  auto* cam = g->AddComponent<Camera>();
  cam->backgroundColor = background;
  return *g;
}

}  // namespace SceneKit

}  // namespace glimmerfold
