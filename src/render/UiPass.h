#pragma once
// Draws the frame's UI list (screen pictures and texts, then the canvases) and the
// application's notices with the 2D painter, in the game's page style: panels and buttons
// with rounded corners, buttons raised with a soft shadow and pressed down while held,
// light texts with a drop shadow, texts wrapped in their boxes and shrunk (to half size
// at most) when they would overflow them.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UISystem.h"

namespace gf::render {

class Painter2D;

class UiPass {
 public:
  // A plain black rectangle over the whole screen (the dimming behind a pop-up): drawing
  // everything under it darker by `keep` gives the same picture without blending a layer
  // over every pixel, which software GL pays for pixel by pixel.
  struct Shade {
    size_t index = 0;  // the rectangle's place in the list
    float keep = 1;    // 1 - its alpha
  };
  // The topmost such rectangle of the list, if any.
  static std::optional<Shade> FindShade(const std::vector<UISystem::DrawItem>& items, int screenWidth,
                                        int screenHeight);
  // With a shade, the items under it are drawn darker by its `keep` and it is left out (the
  // view under them must have been drawn darker too).
  static void Draw(Painter2D& painter, const std::vector<UISystem::DrawItem>& items,
                   std::optional<Shade> shade = std::nullopt);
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
