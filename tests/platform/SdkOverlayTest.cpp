#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/services/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using Kind = SdkOverlay::Kind;
using Result = SdkOverlay::Result;

class SdkOverlayTest : public ::testing::Test {
 protected:
  Engine engine;
  SdkOverlay& overlay = SdkOverlay::Get();
  std::vector<Result> results;

  void Show(Kind kind, float closeDelay = 3, float length = 5) {
    SdkOverlay::Request r;
    r.kind = kind;
    r.closeDelaySeconds = closeDelay;
    r.lengthSeconds = length;
    overlay.Show(r, [this](Result res) { results.push_back(res); });
  }
  void Seconds(double s) { engine.RunFrames(int(s * 60 + 0.5)); }
  // Press and release at a point, as a player's tap (two frames, then one more).
  void TapAt(Vector2 p) {
    Input::InjectTouch(0, TouchPhase::Began, p);
    Input::InjectTouch(0, TouchPhase::Ended, p);
    engine.RunFrames(3);
  }
  bool TapControl(const std::string& name) {
    auto c = overlay.FindControl(name);
    if (!c) return false;
    TapAt({c->rect.x + c->rect.width / 2, c->rect.y + c->rect.height / 2});
    return true;
  }
  void Back() {
    Input::InjectBack();
    engine.RunFrames(3);
  }
  // A game button filling the screen, counting its clicks.
  void MakeGameButton(int* clicks) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("playBtn", &canvas->transform());
    g->AddComponent<Image>();
    RectTransform::Of(*g).sizeDelta = {4000, 4000};
    g->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
  }
};

TEST_F(SdkOverlayTest, TestAdvertCanBeClosedOnlyOnceItsCloseShows) {
  Time::timeScale = 0;  // adverts run while the game is paused
  Show(Kind::TestInterstitial, 3);
  const Vector2 corner = {1280 - 40, 720 - 40};  // where the close control will show
  Seconds(2.5);
  EXPECT_FALSE(overlay.FindControl("adCloseBtn"));
  EXPECT_NEAR(overlay.current()->secondsLeft, 0.5f, 0.05f);
  TapAt(corner);
  Back();
  EXPECT_TRUE(overlay.IsShowing());
  Seconds(0.5);
  auto close = overlay.FindControl("adCloseBtn");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->label, "Close");
  TapAt(corner);
  EXPECT_FALSE(overlay.IsShowing());
  EXPECT_EQ(results, std::vector<Result>{Result::Closed});
}

TEST_F(SdkOverlayTest, RewardedAdvertIsWatchedWhenTheCountdownEnds) {
  Time::timeScale = 0;
  Show(Kind::TestRewarded, 3, 5);
  Seconds(4.9);
  EXPECT_TRUE(results.empty());
  EXPECT_NEAR(overlay.current()->secondsLeft, 0.1f, 0.05f);
  Seconds(5);
  EXPECT_FALSE(overlay.IsShowing());
  EXPECT_EQ(results, std::vector<Result>{Result::Watched});
}

// Each way out of each overlay gives its result once, and the overlay is gone.
TEST_F(SdkOverlayTest, ControlsAndBackKeyEndWithTheirResult) {
  struct Case {
    Kind kind;
    std::string control;  // empty: the back key
    Result want;
  } cases[] = {
      {Kind::TestRewarded, "adSkipBtn", Result::Skipped},
      {Kind::TestRewarded, "", Result::Skipped},
      {Kind::SignInSheet, "sheetConfirmBtn", Result::Confirmed},
      {Kind::SignInSheet, "", Result::Cancelled},
      {Kind::ShareSheet, "sheetCancelBtn", Result::Cancelled},
      {Kind::ShareSheet, "", Result::Cancelled},
      {Kind::WebViewPanel, "webCloseBtn", Result::Closed},
      {Kind::WebViewPanel, "", Result::Closed},
      {Kind::TestInterstitial, "", Result::Closed},  // after its close shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SdkOverlay::KindName(c.kind)) + " " + (c.control.empty() ? "back" : c.control));
    results.clear();
    Show(c.kind, 0.5f, 30);
    Seconds(1);
    if (c.control.empty())
      Back();
    else
      ASSERT_TRUE(TapControl(c.control));
    Seconds(1);
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(results, std::vector<Result>{c.want});
  }
}

