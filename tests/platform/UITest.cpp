/*
 * Builds small canvases in code and checks layout, hit testing, clicks, scrolling and the draw
 * list against coordinates worked out by hand. Touches are injected into Input and take effect as
 * the engine runs frames, while rectangles, tap targets and draw items are read directly from the
 * objects or from UISystem. Screen coordinates are pixels with y growing upwards, and sizes on a
 * canvas are units multiplied by its scale factor. The screen size is shared by all tests, so the
 * fixture restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Tweener.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {

class UITest : public ::testing::Test {
 protected:
  Engine engine;
  // Many tests use {640, 360} as the centre and a scale of 1 without setting a size themselves;
  // they depend on this being put back.
  ~UITest() override { Screen::SetSize(1280, 720); }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return g;
  }
  // An image of the given size at an anchored position, anchored at the parent's centre.
  Image* MakeImage(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    // A new rectangle is anchored and pivoted at the centre, so pos is the distance from the
    // parent's centre to the image's own centre.
    GameObject* g = GameObject::Create(name, &parent->transform());
    auto* img = g->AddComponent<Image>();
    auto& rt = RectTransform::Of(*g);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(pos);
    return img;
  }
  // The listener keeps the address of clicks, so the counter has to live as long as the button can
  // be clicked.
  Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, int* clicks) {
    Image* img = MakeImage(name, parent, pos, {200, 100});
    auto* b = img->gameObject().AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Finger 0 goes down at `down` and comes up at `up`, one frame each.
  void Tap(Vector2 down, Vector2 up) {
    // Both touches are injected before a frame runs. Three frames play the press and the release
    // and leave one more for what follows from them.
    Input::InjectTouch(0, TouchPhase::Began, down);
    Input::InjectTouch(0, TouchPhase::Ended, up);
    engine.RunFrames(3);
  }
  // Gives an empty string when no target is hit, so that tables of expected names can include
  // misses.
  static std::string NameAt(Vector2 p) {
    GameObject* g = UISystem::Get().RaycastTopmost(p);
    return g ? g->name : "";
  }
};

// Allows a hundredth of a pixel, enough for the rounding of scales such as 1.054093.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.width, want.width, 0.01f);
  EXPECT_NEAR(got.height, want.height, 0.01f);
}

// Reference 1280 × 720, match 0.5: the scale is the geometric mean of the width and
// height ratios (800 × 1280: sqrt(0.625 × 1.7778) = 1.05409).
struct ScreenCase {
  int w, h;
  float scale;
};
const ScreenCase kScreens[] = {{1280, 720, 1.f}, {1920, 1080, 1.5f}, {800, 1280, 1.054093f}};

TEST_F(UITest, ScreenRectsFollowAnchorsOnEveryScreen) {
  for (const ScreenCase& sc : kScreens) {
    SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
    Screen::SetSize(sc.w, sc.h);
    GameObject* canvas = MakeCanvas("Canvas");
    float W = float(sc.w), H = float(sc.h), s = sc.scale;
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), s, 1e-4f);

    Image* centred = MakeImage("centred", canvas, {40, -20}, {200, 100});
    // The left edge is 40 − 100 = −60 units from the centre and the lower edge −20 − 50 = −70. At
    // 1920 × 1080 this gives x = 960 − 90 = 870, y = 540 − 105 = 435 and a size of 300 × 150.
    ExpectRect(centred->rectTransform().GetScreenRect(),
               {W / 2 + (40 - 100) * s, H / 2 + (-20 - 50) * s, 200 * s, 100 * s});

    // Top-right corner, 10 units in from both edges.
    Image* corner = MakeImage("corner", canvas, {0, 0}, {100, 50});
    RectTransform& rt = corner->rectTransform();
    // With the pivot in the same corner as the anchors, the position measures from corner to
    // corner. The left edge is then 10 + 100 = 110 units from the right side of the screen, and
    // the lower edge 10 + 50 = 60 from the top.
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
    rt.SetAnchoredPosition({-10, -10});
    ExpectRect(rt.GetScreenRect(), {W - 110 * s, H - 60 * s, 100 * s, 50 * s});

    // Stretched over the whole canvas, then a child stretched inside it with a 20-unit margin.
    Image* full = MakeImage("full", canvas, {0, 0}, {0, 0});
    full->rectTransform().anchorMin = {0, 0};
    full->rectTransform().anchorMax = {1, 1};
    ExpectRect(full->rectTransform().GetScreenRect(), {0, 0, W, H});
    // With stretched anchors sizeDelta is added to the parent's size: zero fills it, and −40
    // leaves 20 units free on each side.
    Image* inner = MakeImage("inner", &full->gameObject(), {0, 0}, {-40, -40});
    inner->rectTransform().anchorMin = {0, 0};
    inner->rectTransform().anchorMax = {1, 1};
    ExpectRect(inner->rectTransform().GetScreenRect(), {20 * s, 20 * s, W - 40 * s, H - 40 * s});

    // The canvas is removed and a frame run before the next screen size, so each pass lays out a
    // tree of its own.
    Destroy(canvas);
    engine.RunFrames(1);
  }
}

// Expand fits the whole reference page: by the width on screens narrower than 16:9, by the
// height on wider ones; the canvas grows the other way.
TEST_F(UITest, AnExpandingCanvasAlwaysHoldsTheWholeReferencePage) {
  // The scale is the smaller of w / 1280 and h / 720, and the canvas size is the screen divided by
  // it. For 1024 × 768 that is min(0.8, 1.067) = 0.8, which gives 1280 × 960: full width and extra
  // height.
  struct Case {
    int w, h;
    float scale;
    Vector2 size;
  } cases[] = {{1280, 720, 1, {1280, 720}},
               {1560, 720, 1, {1560, 720}},
               {1024, 768, 0.8f, {1280, 960}},
               {2560, 1080, 1.5f, {1706.667f, 720}},
               {720, 1280, 0.5625f, {1280, 2275.556f}}};
  // One canvas serves all the sizes and no frame is run in between, so scale and size have to
  // follow the screen as soon as they are read.
  GameObject* canvas = MakeCanvas("Canvas");
  Canvas& c = *canvas->GetComponent<Canvas>();
  c.scaleMode = Canvas::ScaleMode::Expand;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
    Screen::SetSize(k.w, k.h);
    EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-4f);
    EXPECT_NEAR(c.size().x, k.size.x, 0.01f);
    EXPECT_NEAR(c.size().y, k.size.y, 0.01f);
  }
}

// A button on the content of a scroll view: a press that moves past the threshold carries
// the content and clicks nothing; one that stays within it is a click.
TEST_F(UITest, InAScrollViewADragTapsNothingAndAStillPressClicks) {
  GameObject* canvas = MakeCanvas("Canvas");
  Image* view = MakeImage("view", canvas, {0, 0}, {1280, 300});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  GameObject* content = GameObject::Create("content", &view->transform());
  RectTransform::Of(*content).sizeDelta = {300, 300};
  scroll->content = content;
  int clicks = 0;
  MakeButton("first", content, {0, 0}, &clicks);
  MakeButton("second", content, {400, 0}, &clicks);  // the content may go 400 units left
  engine.RunFrames(1);
  EXPECT_EQ(scroll->Limits(), Vector2(-400, 0));
  // At this screen size one pixel is one canvas unit, so the pointer's travel can be compared
  // directly with the content's x. The 150 of the long drag stays well inside the 400 available,
  // and no limit affects the result.
  struct Case {
    float move;  // pixels to the left while held
    int clicks;
    float x;  // the content's local x after the release
  } cases[] = {{6, 1, 0}, {150, 0, -150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    clicks = 0;
    // The long drag leaves the content displaced, so each case puts it back; otherwise the press
    // would not land on the middle of "first".
    content->transform().SetLocalPosition({0, 0, 0});
    Input::InjectTouch(0, TouchPhase::Began, {640, 360});
    engine.RunFrames(1);
    Input::InjectTouch(0, TouchPhase::Moved, {640 - c.move, 360});
    engine.RunFrames(1);
    // Dragging and clicking exclude each other: 6 pixels stay within the threshold and lead to a
    // click, 150 go past it and cancel the click.
    EXPECT_EQ(scroll->isDragging(), c.clicks == 0);
    engine.RunFrames(5);  // held still: no fling is left
    Input::InjectTouch(0, TouchPhase::Ended, {640 - c.move, 360});
    engine.RunFrames(2);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_NEAR(content->transform().localPosition().x, c.x, 0.5f);
  }
}

// Nothing sets the position again after the resize. The anchored position stays at −10 in units,
// while the pixels follow the new scale of 1.5: 110 units become 165 and 60 become 90.
TEST_F(UITest, AResizedScreenKeepsAnchoredPositions) {
  GameObject* canvas = MakeCanvas("Canvas");
  Image* corner = MakeImage("corner", canvas, {0, 0}, {100, 50});
  RectTransform& rt = corner->rectTransform();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.SetAnchoredPosition({-10, -10});
  engine.RunFrames(1);
  Screen::SetSize(1920, 1080);
  engine.RunFrames(1);
  EXPECT_NEAR(rt.anchoredPosition().x, -10, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, -10, 1e-3f);
  ExpectRect(rt.GetScreenRect(), {1920 - 165, 1080 - 90, 150, 75});
}

TEST_F(UITest, WorldPositionsOfUIObjectsArePixels) {
  Screen::SetSize(1920, 1080);
  GameObject* canvas = MakeCanvas("Canvas");
  Image* pop = MakeImage("ScorePopText", canvas, {0, 0}, {100, 40});
  // An object at the centre of a 1920 × 1080 screen has its world position at 960, 540, in pixels
  // and not in canvas units.
  EXPECT_NEAR(pop->transform().position().x, 960, 1e-3f);
  EXPECT_NEAR(pop->transform().position().y, 540, 1e-3f);
  TweenOptions o;
  o.ease = Ease::Linear;
  // The target of 800 is a world position, so it is not multiplied by the canvas scale. The height
  // still is: 40 units make 60 pixels. 40 frames outlast the 30 of the tween.
  Tweener::MoveToY(&pop->gameObject(), 800, 0.5f, o);
  engine.RunFrames(40);
  Rect r = pop->rectTransform().GetScreenRect();
  EXPECT_NEAR(r.y + r.height / 2, 800, 0.01f);
  EXPECT_NEAR(r.height, 60, 0.01f);
}

TEST_F(UITest, TopmostTapTarget) {
  // "top" has the higher sorting order (made first, still drawn over everything in "main").
  GameObject* top = MakeCanvas("top", 5);
  MakeImage("overlay", top, {500, 300}, {100, 100});
  GameObject* main = MakeCanvas("main");
  Image* back = MakeImage("back", main, {0, 0}, {1280, 720});
  MakeImage("first", main, {-200, 0}, {200, 200});
  MakeImage("second", main, {-150, 0}, {200, 200});  // later sibling over "first"
  Image* parent = MakeImage("parent", main, {200, 0}, {300, 300});
  MakeImage("child", &parent->gameObject(), {0, 0}, {100, 100});
  // This image and the next two each fail to be a target for a different reason. All lie over
  // "back", so a tap on them has to come out as "back".
  MakeImage("hidden", main, {0, 200}, {100, 100})->gameObject().SetActive(false);
  MakeImage("disabled", main, {200, 200}, {100, 100})->SetEnabled(false);
  MakeImage("passThrough", main, {-400, 200}, {100, 100})->raycastTarget = false;
  // Created without a position, the label sits at the centre of the canvas, where "back" is the
  // only image below it.
  Text* label = GameObject::Create("label", &main->transform())->AddComponent<Text>();
  label->text = "not a target";
  (void)back;

  struct Case {
    Vector2 at;
    std::string want;
  };
  // Points are pixels at scale 1. "first" covers x from 340 to 540 and "second" from 390 to 590,
  // so 370 meets only the first and 465 meets both.
  const Case cases[] = {
      {{640 - 270, 360}, "first"},   // only "first" here
      {{640 - 175, 360}, "second"},  // both overlap: the later sibling
      {{640 + 200, 360}, "child"},   // the deeper child over its parent
      {{640 + 100, 360}, "parent"},
      {{640 + 500, 660}, "overlay"},  // the higher canvas
      {{640, 560}, "back"},           // inactive object: what is behind
      {{840, 560}, "back"},           // disabled image
      {{240, 560}, "back"},           // raycastTarget off
      {{640, 360}, "back"},           // a text lets taps through
      {{-5, 360}, ""},                // off the screen
  };
  for (const Case& c : cases) EXPECT_EQ(NameAt(c.at), c.want) << c.at.x << "," << c.at.y;
}

TEST_F(UITest, ButtonClicksOnlyOnDownAndUpOverItWhileInteractable) {
  struct Case {
    std::string name;
    Vector2 down, up;
    bool interactable, groupInteractable;
    int wantClicks;
  };
  // The button covers x 540 to 740 and y 310 to 410, so the first point is on it and the second is
  // well clear.
  const Vector2 on{640, 360}, off{100, 100};
  const Case cases[] = {
      {"down and up on it", on, on, true, true, 1},       {"released elsewhere", on, off, true, true, 0},
      {"pressed elsewhere", off, on, true, true, 0},      {"not interactable", on, on, false, true, 0},
      {"group not interactable", on, on, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* b = MakeButton("playBtn", canvas, {0, 0}, &clicks);
    b->interactable = c.interactable;
    // The group sits on the canvas, above the button, and still switches it off: both flags have
    // to be true for a click.
    canvas->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.wantClicks);
    // The listener points at this pass's clicks, so the canvas goes before that variable does. It
    // also keeps an old button from lying under the next one.
    Destroy(canvas);
    engine.RunFrames(1);
  }
}

TEST_F(UITest, ATapOnTheLabelClicksTheButtonAndTheHeldButtonLooksPressed) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* b = MakeButton("playBtn", canvas, {0, 0}, &clicks);
  Text* label = GameObject::Create("Text", &b->transform())->AddComponent<Text>();
  label->text = "PLAY";
  label->raycastTarget = true;  // the label itself takes the tap; the button above answers
  Input::InjectTouch(0, TouchPhase::Began, {640, 360});
  // Runs the press alone, so the held state can be looked at before the release.
  engine.RunFrames(1);
  EXPECT_TRUE(b->isPressed());
  auto items = UISystem::Get().DrawList();
  // The list runs from back to front, parent before child: the button's image comes first and its
  // label second. The pressed colour appears in the draw item while the button is held.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].color, b->pressedColor);
  EXPECT_EQ(items[1].text, "PLAY");
  // Released 10 pixels away from the press but still on the button, which counts as a click.
  Input::InjectTouch(0, TouchPhase::Ended, {650, 370});
  engine.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(b->label(), "PLAY");
}

TEST_F(UITest, CanvasGroupAlphaMultipliesAndGroupsDecideTaps) {
  GameObject* canvas = MakeCanvas("Canvas");
  Image* back = MakeImage("back", canvas, {0, 0}, {400, 400});
  Image* panel = MakeImage("panel", canvas, {0, 0}, {200, 200});
  panel->color.a = 0.5f;
  auto* outer = canvas->AddComponent<CanvasGroup>();
  outer->alpha = 0.8f;
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  (void)back;

  auto items = UISystem::Get().DrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NEAR(items[0].color.a, 0.8f, 1e-5f);
  // The alphas of both groups and of the image itself multiply: 0.8 × 0.5 × 0.5 = 0.2. The image
  // behind the panel has only the canvas group above it and gets 0.8.
  EXPECT_NEAR(items[1].color.a, 0.8f * 0.5f * 0.5f, 1e-5f);
  // Leaves the canvas group's 0.8 out, so 0.5 × 0.5 = 0.25 remains.
  group->ignoreParentGroups = true;
  EXPECT_NEAR(UISystem::Get().DrawList()[1].color.a, 0.25f, 1e-5f);

  Vector2 centre{640, 360};
  EXPECT_EQ(NameAt(centre), "panel");
  group->blocksRaycasts = false;
  EXPECT_EQ(NameAt(centre), "back");
  // Blocking is switched on again first, so that the alpha of 0 alone accounts for the tap going
  // through.
  group->blocksRaycasts = true;
  group->alpha = 0;  // faded out: gone for the player's taps too
  EXPECT_EQ(NameAt(centre), "back");
}

TEST_F(UITest, DrawListCarriesWhatTheRendererNeeds) {
  Screen::SetSize(1920, 1080);
  GameObject* canvas = MakeCanvas("Canvas");
  Image* bar = MakeImage("Power", canvas, {0, 0}, {300, 20});
  bar->sprite = "bar";
  bar->fillAmount = 0.25f;
  Text* t = GameObject::Create("ScoreText", &canvas->transform())->AddComponent<Text>();
  t->text = "120";
  t->fontSize = 30;
  t->alignment = TextAnchor::MiddleRight;
  auto items = UISystem::Get().DrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UISystem::ItemKind::Image);
  EXPECT_EQ(items[0].sprite, "bar");
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
  // The rectangle is in pixels, 300 × 20 units times 1.5, centred on 960, 540. It keeps its full
  // width although the fill is 0.25; the fill amount travels separately for the renderer to apply.
  ExpectRect(items[0].rect, {960 - 225, 540 - 15, 450, 30});
  EXPECT_TRUE(items[0].tapTarget);
  EXPECT_EQ(items[1].kind, UISystem::ItemKind::Text);
  EXPECT_EQ(items[1].text, "120");
  EXPECT_FLOAT_EQ(items[1].fontSize, 45.f);  // canvas units × 1.5
  EXPECT_EQ(items[1].alignment, TextAnchor::MiddleRight);
  // By default an image takes taps and a text does not, and the draw item reports this as well.
  EXPECT_FALSE(items[1].tapTarget);
}

}  // namespace
