// The older picture menu "MainMenu" as the game builds it: its panels and back key, the
// quit prompt, the settings pop-up, the sound toggle, and every picture sized once.
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "core/SceneQuitPrompt.h"
#include "menus/MainMenu.h"
#include "menus/QuitPageCs.h"
#include "platform/audio/AudioListener.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/ReferenceRescale.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/visual/Camera.h"

using namespace glimmerfold;

namespace {

class OlderMenuTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  // The pause flag is static and outlives the world, so a test that stops halfway through the
  // sound toggle must not leave later tests paused.
  ~OlderMenuTest() override { AudioListener::pause = false; }

  void Load() {
    SceneManager::LoadScene("MainMenu");
    world.Frames(2);
    ASSERT_EQ(world.Scene(), "MainMenu");
  }
  // Searches on past objects that share the name but carry no picture; gives null when none has
  // one.
  static ScreenPicture* Pic(const std::string& name) {
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == name)
        if (auto* p = g->GetComponent<ScreenPicture>()) return p;
    return nullptr;
  }
  // The first object with the name decides. The result is also false when no object has that name.
  static bool Active(const std::string& name) {
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == name) return g->activeInHierarchy();
    return false;
  }
  // Presses the middle of the picture's screen rect, so a rect at (100, 50) sized 40 by 20 is
  // touched at (120, 60). Press and release fall in separate frames. With no such picture the
  // assertion leaves this helper before the pointer is used, but the calling test goes on.
  void Tap(const std::string& name) {
    ScreenPicture* p = Pic(name);
    ASSERT_NE(p, nullptr) << name;
    Rect r = p->GetScreenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    Input::InjectTouch(0, TouchPhase::Began, at);
    world.Frames(1);
    Input::InjectTouch(0, TouchPhase::Ended, at);
    world.Frames(1);
  }
  // The default wait gives a sliding panel time to arrive before the test looks at it.
  void Back(double wait = 0.6) {
    Input::InjectBack();
    world.Seconds(wait);
  }
  static bool OnScreen(const char* group) { return MainMenu::OnScreen(Ref<GameObject>(GameObject::Find(group))); }
};

TEST_F(OlderMenuTest, StartStoresTheGunDefaultsAndHidesThePrompts) {
  // Stored before the load, so that the start finds a value for gun 3 and has to keep it while
  // filling in the others.
  PrefStore::SetInt(PrefKeys::GunUnLocked(3), 1);
  Load();
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::SelectedGunNumber), 1);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::GunUnLocked(1)), 1);
  // Asks for the key itself, since a value read back could not tell a stored 0 from a default of
  // 0.
  EXPECT_TRUE(PrefStore::HasKey(PrefKeys::GunUnLocked(10)));
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::GunUnLocked(3)), 1);  // kept
  EXPECT_FALSE(Active("quitPage"));
  EXPECT_FALSE(Active("SettingsNew"));
  EXPECT_FALSE(Active("Loading"));
  EXPECT_TRUE(SceneQuitPrompt::Present());
}

TEST_F(OlderMenuTest, BackKeyOpensAndClosesTheQuitPromptWhichAnswers) {
  Load();
  Back();
  EXPECT_TRUE(Active("quitPage"));
  Tap("play");  // taps are ignored while the prompt is up
  // The play test allows the same 0.6 s for its scene request, so still being in MainMenu shows
  // that the tap was dropped.
  world.Seconds(0.6);
  EXPECT_EQ(world.Scene(), "MainMenu");
  Back();
  EXPECT_FALSE(Active("quitPage"));
  Back();
  Tap("nooo");
  EXPECT_FALSE(Active("quitPage"));
  EXPECT_FALSE(Application::quitRequested());
  Back();
  Tap("yess");
  EXPECT_TRUE(Application::quitRequested());
}

// Each back press undoes one layer: first HELP over OPtions, then OPtions itself, which brings hud
// back. The quit prompt must stay hidden throughout, because those presses are already used up by
// the panels.
TEST_F(OlderMenuTest, BackKeyWithTheSettingsAndHelpPanels) {
  Load();
  Tap("Settingsbtn");
  world.Seconds(0.6);
  ASSERT_TRUE(OnScreen("OPtions"));
  EXPECT_FALSE(OnScreen("hud"));
  Tap("helpbtn");
  world.Seconds(0.5);
  ASSERT_TRUE(OnScreen("HELP"));
  Back();  // only the help panel moves
  EXPECT_FALSE(OnScreen("HELP"));
  EXPECT_TRUE(OnScreen("OPtions"));
  EXPECT_FALSE(Active("quitPage"));
  Back();  // the settings panel slides away
  EXPECT_TRUE(OnScreen("hud"));
  EXPECT_FALSE(OnScreen("OPtions"));
  EXPECT_FALSE(Active("quitPage"));
  // The help close control moves the panel at once.
  Tap("Settingsbtn");
  world.Seconds(0.6);
  Tap("helpbtn");
  world.Seconds(0.5);
  Tap("helpcloseback");
  EXPECT_FALSE(OnScreen("HELP"));
}

