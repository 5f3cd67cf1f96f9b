/*
 * Draws the simulated SDK screens (adverts, sheets and web panels) over the whole surface. Draw
 * picks one of three layouts from the view's kind and passes on a scale u, by which margins, text
 * and controls are sized. Each layout paints from back to front, so the order of calls decides
 * what covers what. Positions are in pixels with y growing upward. Nothing is stored between
 * frames: movement comes from the time and the seconds left that are passed in.
 */
#include "render/OverlayPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/Palette.h"
#include "render/Painter2D.h"

namespace gf::render {
namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kGrey;
using palette::kNight;
using palette::kPanel;
using palette::kPanelLight;
using palette::kShade;
using palette::kWhite;

using Kind = SdkOverlay::Kind;
using Control = SdkOverlay::Control;

// The square around a circle. Callers make it round by also giving the radius as the corner
// radius.
Rect Circle(Vector2 centre, float radius) { return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}; }
Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
Rect Lowered(Rect r, float by) {
  // y grows upward, so subtracting moves the rectangle down the screen.
  r.y -= by;
  return r;
}

Painter2D::TextStyle Style(float size, bool bold, TextAnchor anchor, float shadow = 0.4f) {
  Painter2D::TextStyle s;
  s.size = size;
  s.bold = bold;
  s.anchor = anchor;
  s.shadow = shadow;
  return s;
}

// A bar of thickness t from a to b.
Painter2D::Corners Bar(Vector2 a, Vector2 b, float t) {
  Vector2 d = b - a;
  // The floor avoids a division by zero when both ends coincide.
  float len = std::max(1e-3f, std::sqrt(d.x * d.x + d.y * d.y));
  // Half the thickness, at right angles to the bar. From (0, 0) to (10, 0) with t = 4, n is (0, 2)
  // and the corners lie at y = -2 and 2.
  Vector2 n = Vector2(-d.y, d.x) * (t / 2 / len);
  return {a - n, a + n, b + n, b - n};
}

// A raised button with its label, pressed flat and lower while held.
void DrawButton(Painter2D& p, const Control& c, const Color& colour, float u) {
  Rect r = c.pressed ? Lowered(c.rect, 2 * u) : c.rect;
  // Corners follow the height up to a limit: at u = 1 a button 72 high would get 21.6 and is held
  // to 16.
  Painter2D::Look look{std::min(r.height * 0.3f, 16 * u), c.pressed ? -0.05f : 0.09f, 1};
  // The shadow goes first so that the button covers all but its lower edge. A held button has
  // none, as it has moved down towards it.
  if (!c.pressed) p.FillRect(Lowered(r, 3 * u), Color{0, 0, 0, 0.3f}, look);
  p.FillRect(r, colour, look);
  p.DrawText(c.label, r, kWhite, Style(r.height * 0.42f, true, TextAnchor::MiddleCenter));
}

// A round close control with a cross.
void DrawCloseButton(Painter2D& p, const Control& c, const Color& disc, const Color& cross, float u) {
  Rect r = c.pressed ? Lowered(c.rect, 2 * u) : c.rect;
  float radius = r.width / 2;
  if (!c.pressed) p.FillRect(Circle(Centre(r) - Vector2(0, 3 * u), radius), Color{0, 0, 0, 0.3f}, {radius, 0, 1});
  p.FillRect(r, disc, {radius, c.pressed ? -0.05f : 0.09f, 1});
  Vector2 m = Centre(r);
  // At least two pixels thick, so that the cross stays visible on small controls.
  float arm = radius * 0.42f, t = std::max(2.f, radius * 0.16f);
  p.FillQuad(Bar(m + Vector2(-arm, -arm), m + Vector2(arm, arm), t), cross);
  p.FillQuad(Bar(m + Vector2(-arm, arm), m + Vector2(arm, -arm), t), cross);
}

// A ring showing `fraction` of a full turn clockwise from the top, the seconds inside on an
// opaque disc (inner).
void DrawCountdown(Painter2D& p, Vector2 centre, float radius, float fraction, float secondsLeft, const Color& ring,
                   const Color& inner) {
  // Three layers: a faint full disc as the track, the coloured part over it, then an opaque disc
  // of 0.8 of the radius that leaves just the rim showing. The inner colour therefore has to match
  // the background.
  p.FillRect(Circle(centre, radius), Color{1, 1, 1, 0.18f}, {radius, 0, 1});
  p.FillRect(Circle(centre, radius), ring, {radius, 0, std::clamp(fraction, 0.f, 1.f)});
  const float hole = radius * 0.8f;
  p.FillRect(Circle(centre, hole), inner, {hole, 0, 1});
  // Rounded up, so 0.2 seconds still reads 1 and 0 appears only when the time is over.
  std::string secs = std::to_string(int(std::ceil(std::max(0.f, secondsLeft))));
  p.DrawTextAt(secs, centre, kWhite, Style(hole * 1.05f, true, TextAnchor::MiddleCenter, 0));
}

