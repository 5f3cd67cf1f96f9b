#pragma once
// Drawing on the screen in pixels (origin bottom-left, y up): rectangles with rounded
// corners, pictures and texts, gathered into as few draw calls as the pictures allow.
// The renderer uses it for the UI, and hands it to overlays (notices, test adverts).
// Calls are only valid between the renderer's Begin and End of the 2D pass.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/ui/TextAnchor.h"
#include "render/TextLayout.h"

namespace gf::render {

class FontAtlas;
class TextureCache;

// How a quad is drawn.
struct PaintLook {
  float radius = 0;      // corner rounding, pixels
  float shade = 0;       // brighter top and darker bottom by this fraction (0.1 is subtle)
  float radialFill = 1;  // 0..1 shown clockwise from the top
};

// How a text is drawn.
struct PaintTextStyle {
  float size = 16;  // line height, pixels
  bool bold = false;
  TextAnchor anchor = TextAnchor::UpperLeft;  // where the text sits in its box
  bool wrap = true;                           // break lines at the box's width
  float shadow = 0;                           // drop shadow opacity (0 none)
};

class Painter2D {
 public:
  using Look = PaintLook;
  using TextStyle = PaintTextStyle;

  Painter2D();
  ~Painter2D();

  // Corners: bottom-left, top-left, top-right, bottom-right (pixels).
  using Corners = std::array<Vector2, 4>;
  static Corners CornersOf(const Rect& r);

  void FillRect(const Rect& r, const Color& c, const Look& look = {});
  void FillQuad(const Corners& q, const Color& c, const Look& look = {});
  // A named picture stretched over the quad (uv gives the part of the picture), tinted by c.
  // Returns false (and draws nothing) when there is no such picture.
  bool DrawPicture(std::string_view name, const Corners& q, const Color& c, const Rect& uv = {0, 0, 1, 1},
                   const Look& look = {});
  void DrawTexture(unsigned texture, const Corners& q, const Color& c, const Rect& uv = {0, 0, 1, 1},
                   const Look& look = {});
  // A text inside a box (pixels). Returns the size of the laid-out block.
  Vector2 DrawText(std::string_view text, const Rect& box, const Color& c, const TextStyle& style);
  // A text whose anchor point sits at a screen point (no wrapping).
  Vector2 DrawTextAt(std::string_view text, Vector2 point, const Color& c, const TextStyle& style);
  // Pixel size of a named picture, (0, 0) when there is none.
  Vector2 PictureSize(std::string_view name) const;
  // Size of a text laid out at a width (0: no wrapping).
  Vector2 MeasureText(std::string_view text, float size, bool bold, float wrapWidth = 0) const;
  const FontAtlas* font() const;
  int width() const;
  int height() const;

  // ---- renderer
  bool Init(bool gles, const FontAtlas* font, unsigned fontTexture, TextureCache* textures);
  // Builds the programs Init left for their first use (a moment when the frame would wait anyway).
  void BuildPrograms();
  void Release();
  void Begin(int width, int height);
  void End();
  int drawCalls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace gf::render