TEST_F(OlderMenuTest, PlayAsksForTheGunCarouselAndMoreGamesOpensThePublisher) {
  Load();
  Tap("MoreGames");
  EXPECT_EQ(Application::openedUrls().back(), "market://search?q=pub:Quorvane Entertainment");
  Tap("play");
  EXPECT_TRUE(Active("Loading"));
  world.Seconds(0.6);
  // Either outcome proves the request: the scene is open, or the log names it as not registered in
  // this world.
  EXPECT_TRUE(world.Logged("no scene named 'GunSelection'") || world.Scene() == "GunSelection");
}

TEST_F(OlderMenuTest, SettingsPopUpOpensFromItsPictureAndClosesOnTheBackKeyOrClose) {
  Load();
  Tap("Settingsbtn");
  world.Seconds(0.6);
  Tap("settingsNewBtn");
  world.Frames(1);
  ASSERT_TRUE(Active("SettingsNew"));
  ScreenPicture* bg = Pic("bg");
  // The inset is 1536 by 864, starting 640 left of and 360 below its anchor. With the anchor at
  // the centre (640, 360) of a 1280 by 720 screen, it runs from (0, 0) to (1536, 864).
  EXPECT_EQ(bg->pixelInset, (Rect{-640, -360, 1.2f * 1280, 1.2f * 720}));
  const Rect covered = bg->GetScreenRect();  // hung on the centre, it overfills the screen
  EXPECT_LE(covered.x, 0);
  EXPECT_LE(covered.y, 0);
  EXPECT_GE(covered.x + covered.width, 1280);
  EXPECT_GE(covered.y + covered.height, 720);
  // Stopped by hand so that the check below can see the closing pop-up set the scale back to 1.
  // The key has to work while time stands still.
  Time::timeScale = 0;
  Input::InjectBack();
  world.Frames(3);
  EXPECT_FALSE(Active("SettingsNew"));
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_TRUE(OnScreen("OPtions"));  // the back key was the pop-up's alone
  Tap("settingsNewBtn");
  world.Seconds(0.6);
  Tap("close");
  EXPECT_FALSE(Active("SettingsNew"));
}

TEST_F(OlderMenuTest, SoundToggleAnswersWithTheFaceThatIsShown) {
  Load();
  Tap("Settingsbtn");
  world.Seconds(0.6);
  // The two faces lie on top of each other: one press makes one change.
  Tap("SoundONdummy");
  // If both faces took the same press, the second change would undo the first and this would read
  // false.
  EXPECT_TRUE(AudioListener::pause);
  EXPECT_TRUE(Active("SoundOFFdummy"));
  EXPECT_FALSE(Active("SoundONdummy"));
  Tap("SoundOFFdummy");
  EXPECT_FALSE(AudioListener::pause);
  EXPECT_TRUE(Active("SoundONdummy"));
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::soundKey), 0);
}

TEST_F(OlderMenuTest, EveryPictureIsSizedOnceOnABigScreen) {
  // Twice 1280 by 800 in both directions, and set before the load so that the pictures are sized
  // for it. The play picture goes from 128 to 256; a second pass would make it 512.
  Screen::SetSize(2560, 1600);
  Load();
  const struct {
    const char* name;
    float w, h;
  } cases[] = {{"play", 128, 128},       {"Settingsbtn", 276, 112}, {"tittle", 700, 412}, {"Soundbg", 157, 55},
               {"SoundONdummy", 73, 46}, {"SoundOFFdummy", 73, 46}, {"helpbg", 696, 672}};
  for (const auto& c : cases) {
    Rect r = Pic(c.name)->pixelInset;
    EXPECT_FLOAT_EQ(r.width, c.w * 2) << c.name;
    EXPECT_FLOAT_EQ(r.height, c.h * 2) << c.name;
  }
  // The quit prompt is stretched from its reference screen once, when it first shows.
  Back();
  // The three presses open, close and reopen the prompt. It has then been shown twice, so a
  // stretch repeated on each showing would give larger numbers than those below.
  Back();
  Back();
  const Rect yes = Pic("yess")->pixelInset;
  EXPECT_NEAR(yes.x, 800, 1e-3);
  EXPECT_NEAR(yes.y, 580, 1e-3);
  EXPECT_NEAR(yes.width, 400, 1e-3);
  EXPECT_NEAR(yes.height, 180, 1e-3);
}

