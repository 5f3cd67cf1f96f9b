/*
 * Paints the UI list in order, later items over earlier ones, and puts notices at the bottom of
 * the screen. What FindShade returns can be passed to Draw, which leaves that rectangle out and
 * darkens the items before it. Draw tries an item's picture and falls back to a plain panel when
 * none is drawn. Corners run lower-left, upper-left, upper-right, lower-right in pixels with y up,
 * and the helpers here depend on that order. Sizes scale with the screen's shorter side, taking
 * 720 as 1.
 */
#include "render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "render/Painter2D.h"

namespace gf::render {
namespace {

// The weights add up to 1, so white gives 1, pure green 0.59 and pure red 0.3.
float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Shrinks the quad's far edge to show `fill` of it (horizontal from the left, vertical from the bottom).
Painter2D::Corners Clip(const Painter2D::Corners& q, float fill, bool vertical, Rect& uv) {
  Painter2D::Corners c = q;
  if (vertical) {
    c[1] = q[0] + (q[1] - q[0]) * fill;
    c[2] = q[3] + (q[2] - q[3]) * fill;
    // The picture's area is cut by the same share, so a half-filled picture shows its lower half
    // instead of being squashed.
    uv.height *= fill;
  } else {
    c[2] = q[1] + (q[2] - q[1]) * fill;
    c[3] = q[0] + (q[3] - q[0]) * fill;
    uv.width *= fill;
  }
  return c;
}

Painter2D::Corners Offset(Painter2D::Corners q, Vector2 d) {
  for (Vector2& p : q) p += d;
  return q;
}

// The corners shrunk about their centre to the picture's proportions.
Painter2D::Corners Fit(const Painter2D::Corners& q, float pictureAspect) {
  Vector2 centre = (q[0] + q[2]) * 0.5f;
  Vector2 ax = (q[3] - q[0]) * 0.5f, ay = (q[1] - q[0]) * 0.5f;
  float w = glm::length(ax), h = glm::length(ay);
  if (w <= 0 || h <= 0 || pictureAspect <= 0) return q;
  // A 200 x 100 box with a square picture has 2 > 1, so the width is scaled by 100 * 1 / 200 to
  // 100.
  if (w / h > pictureAspect)
    ax *= (h * pictureAspect) / w;
  else
    ay *= (w / pictureAspect) / h;
  return {centre - ax - ay, centre - ax + ay, centre + ax + ay, centre + ax - ay};
}

}  // namespace

float UiPass::PanelRadius(float w, float h, int sw, int sh) {
  float m = std::min(w, h);
  if (m < 8.f) return 0;
  // Backgrounds that fill the screen, or bars across it, keep square corners.
  if (w >= 0.97f * float(sw) || h >= 0.97f * float(sh)) return 0;
  float scale = float(std::min(sw, sh)) / 720.f;
  // With a shorter side of 720 the cap is 16 pixels: a 200 x 60 panel gets 60 * 0.22 = 13.2, a 200
  // x 100 one gets 16 instead of 22.
  return std::min(m * 0.22f, 16.f * std::max(scale, 0.5f));
}

float UiPass::FittingSize(const Painter2D& painter, const UISystem::DrawItem& item) {
  float size = item.fontSize;
  const Rect& r = item.rect;
  if (item.source != UISystem::ItemSource::Canvas || r.width <= 0 || r.height <= 0) return size;
  // A size of 40 goes through 35.2, 31, 27.3, 24 and 21.1; the sixth step falls below 20, and 20
  // is returned unmeasured.
  for (int i = 0; i < 6; ++i) {
    Vector2 s = painter.MeasureText(item.text, size, item.bold, r.width);
    bool widthOk = s.x <= r.width * 1.02f;
    // A line up to 1.2 times the font size passes even in a lower box.
    bool heightOk = s.y <= std::max(r.height * 1.15f, size * 1.2f);
    if (widthOk && heightOk) break;
    size *= 0.88f;
    if (size < item.fontSize * 0.5f) return item.fontSize * 0.5f;
  }
  return size;
}

std::optional<UiPass::Shade> UiPass::FindShade(const std::vector<UISystem::DrawItem>& items, int sw, int sh) {
  for (size_t i = items.size(); i-- > 0;) {
    const UISystem::DrawItem& it = items[i];
    if (it.kind != UISystem::ItemKind::Image || !it.sprite.empty() || it.fillAmount < 1.f) continue;
    // Up to half of a 1/255 step still counts as black.
    if (std::max({it.color.r, it.color.g, it.color.b}) > 0.5f / 255.f || it.color.a <= 0.001f) continue;
    // Draw gives buttons a shadow and shading, so one is not a plain rectangle.
    if (it.object && it.object->GetComponent<Button>()) continue;
    // Square to the screen and over all of it.
    const Painter2D::Corners& q = it.corners;
    const bool square = q[0].x == q[1].x && q[2].x == q[3].x && q[0].y == q[3].y && q[1].y == q[2].y;
    if (!square || std::min(q[0].x, q[2].x) > 0.f || std::min(q[0].y, q[1].y) > 0.f ||
        std::max(q[0].x, q[2].x) < float(sw) || std::max(q[0].y, q[1].y) < float(sh))
      continue;
    // Blending black at alpha 0.6 over a colour leaves 0.4 of it, which is the keep returned.
    return Shade{i, 1.f - std::min(it.color.a, 1.f)};
  }
  return std::nullopt;
}

void UiPass::Draw(Painter2D& p, const std::vector<UISystem::DrawItem>& items, std::optional<Shade> shade) {
  const int sw = p.width(), sh = p.height();
  const float unit = std::max(1.f, float(std::min(sw, sh)) / 720.f);
  for (size_t index = 0; index < items.size(); ++index) {
    if (shade && index == shade->index) continue;
    const UISystem::DrawItem& it = items[index];
    Color color = it.color;
    if (shade && index < shade->index)
      color = Color{color.r * shade->keep, color.g * shade->keep, color.b * shade->keep, color.a};
    if (color.a <= 0.001f) continue;
    if (it.kind == UISystem::ItemKind::Text) {
      if (it.text.empty() || it.fontSize <= 0) continue;
      Painter2D::TextStyle style;
      style.bold = it.bold;
      style.anchor = it.alignment;
      // Judged by the item's own colour, so dimming under a shade does not take the shadow away.
      style.shadow = Luma(it.color) > 0.55f ? 0.45f : 0.f;
      // Looks up the parents, so a label on a child of the button moves down with it.
      const Button* button = it.object ? it.object->GetComponentInParent<Button>() : nullptr;
      Vector2 press = button && button->isPressed() ? Vector2(0, -2.f * unit) : Vector2(0);
      if (it.source == UISystem::ItemSource::ScreenText) {
        style.size = it.fontSize;
        style.wrap = false;
        p.DrawTextAt(it.text, Vector2(it.rect.x, it.rect.y) + press, color, style);
      } else {
        style.size = FittingSize(p, it);
        Rect box = it.rect;
        box.x += press.x;
        box.y += press.y;
        p.DrawText(it.text, box, color, style);
      }
      continue;
    }
    Painter2D::Corners q = it.corners;
    const Button* button = it.object ? it.object->GetComponent<Button>() : nullptr;
    bool pressed = button && button->isPressed();
    if (pressed) q = Offset(q, Vector2(0, -2.f * unit));
    // Taken before clipping, so a filling bar keeps the corner radius of its full size.
    float w = glm::length(q[3] - q[0]), h = glm::length(q[1] - q[0]);
    Rect uv{0, 0, 1, 1};
    Painter2D::Look look;
    if (it.fillMethod == FillMethod::Radial360)
      look.radialFill = it.fillAmount;
    else if (it.fillAmount < 1.f)
      q = Clip(q, it.fillAmount, it.fillMethod == FillMethod::Vertical, uv);
    if (it.fillAmount <= 0.f) continue;
    bool drawn = false;
    if (!it.sprite.empty()) {
      Painter2D::Corners pq = q;
      if (it.preserveAspect)
        if (Vector2 size = p.PictureSize(it.sprite); size.y > 0) pq = Fit(q, size.x / size.y);
      drawn = p.DrawPicture(it.sprite, pq, color, uv, look);
    }
    if (!drawn) {
      look.radius = PanelRadius(w, h, sw, sh);
      if (button && w > 0 && h > 0) {
        // Buttons stand out: a soft shadow under them, lit from above, pressed flat.
        if (!pressed) p.FillQuad(Offset(q, Vector2(0, -3.f * unit)), Color{0, 0, 0, 0.28f * color.a}, look);
        look.shade = pressed ? -0.05f : 0.09f;
      }
      p.FillQuad(q, color, look);
    }
  }
}

void UiPass::DrawNotices(Painter2D& p, const std::vector<Toast>& toasts) {
  const float unit = std::max(0.75f, float(std::min(p.width(), p.height())) / 720.f);
  float y = 28.f * unit;
  int shown = 0;
  // Goes from the end of the list, where the newest are expected, and stacks upwards; expired ones
  // do not use up the three places.
  for (auto it = toasts.rbegin(); it != toasts.rend() && shown < 3; ++it) {
    double age = it->age;
    if (age < 0 || age > kToastSeconds) continue;
    // Opacity starts at 0.2 and is full from 0.12 seconds; over the last half second it falls, to
    // 0.5 at age 3.25.
    float alpha = float(std::min(1.0, (kToastSeconds - age) / 0.5) * std::min(1.0, age / 0.15 + 0.2));
    Painter2D::TextStyle style;
    style.size = 20.f * unit;
    style.anchor = TextAnchor::MiddleCenter;
    style.wrap = true;
    float maxWidth = float(p.width()) * 0.7f;
    Vector2 s = p.MeasureText(it->text, style.size, false, maxWidth);
    float padX = 22.f * unit, padY = 10.f * unit;
    Rect box{(float(p.width()) - s.x) * 0.5f - padX, y, s.x + 2 * padX, s.y + 2 * padY};
    p.FillRect(box, Color{0.07f, 0.08f, 0.12f, 0.82f * alpha}, Painter2D::Look{box.height * 0.5f, 0, 1});
    p.DrawText(it->text, Rect{box.x + padX, box.y + padY, s.x, s.y}, Color{1, 1, 1, alpha}, style);
    y += box.height + 8.f * unit;
    ++shown;
  }
}

}  // namespace gf::render