// A few soft bubbles drifting on the advert's backdrop.
void DrawBubbles(Painter2D& p, float w, float h, double time, const Color& c) {
  for (int i = 0; i < 6; ++i) {
    // The phase depends on time and index alone; the 1.7 keeps the bubbles from moving in step.
    float phase = float(time * 0.25 + i * 1.7);
    float r = (0.08f + 0.05f * float(i % 3)) * std::min(w, h);
    // Columns run evenly from left to right, while (i * 5) % 3 gives 0, 2, 1, 0, 2, 1, which puts
    // neighbours at 0.25, 0.75 and 0.5 of the height.
    Vector2 centre{w * (0.1f + 0.16f * float(i)) + std::sin(phase) * r * 0.3f,
                   h * (0.25f + 0.5f * float((i * 5) % 3) / 2.f) + std::cos(phase * 0.8f) * r * 0.3f};
    p.FillRect(Circle(centre, r), c, {r, 0, 1});
  }
}

// The "TEST AD" badge in the top-left corner.
void DrawBadge(Painter2D& p, const char* text, float h, float u) {
  Painter2D::TextStyle s = Style(22 * u, true, TextAnchor::MiddleCenter, 0);
  Vector2 size = p.MeasureText(text, s.size, true);
  // The width follows the measured text with 18 * u on either side; the top edge lies 24 * u below
  // the top of the screen.
  Rect r{24 * u, h - 24 * u - 44 * u, size.x + 36 * u, 44 * u};
  p.FillRect(r, kGold, {r.height / 2, 0.08f, 1});
  p.DrawText(text, r, kNight, s);
}

void DrawAdvert(Painter2D& p, const SdkOverlay::View& v, double time, float u) {
  const float w = float(p.width()), h = float(p.height());
  const bool rewarded = v.kind == Kind::TestRewarded;
  const Color back = rewarded ? Color{0.26f, 0.15f, 0.42f, 1} : Color{0.09f, 0.32f, 0.45f, 1};
  p.FillRect({0, 0, w, h}, back, {0, 0.3f, 1});
  DrawBubbles(p, w, h, time, Color{1, 1, 1, 0.05f});
  DrawBadge(p, rewarded ? "REWARDED TEST AD" : "TEST AD", h, u);

  // The share of time still to run. A length of zero counts as finished instead of dividing by it.
  const float fraction = v.lengthSeconds > 0 ? v.secondsLeft / v.lengthSeconds : 0;
  float titleY = h * 0.56f;
  if (rewarded) {
    DrawCountdown(p, {w / 2, h * 0.64f}, 84 * u, fraction, v.secondsLeft, kGold, back);
    // The title moves down to make room for the large ring; the text below is placed from titleY
    // and follows it.
    titleY = h * 0.40f;
    // How much has been watched, along the bottom edge.
    p.FillRect({0, 0, w, 10 * u}, Color{0, 0, 0, 0.35f});
    // With 12 of 30 seconds left the fraction is 0.4 and the bar covers 0.6 of the width.
    p.FillRect({0, 0, w * (1 - std::clamp(fraction, 0.f, 1.f)), 10 * u}, kGold);
  }
  p.DrawText(v.title, {w * 0.1f, titleY, w * 0.8f, 80 * u}, kWhite, Style(60 * u, true, TextAnchor::MiddleCenter));
  p.DrawText(v.text, {w * 0.15f, titleY - 110 * u, w * 0.7f, 100 * u}, Color{1, 1, 1, 0.9f},
             Style(28 * u, false, TextAnchor::UpperCenter));
  p.DrawText("Simulated advert: nothing is bought or tracked", {0, 22 * u, w, 30 * u}, Color{1, 1, 1, 0.6f},
             Style(18 * u, false, TextAnchor::MiddleCenter, 0));

  bool closeShown = false;
  // The view decides when the close control exists; here it is recognised by name, and other
  // controls become plain buttons.
  for (const Control& c : v.controls) {
    if (c.name == "adCloseBtn") {
      DrawCloseButton(p, c, Color{0, 0, 0, 0.55f}, kWhite, u);
      closeShown = true;
    } else {
      DrawButton(p, c, Color{0.1f, 0.1f, 0.14f, 0.75f}, u);
    }
  }
  if (!rewarded && !closeShown) {
    // Where the close control will show: a ring running down the seconds until then.
    const float size = 64 * u;
    Vector2 centre{w - 24 * u - size / 2, h - 24 * u - size / 2};
    DrawCountdown(p, centre, size / 2, fraction, v.secondsLeft, kWhite, Color{0.04f, 0.14f, 0.21f, 1});
  }
}

