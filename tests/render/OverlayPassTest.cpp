/*
 * Shows each kind of SDK overlay over a white game page, lets the engine run two frames and reads
 * the pixels back. The white page makes any darkening measurable, and the overlay's own control
 * lookup says where to sample. The overlay is reached through a shared accessor, so each case
 * dismisses its overlay before the next is shown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "render/Frontend.h"

namespace {

using gf::render::Frontend;
using Kind = SdkOverlay::Kind;

struct Rgb {
  int r, g, b;
};

// Draws the SDK overlays offscreen over a white game screen. Skips without GL.
class OverlayPassTest : public ::testing::Test {
 protected:
  static constexpr int kW = 640, kH = 360;

  void SetUp() override {
    Frontend::Options o;
    o.offscreen = true;
    o.width = kW;
    o.height = kH;
    o.audio = false;
    if (!front.Open(o)) GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
    front.Attach(engine);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("WhitePage", &canvas->transform());
    g->AddComponent<Image>()->color = {1, 1, 1, 1};
    // Far larger than the 640 x 360 screen, so that white reaches the edges where some cases
    // sample.
    RectTransform::Of(*g).sizeDelta = {4000, 4000};
  }
  // This also runs after SetUp has skipped, when the front end never opened. The screen size is
  // static and outlives the fixture, so it is set back for later tests.
  void TearDown() override {
    front.Detach();
    front.Close();
    Screen::SetSize(1280, 720);
  }
  Rgb PixelAt(const Picture& p, Vector2 at) {
    const int x = int(at.x), y = int(at.y);
    // Points count y from the bottom but rows are stored from the top: y = 0 reads row 359 of 360.
    const uint8_t* px = &p.rgba[(size_t(p.height - 1 - y) * size_t(p.width) + size_t(x)) * 4];
    return {px[0], px[1], px[2]};
  }

  Engine engine;
  Frontend front;
};

TEST_F(OverlayPassTest, EachOverlayCoversTheGameAndShowsItsControl) {
  struct Case {
    Kind kind;
    const char* control;
    Vector2 covered;  // a point of the game that the overlay darkens
  } cases[] = {
      {Kind::TestInterstitial, "adCloseBtn", {kW / 2, kH / 2}},
      {Kind::TestRewarded, "adSkipBtn", {kW / 2, kH / 2}},
      {Kind::SignInSheet, "sheetConfirmBtn", {kW / 2, kH - 10}},
      {Kind::ShareSheet, "sheetCancelBtn", {kW / 2, kH - 10}},
      {Kind::WebViewPanel, "webCloseBtn", {5, 5}},
  };
  SdkOverlay& overlay = SdkOverlay::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(SdkOverlay::KindName(c.kind));
    SdkOverlay::Request r;
    r.kind = c.kind;
    r.closeDelaySeconds = 0;
    r.text = "https://example.org/glimmerfold";
    overlay.Show(r);
    engine.RunFrames(2);
    Picture pic = front.renderer().ReadPixels();
    Rgb covered = PixelAt(pic, c.covered);
    // White sums to 765; the overlay must bring the sum below 600, an average under 200 per
    // channel.
    EXPECT_LT(covered.r + covered.g + covered.b, 3 * 200);
    auto control = overlay.FindControl(c.control);
    ASSERT_TRUE(control);
    // The control's middle is drawn in something other than the backdrop around it.
    Vector2 mid{control->rect.x + control->rect.width / 2, control->rect.y + control->rect.height / 2};
    // Four pixels left of the control at the same height, so just outside its rectangle.
    Vector2 beside{control->rect.x - 4, mid.y};
    Rgb a = PixelAt(pic, mid), b = PixelAt(pic, beside);
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 30);
    overlay.Dismiss();
  }
}

}  // namespace
