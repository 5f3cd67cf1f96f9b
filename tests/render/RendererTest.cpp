#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ArtPictures.h"
#include "content/GameContent.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/ParticleBurst.h"
#include "platform/visual/TextMesh.h"
#include "render/Frontend.h"
#include "render/Painter2D.h"

using namespace glimmerfold;

namespace {

using gf::render::Frontend;

struct Rgb {
  int r, g, b;
};

// Draws small scenes offscreen (SDL's offscreen driver, Mesa's software GL). Skips when no
// GL context can be made on this machine. Run with ASAN_OPTIONS=detect_leaks=0 under the
// address sanitizer: the GL driver is unloaded at exit.
class RendererTest : public ::testing::Test {
 protected:
  static constexpr int kW = 320, kH = 180;

  // The game paints the pictures these scenes name.
  void SetUp() override {
    InstallGameContent();
    Open(false);
  }
  void TearDown() override {
    front.Detach();
    front.Close();
    Screen::SetSize(1280, 720);
  }
  void Open(bool desktopGL, const std::string& frameLog = "", const std::string& programLog = "") {
    Frontend::Options o;
    o.frameLog = frameLog;
    o.programLog = programLog;
    o.offscreen = true;
    o.width = kW;
    o.height = kH;
    o.audio = false;
    o.desktopGL = desktopGL;
    if (!front.Open(o)) GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
    front.Attach(engine);
  }

  GameObject* MakeCamera(Color background = {0.45f, 0.68f, 0.92f, 1}) {
    GameObject* g = GameObject::Create("Main Camera");
    g->tag = "MainCamera";
    g->transform().SetPosition({0, 1, -5});
    g->AddComponent<Camera>()->backgroundColor = background;
    return g;
  }
  MeshRenderer* MakeMesh(MeshRenderer::Shape shape, Vector3 pos, Vector3 scale, Color c) {
    GameObject* g = GameObject::Create("mesh");
    g->transform().SetPosition(pos);
    g->transform().SetLocalScale(scale);
    auto* r = g->AddComponent<MeshRenderer>();
    r->shape = shape;
    r->color = c;
    return r;
  }
  Rgb PixelAt(const Picture& p, int x, int yFromBottom) {
    const uint8_t* px = &p.rgba[(size_t(p.height - 1 - yFromBottom) * size_t(p.width) + size_t(x)) * 4];
    return {px[0], px[1], px[2]};
  }
  // A green panel over the left half, a white text on the right and a red dot of a screen
  // picture, over a camera's view.
  void PanelsTextsAndPicturesDrawOverTheView() {
    MakeCamera();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", &canvas->transform());
    auto& rt = RectTransform::Of(*panel);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0.5f, 1};
    rt.sizeDelta = {0, 0};
    rt.SetAnchoredPosition({0, 0});
    panel->AddComponent<Image>()->color = {0.1f, 0.8f, 0.2f, 1};
    GameObject* label = GameObject::Create("label", &canvas->transform());
    auto& lt = RectTransform::Of(*label);
    lt.sizeDelta = {600, 200};
    lt.SetAnchoredPosition({320, 0});  // the right half, in canvas units
    auto* text = label->AddComponent<Text>();
    text->text = "HELLO";
    text->fontSize = 150;
    text->color = Color::White();
    text->alignment = TextAnchor::MiddleCenter;
    GameObject* dot = GameObject::Create("dot");
    dot->transform().SetPosition({0.9f, 0.1f, 0});
    auto* pic = dot->AddComponent<ScreenPicture>();
    pic->color = {1, 0, 0, 1};
    pic->pixelInset = {-5, -5, 10, 10};

    Picture p = Frame();
    Rgb left = PixelAt(p, kW / 4, kH / 2);
    EXPECT_GT(left.g, 150);
    EXPECT_LT(left.r, 60);
    int white = 0;  // the letters, on the right half
    for (int x = kW / 2; x < kW; ++x)
      for (int y = kH / 3; y < 2 * kH / 3; ++y) {
        Rgb c = PixelAt(p, x, y);
        white += c.r > 230 && c.g > 230 && c.b > 230;
      }
    EXPECT_GT(white, 200);
    Rgb red = PixelAt(p, int(0.9f * kW), int(0.1f * kH));
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
  }
  Picture Frame() {
    engine.RunFrames(1);
    return front.renderer().ReadPixels();
  }

  Engine engine;
  Frontend front;
};

