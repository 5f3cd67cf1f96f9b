#pragma once
// The layout rectangle of a UI object, beside its Transform.
//
// Units: a root Canvas is placed at the screen centre and scaled by its scale factor, so
// positions inside it are canvas units (reference pixels) while the world position of
// every UI object is in screen pixels (origin bottom-left, y up). A tween that moves a UI
// object to world y 800 therefore moves it to 800 pixels above the bottom edge.
//
// The rectangle's size is the parent's size × (anchorMax − anchorMin) + sizeDelta; its
// pivot sits at `anchoredPosition` from the anchor reference point (the point between the
// anchors chosen by the pivot) in the parent rectangle. `anchoredPosition` is a view over
// the Transform's local position: when the parent's size changes (the screen does), the
// local position follows so that the anchored position is kept.
#include <array>

#include "platform/base/Math.h"
#include "platform/object/Component.h"

class GameObject;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent rectangle
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};    // fraction of this rectangle
  Vector2 sizeDelta{100, 100};  // canvas units added to the anchors' span

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& obj);

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 p);
  // Width and height in canvas units (a root canvas: the screen divided by its scale factor).
  Vector2 size();
  // The rectangle in its own local space: lower-left corner at −pivot × size.
  Rect rect();
  // Bounding rectangle on the screen in pixels, bottom-left origin (follows scale and rotation).
  Rect GetScreenRect();
  // Corners on the screen in pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> GetScreenCorners();
  // True when the point (pixels) lies inside the corners' quadrilateral.
  bool ContainsScreenPoint(Vector2 screen);
  // The same test on given corners (any winding); a quadrilateral of no area holds nothing.
  static bool QuadContains(const std::array<Vector2, 4>& corners, Vector2 point);

  // Brings this rectangle and the ones above it up to date with the screen size: root
  // canvases placed, local positions shifted where a parent's size changed. Every
  // operation above does it; the UI system does it for all rectangles once per frame.
  void SyncLayout();
  // The same for this rectangle only, its parents being up to date (a top-down pass).
  void SyncSelf();

 private:
  Vector2 AnchorReference();  // in the parent's local space, from its current size
  Vector2 ParentSize();
  bool synced_ = false;
  Vector2 appliedReference_{0, 0};
  const Transform* appliedParent_ = nullptr;  // only compared, never followed
};
