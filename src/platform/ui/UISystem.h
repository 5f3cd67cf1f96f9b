#pragma once
// The UI of the frame: lays out the canvases, dispatches the primary pointer to buttons
// (step 1 of the frame, before any Update) and lists what is to be drawn.
//
// Draw order: screen pictures and screen texts first (by their z, then scene order), then
// the root canvases by sortingOrder (equal orders in scene order); inside a canvas,
// parents before children and earlier siblings before later ones. Later items are on top.
//
// Tap targets: graphics with raycastTarget on active objects, enabled, whose canvas groups
// all block raycasts and have an alpha above 0. The topmost one under the pointer takes
// the press; the button on it or on the nearest parent with a button answers it. Screen
// pictures are no tap targets here: the scenes that use them test ScreenPicture::HitTest.
// While a full-screen overlay has captured the frame's input (Input::CaptureFrame) no button
// takes the pointer. Scroll views (ScrollRect) get the pointer before a button is released;
// a press over one that turns into a drag lets the pressed button go unclicked.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextAnchor.h"

class GameObject;
class Graphic;
class Button;

class UISystem : public EngineSystem {
 public:
  enum class ItemKind { Image, Text };
  enum class ItemSource { Canvas, ScreenPicture, ScreenText };

  // One thing to draw. Pointers are valid until the next frame's removals.
  struct DrawItem {
    ItemKind kind = ItemKind::Image;
    ItemSource source = ItemSource::Canvas;
    int sortingOrder = 0;  // of its canvas (screen pictures and texts: below every canvas)
    GameObject* object = nullptr;
    Rect rect;  // screen pixels, bottom-left origin (bounding box); a screen text: its point, size 0
    std::array<Vector2, 4> corners{};  // bottom-left, top-left, top-right, bottom-right, pixels
    Color color;                       // colour × button tint × canvas group alpha (alpha may be 0)
    std::string sprite;                // picture name; empty: a plain rectangle
    float fillAmount = 1.f;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    std::string text;
    float fontSize = 0;                            // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;  // in the rect; a screen text: its anchor on the point
    bool bold = false;
    bool tapTarget = false;  // would take a tap here
  };

  // The frame's UI system, created on first use.
  static UISystem& Get();

  // Everything visible (active and enabled), in draw order.
  std::vector<DrawItem> DrawList();
  // The object of the topmost tap target under a screen point, or null.
  GameObject* RaycastTopmost(Vector2 screen);
  // Whether the topmost tap target under the point exists (game code can skip 3D taps then).
  bool IsPointerOverUI(Vector2 screen) { return RaycastTopmost(screen) != nullptr; }
  // The button being held down, or null.
  Button* pressedButton() const { return pressed_.get(); }
  // Lays out every canvas now (the frame does it before dispatching input).
  void Layout();

  void OnInput() override;

 private:
  Ref<Button> pressed_;
};