TEST_F(RendererTest, ABoxInFrontOfTheCameraColoursTheMiddleOfTheScreen) {
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
  Picture p = Frame();
  ASSERT_EQ(p.width, kW);
  ASSERT_EQ(p.height, kH);
  Rgb mid = PixelAt(p, kW / 2, kH / 2);
  EXPECT_GT(mid.r, 120);
  EXPECT_LT(mid.g, 60);
  EXPECT_LT(mid.b, 60);
  Rgb sky = PixelAt(p, 5, kH - 5);  // the top corner is sky: blue above everything else
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.b, 150);
  EXPECT_EQ(p.rgba[3], 255);  // frames are opaque
}

TEST_F(RendererTest, GlassShowsWhatIsBehindIt) {
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 3}, {4, 4, 0.2f}, {0.1f, 0.2f, 0.9f, 1});
  MeshRenderer* glass = MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {1.5f, 1.5f, 0.2f}, {1, 1, 0.1f, 0.4f});
  glass->glass = true;
  Rgb through = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_GT(through.b, 80) << "the blue wall shows through";
  EXPECT_GT(through.r, 80) << "tinted yellow by the glass";
}

TEST_F(RendererTest, TheGroundAndAHiddenObjectDoNotShowThroughACloserOne) {
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Sphere, {0, 1, 4}, {2, 2, 2}, {0.1f, 0.9f, 0.1f, 1});
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {1, 1, 1}, {0.9f, 0.9f, 0.9f, 1});
  Rgb mid = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_GT(mid.r, 120);
  EXPECT_NEAR(mid.r, mid.g, 40);  // white-ish box, not the green sphere behind it
}

TEST_F(RendererTest, CanvasPanelsTextsAndScreenPicturesDrawOverTheView) { PanelsTextsAndPicturesDrawOverTheView(); }

// The screen's programs build and draw the same on desktop GL, whose language words some of
// their values differently.
TEST_F(RendererTest, CanvasPanelsTextsAndScreenPicturesDrawOnDesktopGlToo) {
  TearDown();
  Open(true);
  if (IsSkipped()) return;
  PanelsTextsAndPicturesDrawOverTheView();
  EXPECT_FALSE(front.window().gles());
}

// Pictures the same along an axis (the level's top bar) and soft gradients are drawn from a
// grid of their colours instead of their texture, the low-time vignette from its curve: on a
// black screen each pixel shows what the linear filter would have read, the right way up, and
// nothing in the vignette's clear middle.
TEST_F(RendererTest, PicturesDrawnFromTheirColoursLookAsTheirTextureWould) {
  for (const char* name : {"Gradient", "alert", "hud_top"}) {
    SCOPED_TRACE(name);
    GameObject* back = GameObject::Create("back");
    back->transform().SetPosition({0, 0, 0});
    auto* black = back->AddComponent<ScreenPicture>();
    black->color = {0, 0, 0, 1};
    black->pixelInset = {0, 0, float(kW), float(kH)};
    GameObject* over = GameObject::Create("over");
    over->transform().SetPosition({0, 0, 1});  // higher z draws on top
    auto* pic = over->AddComponent<ScreenPicture>();
    pic->texture = name;
    pic->color = Color::White();
    pic->pixelInset = {0, 0, float(kW), float(kH)};

    Picture frame = Frame();
    std::optional<Picture> art = ArtPictures::Paint(name);
    ASSERT_TRUE(art);
    // A channel of the picture at a point of the screen, read bilinearly between its pixels.
    auto channel = [&](float u, float v, int k) {
      float fx = std::clamp(u * float(art->width) - 0.5f, 0.f, float(art->width - 1));
      float fy = std::clamp((1 - v) * float(art->height) - 0.5f, 0.f, float(art->height - 1));
      int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, art->width - 1), y1 = std::min(y0 + 1, art->height - 1);
      auto c = [&](int x, int y) {
        return float(art->rgba[(size_t(y) * size_t(art->width) + size_t(x)) * 4 + size_t(k)]);
      };
      float tx = fx - float(x0), ty = fy - float(y0);
      return (c(x0, y0) * (1 - tx) + c(x1, y0) * tx) * (1 - ty) + (c(x0, y1) * (1 - tx) + c(x1, y1) * tx) * ty;
    };
    for (auto [u, v] : std::vector<std::pair<float, float>>{{0.5f, 0.5f},
                                                            {0.5f, 0.05f},
                                                            {0.5f, 0.95f},
                                                            {0.03f, 0.5f},
                                                            {0.97f, 0.97f},
                                                            {0.8f, 0.3f},
                                                            {0.1f, 0.7f},
                                                            {0.4f, 0.01f}}) {
      int x = int(u * kW), y = int(v * kH);
      float pu = (float(x) + 0.5f) / kW, pv = (float(y) + 0.5f) / kH;
      float want = channel(pu, pv, 0) * channel(pu, pv, 3) / 255.f;  // red over black
      EXPECT_NEAR(PixelAt(frame, x, y).r, want, 12) << "at " << u << ", " << v;
    }
    Destroy(back);
    Destroy(over);
    engine.RunFrames(1);
  }
}

