/*
 * Checks where screen pictures and texts lie, when a point hits them and in which order they are
 * drawn. An object's position is a fraction of the screen, with y running upwards, and pixelInset
 * adds an offset and size in pixels. The screen size is shared by all tests, so the fixture puts
 * it back to 1280 × 720, the size that the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/UISystem.h"

namespace {

class ScreenPictureTest : public ::testing::Test {
 protected:
  Engine engine;
  ~ScreenPictureTest() override { Screen::SetSize(1280, 720); }

  ScreenPicture* Make(const std::string& name, Vector3 position, Rect inset) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(position);
    auto* p = g->AddComponent<ScreenPicture>();
    p->pixelInset = inset;
    return p;
  }
};

TEST_F(ScreenPictureTest, RectIsTheInsetAroundTheObjectsScreenPoint) {
  // (0.5, 0.25) of 1280 × 720 is the pixel (640, 180).
  ScreenPicture* p = Make("Pausebutton", {0.5f, 0.25f, 0}, {-50, -20, 100, 40});
  // The inset moves the corner from the point: 640 - 50 = 590 and 180 - 20 = 160.
  EXPECT_EQ(p->GetScreenRect(), (Rect{590, 160, 100, 40}));
  // A scale adds that fraction of the screen, centred on the point.
  p->transform().SetLocalScale({0.1f, 0.1f, 1});
  Rect r = p->GetScreenRect();
  EXPECT_NEAR(r.x, 590 - 64, 1e-3f);
  EXPECT_NEAR(r.width, 100 + 128, 1e-3f);
  EXPECT_NEAR(r.y, 160 - 36, 1e-3f);
  EXPECT_NEAR(r.height, 40 + 72, 1e-3f);
}

// The rectangle covers x from 100 up to but not including 258, so its left edge hits and its right
// edge does not. Each case sets both flags, so none depends on the one before.
TEST_F(ScreenPictureTest, HitTest) {
  ScreenPicture* p = Make("shoot-button", {0, 0, 0}, {100, 100, 158, 170});
  struct Case {
    std::string what;
    Vector2 at;
    bool active, enabled, want;
  };
  const Case cases[] = {
      {"inside", {150, 150}, true, true, true},
      {"lower-left corner", {100, 100}, true, true, true},
      {"right edge is outside", {258, 150}, true, true, false},
      {"left of it", {99, 150}, true, true, false},
      {"above it", {150, 271}, true, true, false},
      {"inactive object", {150, 150}, false, true, false},
      {"picture disabled", {150, 150}, true, false, false},
  };
  for (const Case& c : cases) {
    p->gameObject().SetActive(c.active);
    p->SetEnabled(c.enabled);
    EXPECT_EQ(p->HitTest(c.at), c.want) << c.what;
  }
  // The rectangle is there to test even while hidden.
  EXPECT_TRUE(p->GetScreenRect().Contains({150, 150}));
}

// Each axis scales by itself: 158 × 1920 / 1280 = 237 and 170 × 1080 / 720 = 255. The inset's
// offset becomes zero. It starts as {7, 8, 9, 10} so that an untouched inset can be told from a
// reset one.
TEST_F(ScreenPictureTest, SizerScalesTheDesignSizeToTheScreen) {
  struct Case {
    int screenW, screenH;
    float w, h, designW, designH;
    Rect want;
  };
  const Case cases[] = {
      {1280, 720, 158, 170, 1280, 720, {0, 0, 158, 170}},    {1920, 1080, 158, 170, 1280, 720, {0, 0, 237, 255}},
      {1920, 1080, 1280, 176, 1280, 720, {0, 0, 1920, 264}}, {1080, 1920, 300, 283, 800, 1280, {0, 0, 405, 424.5f}},
      {800, 600, 100, 100, 0, 720, {7, 8, 9, 10}},  // no design size: left as it was
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.screenW, c.screenH);
    ScreenPicture* p = Make("pic", {0.5f, 0.5f, 0}, {7, 8, 9, 10});
    GuiTextureSizer(*p, c.w, c.h, c.designW, c.designH);
    EXPECT_NEAR(p->pixelInset.x, c.want.x, 1e-3f);
    EXPECT_NEAR(p->pixelInset.y, c.want.y, 1e-3f);
    EXPECT_NEAR(p->pixelInset.width, c.want.width, 1e-3f);
    EXPECT_NEAR(p->pixelInset.height, c.want.height, 1e-3f);
  }
}

// The front picture is made first, so the expected order can only come from z: 1, 1.5, 2. The
// disabled picture yields no item, which leaves three.
TEST_F(ScreenPictureTest, DrawnUnderTheCanvasesInZOrder) {
  Make("front", {0, 0, 2}, {0, 0, 10, 10})->texture = "a";
  Make("back", {0, 0, 1}, {0, 0, 10, 10})->texture = "b";
  Make("off", {0, 0, 0}, {0, 0, 10, 10})->SetEnabled(false);
  auto* t = GameObject::Create("TimeText")->AddComponent<ScreenText>();
  t->transform().SetPosition({0.5f, 1, 1.5f});
  t->pixelOffset = {0, -10};
  t->text = "59";
  auto items = UISystem::Get().DrawList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].object->name, "back");
  EXPECT_EQ(items[1].object->name, "TimeText");
  // The point (0.5, 1) is the pixel (640, 720), and the offset lowers it to 710. The text's
  // rectangle has no size of its own.
  EXPECT_EQ(items[1].rect, (Rect{640, 710, 0, 0}));
  EXPECT_EQ(items[1].text, "59");
  EXPECT_EQ(items[2].sprite, "a");
}

}  // namespace
