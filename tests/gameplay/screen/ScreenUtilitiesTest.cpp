/*
 * Runs small screen and time components on a bare engine and checks the global state they read or
 * write: time scale, physics step, frame rate target, field of view, full-screen requests and
 * stored preferences. No level is loaded; a case builds the objects it needs and advances the
 * frames itself. Much of that state is static and outlives a test, so the fixture sets it both
 * before and after each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "gameplay/screen/CameraFit.h"
#include "gameplay/screen/FPSHUD.h"
#include "gameplay/screen/FullScreenController.h"
#include "gameplay/screen/SlowMotion.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"

using namespace glimmerfold;

namespace {

class ScreenUtilitiesTest : public ::testing::Test {
 protected:
  ScreenUtilitiesTest() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    Input::Reset();
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
  }
  ~ScreenUtilitiesTest() override {
    gf::log::SetStderr(true);
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
    Screen::SetSize(1280, 720);
    // A new flag also drops the recorded list of changes, which would otherwise carry over into
    // the next test.
    Screen::fullScreen = Screen::FullScreenFlag{};
  }
  Engine engine;
};

TEST_F(ScreenUtilitiesTest, SlowMotionHoldsNormalSpeedForSixTenthsOfASecond) {
  GameObject* cam = GameObject::Create("Main Camera");
  auto* slow = cam->AddComponent<SlowMotion>();
  slow->SetEnabled(false);  // as the scene holds it
  engine.RunFrames(5);
  // Deliberately different from the usual 0.02, so the checks can tell when the component writes
  // the physics step.
  Time::fixedDeltaTime = 0.01f;
  slow->SetEnabled(true);
  int enabledFrame = Time::frameCount();
  engine.RunFrames(6);
  Time::timeScale = 0;  // a pause during the episode
  engine.RunFrames(1);
  // The episode overrides the pause: one frame after the scale was set to 0 it is back at 1.
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_TRUE(slow->slowMoActive());
  EXPECT_EQ(Time::fixedDeltaTime, 0.01f);  // untouched until 0.4 s in
  while (slow->enabled() && Time::frameCount() < enabledFrame + 100) engine.RunFrames(1);
  EXPECT_EQ(Time::fixedDeltaTime, 0.02f);
  // Disabled 0.6 s after the enabling, give or take the frame the pause cost.
  EXPECT_NEAR((Time::frameCount() - enabledFrame) / 60.0, 0.6, 2.5 / 60);
  Time::timeScale = 0;
  engine.RunFrames(3);
  EXPECT_EQ(Time::timeScale, 0.f);  // over: pauses stay
}

TEST_F(ScreenUtilitiesTest, FpsReadOutRules) {
  GameObject* label = GameObject::Create("FPS");
  auto* text = label->AddComponent<Text>();
  label->AddComponent<FPSHUD>();
  EXPECT_EQ(Application::targetFrameRate, 60);
  engine.RunFrames(30);  // one half-second window at 60 frames per second
  EXPECT_EQ(text->text, "60.00 FPS");
  EXPECT_EQ(text->color, Color::Green());

  // Paused frames count 0: the figure falls below 20, turns yellow and from then on follows
  // the running average on every frame.
  Time::timeScale = 0;
  engine.RunFrames(30);
  std::string first = text->text;
  EXPECT_EQ(first, "0.00 FPS");
  EXPECT_EQ(text->color, Color::Yellow());
  Time::timeScale = 1;
  engine.RunFrames(1);
  EXPECT_EQ(text->text, "1.94 FPS");  // (30 × 0 + 60) / 31 frames
  engine.RunFrames(1);
  // The window is not cleared between these frames: each adds 60 to the sum and 1 to the count.
  EXPECT_EQ(text->text, "3.75 FPS");  // 120 / 32
}

TEST_F(ScreenUtilitiesTest, FpsReadOutWithoutATextSwitchesItselfOff) {
  auto* hud = GameObject::Create("NoText")->AddComponent<FPSHUD>();
  engine.RunFrames(1);
  EXPECT_FALSE(hud->enabled());
}

TEST_F(ScreenUtilitiesTest, CameraFitWidensScreensNarrowerThanSixteenByNine) {
  struct Case {
    int w, h;
    // 1024 / 768 is 1.33 and 1280 / 800 is 1.6, both below 16 / 9 = 1.78, so they get 70. Wider
    // screens, such as 1440 / 720 = 2, keep 60.
    float fov;
  } cases[] = {{1024, 768, 70}, {1280, 800, 70}, {1280, 720, 60}, {1920, 1080, 60}, {1440, 720, 60}};
  for (auto c : cases) {
    Screen::SetSize(c.w, c.h);
    GameObject* g = GameObject::Create("Cam");
    auto* cam = g->AddComponent<Camera>();
    // Set before CameraFit is attached, so 60 is the value it finds.
    cam->fieldOfView = 60;
    g->AddComponent<CameraFit>();
    engine.RunFrames(1);
    EXPECT_EQ(cam->fieldOfView, c.fov) << c.w << "x" << c.h;
    Destroy(g);
  }
}

TEST_F(ScreenUtilitiesTest, FullScreenTogglesUntilOneLaunchLivesASecond) {
  // Plays one run of the game: the controller lives for the given frames and is then destroyed.
  // The preference store stays open between calls, so what one launch saves is there for the next.
  auto launch = [&](int frames) {
    GameObject* g = GameObject::Create("FullScreen");
    g->AddComponent<FullScreenController>();
    engine.RunFrames(frames);
    Destroy(g);
    engine.RunFrames(1);
  };
  launch(30);  // closed after half a second
  EXPECT_EQ(Screen::fullScreen.changes, std::vector<bool>{false});
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::EnableFullScreen, 0), 0);
  launch(70);
  // 70 frames pass the one-second mark, so this launch first requests false like the one before,
  // then true, and stores 1.
  EXPECT_EQ(Screen::fullScreen.changes, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::EnableFullScreen, 0), 1);
  launch(70);
  // With 1 stored, the third launch requests nothing and the list stays at three entries.
  EXPECT_EQ(Screen::fullScreen.changes.size(), 3u);
}

}  // namespace