TEST_F(SdkOverlayTest, GameButtonsUnderTheOverlayGetNoClick) {
  int clicks = 0;
  MakeGameButton(&clicks);
  Show(Kind::SignInSheet);
  engine.RunFrames(1);
  TapAt({640, 650});  // on the dimmed game, not on the sheet
  EXPECT_TRUE(overlay.IsShowing());
  ASSERT_TRUE(TapControl("sheetCancelBtn"));  // closes it in the frame of the release
  EXPECT_EQ(clicks, 0);

  // A button held when an overlay comes up is let go without a click.
  Input::InjectTouch(0, TouchPhase::Began, {640, 650});
  engine.RunFrames(1);
  Show(Kind::WebViewPanel);
  Input::InjectTouch(0, TouchPhase::Ended, {640, 650});
  engine.RunFrames(2);
  overlay.Dismiss();
  EXPECT_EQ(clicks, 0);

  TapAt({640, 650});
  EXPECT_EQ(clicks, 1);
}

// Game scripts that read touches and keys themselves (aiming, the back key) see nothing
// while an overlay shows, and everything again once it is gone.
TEST_F(SdkOverlayTest, GameScriptsSeeNoInputUnderTheOverlay) {
  class Reader : public Behaviour {
   public:
    int touches = 0, backs = 0;
    void Update() override {
      touches += Input::touchCount();
      backs += Input::BackReleased() ? 1 : 0;
    }
  };
  auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
  Show(Kind::WebViewPanel);
  engine.RunFrames(1);
  TapAt({10, 10});
  Back();  // closes the web view: the game does not see this back key either
  EXPECT_EQ(reader->touches, 0);
  EXPECT_EQ(reader->backs, 0);
  ASSERT_EQ(results, std::vector<Result>{Result::Closed});
  TapAt({10, 10});
  Back();
  EXPECT_GT(reader->touches, 0);
  EXPECT_EQ(reader->backs, 1);
}

TEST_F(SdkOverlayTest, ResultComesOnceAndWaitingRequestsFollow) {
  Show(Kind::ShareSheet);
  Show(Kind::WebViewPanel);
  EXPECT_EQ(overlay.current()->kind, Kind::ShareSheet);
  EXPECT_TRUE(overlay.Dismiss());
  EXPECT_EQ(overlay.current()->kind, Kind::WebViewPanel);
  EXPECT_TRUE(overlay.Dismiss());
  EXPECT_FALSE(overlay.Dismiss());
  Back();
  EXPECT_EQ(results, (std::vector<Result>{Result::Cancelled, Result::Closed}));

  // A result may show the next overlay at once.
  results.clear();
  SdkOverlay::Request signIn;
  signIn.kind = Kind::SignInSheet;
  overlay.Show(signIn, [&](Result r) {
    results.push_back(r);
    Show(Kind::TestRewarded, 3, 1);
  });
  overlay.Dismiss();
  EXPECT_EQ(overlay.current()->kind, Kind::TestRewarded);
  Seconds(2);
  EXPECT_EQ(results, (std::vector<Result>{Result::Cancelled, Result::Watched}));
}

TEST_F(SdkOverlayTest, AWebPagesOwnChoicesSitInsideThePanelAndEndItWithTheirName) {
  std::vector<std::string> chosen;
  SdkOverlay::Request r;
  r.kind = Kind::WebViewPanel;
  r.choices = {{"webQuitBtn", "Quit"}, {"webStayBtn", "Stay"}};
  r.onChoice = [&](const std::string& name) { chosen.push_back(name); };
  overlay.Show(r, [this](Result res) { results.push_back(res); });
  auto view = overlay.current();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->controls.size(), 3u);  // the close and the two choices
  for (const auto& c : view->controls) {
    EXPECT_GE(c.rect.x, view->panel.x);
    EXPECT_LE(c.rect.x + c.rect.width, view->panel.x + view->panel.width);
  }
  EXPECT_EQ(overlay.FindControl("webStayBtn")->label, "Stay");
  ASSERT_TRUE(TapControl("webStayBtn"));
  EXPECT_EQ(chosen, std::vector<std::string>{"webStayBtn"});
  EXPECT_EQ(results, std::vector<Result>{Result::Chosen});
  EXPECT_FALSE(overlay.IsShowing());

  // The game-services screen has its own close and no choices; the back key closes it.
  SdkOverlay::Request screen;
  screen.kind = Kind::ServicesScreen;
  screen.choices = {{"ignored", "Ignored"}};
  overlay.Show(screen, [this](Result res) { results.push_back(res); });
  ASSERT_EQ(overlay.current()->controls.size(), 1u);
  EXPECT_TRUE(overlay.FindControl("servicesCloseBtn"));
  Back();
  EXPECT_EQ(results.back(), Result::Closed);
}

}  // namespace
