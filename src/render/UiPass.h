#pragma once
// Draws the frame's UI list (screen pictures and texts, then the canvases) and the
// application's notices with the 2D painter, in the game's page style: panels and buttons
// with rounded corners, buttons raised with a soft shadow and pressed down while held,
// light texts with a drop shadow, texts wrapped in their boxes and shrunk (to half size
// at most) when they would overflow them.
#include <string>
#include <vector>

#include "platform/ui/UISystem.h"

namespace gf::render {

class Painter2D;

class UiPass {
 public:
  static void Draw(Painter2D& painter, const std::vector<UISystem::DrawItem>& items);
  // A notice being shown: its text and how long it has been on screen (seconds).
  struct Toast {
    std::string text;
    double age = 0;
  };
  static constexpr double kToastSeconds = 3.5;
  // The newest toasts (up to three) at the bottom of the screen, fading out at the end.
  static void DrawNotices(Painter2D& painter, const std::vector<Toast>& toasts);
  // Corner rounding of a plain panel of that size on a screen of that size (pixels).
  static float PanelRadius(float width, float height, int screenWidth, int screenHeight);
  // The font size at which a text fits its box (the given size when it fits or wrapping is
  // off; never below half of it).
  static float FittingSize(const Painter2D& painter, const UISystem::DrawItem& item);
};

}  // namespace gf::render