// Both directions grow by 1.5 (1920 / 1280 and 1200 / 800): y 400 becomes 600, width 640 becomes
// 960 and height 200 becomes 300, while x stays 0. The returned 1 counts the single picture, found
// on a child of the given root.
TEST(ReferenceRescaleTest, StretchesPositionAndSizeAndKeepsZero) {
  Engine engine;
  Screen::SetSize(1920, 1200);
  GameObject* g = GameObject::Create("prompt");
  auto* p = GameObject::Create("yess", &g->transform())->AddComponent<ScreenPicture>();
  p->pixelInset = {0, 400, 640, 200};
  ReferenceRatios r;
  EXPECT_EQ(RescaleAllFromReference(*g, 1280, 800, &r), 1);
  EXPECT_EQ(p->pixelInset, (Rect{0, 600, 960, 300}));
  // The ratios are screen size over picture value: 800 / 400 for y and 1280 / 640 for the width,
  // and the same 2 after stretching.
  EXPECT_FLOAT_EQ(r.DivideY, 2);
  EXPECT_FLOAT_EQ(r.DivideWidth, 2);
  // No reference screen: left as it is.
  EXPECT_FALSE(RescaleFromReference(*p, 0, 800));
  EXPECT_EQ(p->pixelInset, (Rect{0, 600, 960, 300}));
  // The screen size is static, so it is put back for the tests that follow.
  Screen::SetSize(1280, 720);
}

}  // namespace

namespace {

// The camera-flight menu's quit prompt over a bare scene: a camera looking along +z and the
// prompt's two 3D answers in view.
class QuitPageCsTest : public ::testing::Test, public RunScope {
 protected:
  Engine engine;
  Camera* camera = nullptr;
  GameObject* prompt = nullptr;
  GameObject* dim = nullptr;
  QuitPageCs* quit = nullptr;

  // The answers stand at x -2 and 2, ten units in front of the camera, with colliders for a tap to
  // hit. The prompt and backdrop are assigned before the first frame, so that the controller has
  // them when it starts.
  QuitPageCsTest() {
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    prompt = GameObject::Create("quitPage");
    for (auto [name, x] : {std::pair{"yesBtnQuit", -2.f}, std::pair{"noBtnQuit", 2.f}}) {
      GameObject* b = GameObject::Create(name, &prompt->transform());
      b->transform().SetPosition({x, 0, 0});
      b->AddComponent<BoxCollider>();
    }
    dim = GameObject::Create("blackBg");
    quit = GameObject::Create("QuitPageCs")->AddComponent<QuitPageCs>();
    quit->quitPage = prompt;
    quit->blackBg = dim;
    engine.RunFrames(1);
  }
  // Projects the object's position through the camera to get the touch point. Press and release
  // are injected together, and two frames then run to deliver them.
  void TapOn(const char* name) {
    GameObject* g = nullptr;
    for (GameObject* o : GameObject::AllObjects())
      if (o->name == name) g = o;
    Vector3 s = camera->WorldToScreenPoint(g->transform().position());
    Input::InjectTouch(0, TouchPhase::Began, {s.x, s.y});
    Input::InjectTouch(0, TouchPhase::Ended, {s.x, s.y});
    engine.RunFrames(2);
  }
};

TEST_F(QuitPageCsTest, CheckQuitTogglesThePromptAndItsBackdropAndNoHidesThemLater) {
  EXPECT_FALSE(prompt->activeInHierarchy());
  EXPECT_TRUE(SceneQuitPrompt::Present());
  quit->CheckQuit();
  EXPECT_TRUE(prompt->activeInHierarchy());
  EXPECT_TRUE(dim->activeInHierarchy());
  quit->CheckQuit();
  EXPECT_FALSE(prompt->activeInHierarchy());
  EXPECT_FALSE(dim->activeInHierarchy());
  quit->CheckQuit();
  TapOn("noBtnQuit");
  EXPECT_TRUE(prompt->activeInHierarchy());  // 0.3 s later
  // With the two frames of TapOn this makes 22, about 0.37 s at 60 frames a second, which is just
  // past the 0.3 s delay.
  engine.RunFrames(20);
  EXPECT_FALSE(prompt->activeInHierarchy());
  EXPECT_FALSE(dim->activeInHierarchy());
  EXPECT_FALSE(Application::quitRequested());
  quit->CheckQuit();
  TapOn("yesBtnQuit");
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