// A painted edge wash (the low-time alert) is drawn from its own curve: over black, at full
// strength, every pixel shows what the painting would to within a few steps (the painting's
// own pixels blur its crease along the diagonals a little), the crease too.
TEST_F(RendererTest, AnEdgeWashLooksAsItsPaintingEverywhere) {
  GameObject* back = GameObject::Create("back");
  auto* black = back->AddComponent<ScreenPicture>();
  black->color = {0, 0, 0, 1};
  black->pixelInset = {0, 0, float(kW), float(kH)};
  GameObject* over = GameObject::Create("over");
  over->transform().SetPosition({0, 0, 1});
  auto* pic = over->AddComponent<ScreenPicture>();
  pic->texture = "alert";
  pic->color = Color::White();
  pic->pixelInset = {0, 0, float(kW), float(kH)};
  Picture frame = Frame();
  std::optional<Picture> art = ArtPictures::Paint("alert");
  ASSERT_TRUE(art);
  int worst = 0, compared = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The painting's alpha read bilinearly at the pixel's centre; outside its outermost
      // pixels' centres the painting says no more than their value.
      float fx = (float(x) + 0.5f) / kW * float(art->width) - 0.5f;
      float fy = (1 - (float(y) + 0.5f) / kH) * float(art->height) - 0.5f;
      if (fx < 0 || fy < 0 || fx > float(art->width - 1) || fy > float(art->height - 1)) continue;
      ++compared;
      int x0 = int(fx), y0 = int(fy), x1 = std::min(x0 + 1, art->width - 1), y1 = std::min(y0 + 1, art->height - 1);
      auto a = [&](int px, int py) { return float(art->rgba[(size_t(py) * size_t(art->width) + size_t(px)) * 4 + 3]); };
      float tx = fx - float(x0), ty = fy - float(y0);
      float want = (a(x0, y0) * (1 - tx) + a(x1, y0) * tx) * (1 - ty) + (a(x0, y1) * (1 - tx) + a(x1, y1) * tx) * ty;
      int d = int(std::lround(std::fabs(float(PixelAt(frame, x, y).r) - want)));
      worst = std::max(worst, d);
    }
  EXPECT_GT(compared, kW * kH * 9 / 10);
  EXPECT_LE(worst, 3);
}

// A light text's drop shadow is drawn with each glyph in one pass. It looks as it did when
// every shadow was blended first and the glyphs over them, to within a few steps (the pass
// rounds once instead of twice).
TEST_F(RendererTest, ATextsShadowDrawnWithItsGlyphsLooksAsWhenDrawnUnderThem) {
  MakeCamera();
  const std::string words = "Sq4";
  const Color white = Color::White();
  auto draw = [&](bool onePass) {
    front.renderer().SetOverlay([&, onePass](gf::render::Painter2D& p) {
      p.FillRect({0, 0, float(kW), float(kH)}, {0.35f, 0.45f, 0.6f, 1});
      gf::render::Painter2D::TextStyle style;
      style.size = 110;  // the shadow's shift is then whole pixels, (3, -5), as a box's place is
      style.wrap = false;
      const Rect box{10, 20, float(kW) - 20, 140};
      if (onePass) {
        style.shadow = 0.45f;
        p.DrawText(words, box, white, style);
        return;
      }
      const float o = std::max(1.f, style.size / 22.f);
      p.DrawText(words, {box.x + o * 0.6f, box.y - o, box.width, box.height}, {0, 0, 0, 0.45f}, style);
      p.DrawText(words, box, white, style);
    });
    return Frame();
  };
  const Picture apart = draw(false), together = draw(true);
  front.renderer().SetOverlay(nullptr);
  ASSERT_EQ(apart.rgba.size(), together.rgba.size());
  int worst = 0, shaded = 0;
  for (size_t i = 0; i < apart.rgba.size(); i += 4) {
    int d = 0;
    for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(apart.rgba[i + k] - together.rgba[i + k]));
    worst = std::max(worst, d);
    shaded += together.rgba[i] < 60;  // the shadow, darker than the page
  }
  EXPECT_GT(shaded, 100);
  EXPECT_LE(worst, 3);
}