void DrawSheet(Painter2D& p, const SdkOverlay::View& v, float u) {
  const float w = float(p.width()), h = float(p.height());
  p.FillRect({0, 0, w, h}, kShade);
  const Rect& r = v.panel;
  p.FillRect(Lowered(r, 4 * u), Color{0, 0, 0, 0.35f}, {18 * u, 0, 1});
  p.FillRect(r, kPanel, {18 * u, 0.06f, 1});
  // The grab handle of a sheet.
  p.FillRect({r.x + r.width / 2 - 36 * u, r.y + r.height - 18 * u, 72 * u, 6 * u}, Color{1, 1, 1, 0.3f}, {3 * u, 0, 1});
  const float pad = 28 * u;
  // A cursor that moves down the panel as parts are placed.
  float top = r.y + r.height - 34 * u;
  p.DrawText(v.title, {r.x + pad, top - 44 * u, r.width - 2 * pad, 44 * u}, kWhite,
             Style(34 * u, true, TextAnchor::MiddleCenter));
  top -= 44 * u + 14 * u;
  // Keeps a strip of 72 * u, plus a gap, free above the bottom padding for the buttons, whose own
  // rectangles come with the view.
  const float bodyBottom = r.y + pad + 72 * u + 18 * u;
  // On a panel too short for everything the body shrinks to no height rather than a negative one.
  Rect body{r.x + pad, bodyBottom, r.width - 2 * pad, std::max(0.f, top - bodyBottom)};
  if (v.kind == Kind::ShareSheet) {
    // The link sits in a field of its own.
    p.FillRect(body, kPanelLight, {12 * u, 0, 1});
    body = {body.x + 16 * u, body.y + 8 * u, body.width - 32 * u, body.height - 16 * u};
    p.DrawText(v.text, body, kGold, Style(24 * u, false, TextAnchor::MiddleCenter, 0));
  } else {
    p.DrawText(v.text, body, Color{1, 1, 1, 0.9f}, Style(24 * u, false, TextAnchor::MiddleCenter));
  }
  for (const Control& c : v.controls) DrawButton(p, c, c.name == "sheetConfirmBtn" ? kGreen : kGrey, u);
}

void DrawWebView(Painter2D& p, const SdkOverlay::View& v, float u) {
  const float w = float(p.width()), h = float(p.height());
  p.FillRect({0, 0, w, h}, kShade);
  const Rect& r = v.panel;
  const float radius = 14 * u, bar = 72 * u;
  p.FillRect(Lowered(r, 4 * u), Color{0, 0, 0, 0.35f}, {radius, 0, 1});
  p.FillRect(r, Color{0.95f, 0.95f, 0.97f, 1}, {radius, 0, 1});
  // The title bar: rounded on top, square where it meets the page.
  Rect titleBar{r.x, r.y + r.height - bar, r.width, bar};
  p.FillRect(titleBar, kBlue, {radius, 0.12f, 1});
  // A plain strip as high as the corner radius covers the bar's rounded lower corners.
  p.FillRect({titleBar.x, titleBar.y, titleBar.width, radius}, kBlue);
  const float pad = 28 * u;
  // The title also stops one bar height short of the right edge, clear of a close control there.
  p.DrawText(v.title, {titleBar.x + pad, titleBar.y, titleBar.width - 2 * pad - bar, bar}, kWhite,
             Style(30 * u, true, TextAnchor::MiddleLeft));
  p.DrawText(v.text, {r.x + pad, r.y + pad, r.width - 2 * pad, r.height - bar - 2 * pad}, Color{0.12f, 0.13f, 0.18f, 1},
             Style(24 * u, false, TextAnchor::UpperLeft, 0));
  // The two close names are tested first, so the last control is drawn green only if it is not one
  // of them; other buttons are grey.
  for (const Control& c : v.controls) {
    if (c.name == "webCloseBtn" || c.name == "servicesCloseBtn")
      DrawCloseButton(p, c, Color{1, 1, 1, 0.18f}, kWhite, u);
    else
      DrawButton(p, c, c.name == v.controls.back().name ? kGreen : kGrey, u);
  }
}

}  // namespace

void OverlayPass::Draw(Painter2D& p, const SdkOverlay::View& v, double time) {
  // Layout sizes are written for a shorter side of 720 pixels: 1080 gives 1.5, while 320 would
  // give 0.44 and is held at 0.5 to stay legible.
  const float u = std::max(0.5f, float(std::min(p.width(), p.height())) / 720.f);
  switch (v.kind) {
    case Kind::TestInterstitial:
    case Kind::TestRewarded:
      DrawAdvert(p, v, time, u);
      break;
    case Kind::SignInSheet:
    case Kind::ShareSheet:
      DrawSheet(p, v, u);
      break;
    case Kind::WebViewPanel:
    case Kind::ServicesScreen:
      DrawWebView(p, v, u);
      break;
  }
}

}  // namespace gf::render
