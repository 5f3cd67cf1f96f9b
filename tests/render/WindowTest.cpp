/*
 * Feeds SDL events to a window on an offscreen GL context and checks what the engine's input,
 * screen and application services make of them. A test pushes events, then Step pumps them and
 * runs one frame, after which the result is read. Those services are static and outlive a test, so
 * the fixture resets them on both sides. Without a GL context the tests skip.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"
#include "platform/services/Screen.h"
#include "render/Window.h"

namespace {

using gf::render::Window;

// Keeps every call in order, so a repeated pause shows up as an extra entry.
class PauseRecorder : public Behaviour {
 public:
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// Events are pushed into SDL's queue as the system would, then pumped into the engine.
class WindowTest : public ::testing::Test {
 protected:
  static constexpr int kW = 400, kH = 300;
  void SetUp() override {
    Input::Reset();
    Application::Reset();
    Window::Options o;
    o.offscreen = true;
    o.width = kW;
    o.height = kH;
    if (!window.Open(o)) GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
  }
  // Runs after a skipped SetUp as well, so Close is also called on a window that failed to open.
  void TearDown() override {
    window.Close();
    Input::Reset();
    Application::Reset();
    Screen::SetSize(1280, 720);
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // x and y are SDL window coordinates, with y counted down from the top edge.
  static SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  // Pumps the queue and runs one frame.
  bool Step() {
    // Pumping comes before the frame, so the frame already sees the new input. The result turns
    // false once a quit event was pumped.
    bool running = window.PumpEvents(&engine);
    engine.RunFrames(1);
    return running;
  }

  // Declared before the window, so it is destroyed after it.
  Engine engine;
  Window window;
};

TEST_F(WindowTest, TheMouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
  EXPECT_EQ(Screen::width(), kW);
  EXPECT_EQ(Screen::height(), kH);
  Push(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // SDL's y of 50 from the top becomes 300 - 50 = 250 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, kH - 50));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Push(Motion(130, 40, 30, -10));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 10));  // dragged up and to the right
  // The axes report a tenth of the pixels moved: 30 gives 3, and 10 upwards gives 1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.f);

  Push(Button(SDL_MOUSEBUTTONUP, 130, 40));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // An ended touch is still listed in the frame of its release and is gone one frame later.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);  // no motion this frame
}

TEST_F(WindowTest, EscapeAndBackspaceAreTheBackKeyAndArrowsAreAxes) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
    Push(Key(SDL_KEYDOWN, k));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << k;
    Push(Key(SDL_KEYUP, k));
    Step();
    EXPECT_TRUE(Input::BackReleased()) << k;
  }
  Push(Key(SDL_KEYDOWN, SDLK_LEFT));
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
  Push(Key(SDL_KEYUP, SDLK_LEFT));
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
}

TEST_F(WindowTest, LosingTheFocusPausesTheApplicationOnce) {
  auto* rec = GameObject::Create("rec")->AddComponent<PauseRecorder>();
  engine.RunFrames(1);
  // Both events land in the same pump, as when a window is minimized. Only the first may reach the
  // component, and regaining the focus alone must resume it.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Step();
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  Step();
  EXPECT_EQ(rec->calls, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
  EXPECT_TRUE(Step());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(Step());
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowTest, FullScreenRequestsOffscreenAreIgnoredQuietly) {
  Screen::fullScreen = false;
  // Going through false first makes this a real change of the setting, whatever it held before.
  Screen::fullScreen = true;
  EXPECT_TRUE(Step());
  EXPECT_EQ(Screen::width(), kW);
}

}  // namespace