TEST_F(RendererTest, PointLightsBrightenWhatIsNearThem) {
  MakeCamera({0.05f, 0.05f, 0.08f, 1});
  GameObject* sun = GameObject::Create("sun");
  auto* dim = sun->AddComponent<Light>();
  dim->type = Light::Type::Directional;
  dim->intensity = 0.05f;
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {2, 2, 2}, {0.8f, 0.8f, 0.8f, 1});
  Rgb dark = PixelAt(Frame(), kW / 2, kH / 2);
  GameObject* lamp = GameObject::Create("muzzle flash");
  lamp->transform().SetPosition({0, 1, -1.5f});
  auto* flash = lamp->AddComponent<Light>();
  flash->color = {1, 0.8f, 0.4f, 1};
  flash->range = 5;
  flash->intensity = 1;
  Rgb lit = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_GT(lit.r, dark.r + 40);
  flash->intensity = 0;  // faded out: as dark as before
  Rgb faded = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_NEAR(faded.r, dark.r, 3);
}

TEST_F(RendererTest, CutOutBoardsShowTheirPaintAndNotTheirCorners) {
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 3}, {6, 6, 0.2f}, {0.1f, 0.1f, 0.9f, 1});
  MeshRenderer* head = MakeMesh(MeshRenderer::Shape::Quad, {0, 1, 0}, {2.5f, 2.5f, 1}, Color::White());
  head->texture = "CutoutHead";
  Picture p = Frame();
  Rgb face = PixelAt(p, kW / 2, kH / 2);
  EXPECT_GT(face.r, 150);  // skin
  EXPECT_GT(face.r, face.b);
  // The board's corner is cut away: the blue wall behind shows there.
  Vector3 corner = Camera::main()->WorldToScreenPoint({-1.15f, 2.15f, 0});
  float sx = corner.x / float(Screen::width()) * kW, sy = corner.y / float(Screen::height()) * kH;
  Rgb cut = PixelAt(p, int(sx), int(sy));
  EXPECT_GT(cut.b, cut.r + 50);
}

TEST_F(RendererTest, WorldTextsAndShardsAreDrawnInTheView) {
  MakeCamera({0.2f, 0.2f, 0.2f, 1});
  Picture empty = Frame();
  GameObject* pop = GameObject::Create("pop");
  pop->transform().SetPosition({-1, 1, 0});
  auto* text = pop->AddComponent<TextMesh>();
  text->text = "+100";
  text->characterSize = 0.1f;
  text->fontSize = 60;
  text->color = {1, 0.9f, 0.2f, 1};
  text->anchor = TextMesh::Anchor::MiddleCenter;
  GameObject* burst = GameObject::Create("burst");
  burst->transform().SetPosition({1.2f, 1, 0});
  auto* shards = burst->AddComponent<ParticleBurst>();
  shards->count = 60;
  shards->gravityFactor = 0;
  shards->minSpeed = shards->maxSpeed = 0.3f;
  shards->lifetime = 10;
  shards->size = 0.15f;
  shards->color = {0.2f, 1, 0.3f, 1};
  shards->seed = 3;
  Picture p = Frame();
  auto changed = [&](int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < kH; ++y) {
        Rgb a = PixelAt(p, x, y), b = PixelAt(empty, x, y);
        n += std::abs(a.r - b.r) + std::abs(a.g - b.g) > 60;
      }
    return n;
  };
  EXPECT_GT(changed(0, kW / 2), 100) << "the text, left of the middle";
  EXPECT_GT(changed(kW / 2, kW), 30) << "the shards, right of the middle";
}

TEST_F(RendererTest, NoticesShowAtTheBottomForAFewSecondsThenGo) {
  MakeCamera({0.9f, 0.9f, 0.9f, 1});
  Application::Reset();
  auto darkAtBottom = [&] {
    Picture p = Frame();
    int dark = 0;
    for (int x = kW / 3; x < 2 * kW / 3; ++x)
      for (int y = 0; y < kH / 4; ++y) {
        Rgb c = PixelAt(p, x, y);
        dark += c.r + c.g + c.b < 300;
      }
    return dark;
  };
  EXPECT_EQ(darkAtBottom(), 0);
  Application::PostNotice("Saved");
  engine.RunFrames(20);  // it fades in
  EXPECT_GT(darkAtBottom(), 300);
  engine.RunFrames(60 * 4);
  EXPECT_EQ(darkAtBottom(), 0);
  Application::Reset();
}

TEST_F(RendererTest, WithoutACameraTheScreenIsStillCleared) {
  Rgb c = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_LT(c.r + c.g + c.b, 100);
}

TEST_F(RendererTest, ScreenshotsArePngFilesOfTheFrame) {
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
  engine.RunFrames(1);
  const std::string path = ::testing::TempDir() + "gf_render_shot.png";
  std::string error;
  ASSERT_TRUE(front.Screenshot(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<Picture> back = Picture::Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, kW);
  EXPECT_GT(PixelAt(*back, kW / 2, kH / 2).r, 120);
  std::remove(path.c_str());
  EXPECT_FALSE(front.Screenshot("/no/such/folder/x.png", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RendererTest, DesktopGlDrawsTheSameFrame) {
  TearDown();
  Open(true);
  if (IsSkipped()) return;
  MakeCamera();
  MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
  Rgb mid = PixelAt(Frame(), kW / 2, kH / 2);
  EXPECT_GT(mid.r, 120);
  EXPECT_LT(mid.g, 60);
  EXPECT_FALSE(front.window().gles());
}

// The frame log: one line per presented frame, its wall time in milliseconds first; a log that
// cannot be written leaves the front end working.
TEST_F(RendererTest, TheFrameLogHasOneLinePerPresentedFrame) {
  const std::string path = ::testing::TempDir() + "gf_frame_log.txt";
  std::remove(path.c_str());
  TearDown();
  Open(false, path);
  if (IsSkipped()) return;
  MakeCamera();
  for (int i = 0; i < 3; ++i) {
    engine.Frame(Engine::kFrameSeconds);
    front.Present();
  }
  front.Detach();
  front.Close();
  // Each line: the frame's wall time, its processor side before the swap, the swap (ms).
  std::ifstream in(path);
  std::vector<std::array<double, 3>> lines;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::array<double, 3> f{-1, -1, -1};
    fields >> f[0] >> f[1] >> f[2];
    EXPECT_FALSE(fields.fail()) << line;
    lines.push_back(f);
  }
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& f : lines) {
    EXPECT_GT(f[0], 0.0);
    EXPECT_LT(f[0], 60000.0);
    EXPECT_GE(f[1], 0.0);
    EXPECT_GE(f[2], 0.0);
    // Processor time of one thread cannot much exceed the wall time that holds it.
    EXPECT_LE(f[1], f[0] + 1.0);
  }
  std::remove(path.c_str());

  Open(false, "/no/such/folder/frames.txt");
  ASSERT_TRUE(front.isOpen());
  engine.Frame(Engine::kFrameSeconds);
  front.Present();
}

// The program log names each program the first time it draws, once, so that a profile of
// software GL can tell its shader functions apart; a second run adds to the same file.
TEST_F(RendererTest, TheProgramLogNamesEachProgramOnceAtItsFirstDraw) {
  const std::string path = ::testing::TempDir() + "gf_program_log.txt";
  std::remove(path.c_str());
  auto lines = [&] {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  for (int run = 1; run <= 2; ++run) {
    TearDown();
    Open(false, "", path);
    if (IsSkipped()) return;
    MakeCamera();
    MakeMesh(MeshRenderer::Shape::Box, {0, 1, 0}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1});
    for (int i = 0; i < 3; ++i) {
      engine.Frame(Engine::kFrameSeconds);
      front.Present();
    }
    front.Detach();
    front.Close();
    const std::vector<std::string> got = lines();
    std::set<std::string> distinct(got.begin(), got.end());
    EXPECT_EQ(distinct.size() * size_t(run), got.size()) << "each run names each program once";
    EXPECT_EQ(std::count(got.begin(), got.end(), "program sky []"), run);
    EXPECT_TRUE(distinct.count("program mesh0 []")) << "the plain box's program";
  }
  std::remove(path.c_str());
}

}  // namespace
