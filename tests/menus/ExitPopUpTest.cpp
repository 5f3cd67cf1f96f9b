// The back key in the menu scenes: the native exit prompt offline (or with no exit page),
// the web view's back action online with an exit page; in a level it still pauses.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "core/SceneQuitPrompt.h"
#include "engagement/RewardsWorld.h"
#include "engagement/WebViewController.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "menus/ExitPopUp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/PlatformClasses.h"

using namespace glimmerfold;

namespace {

class ExitPopUpTest : public RewardsWorld {
 protected:
  ExitPopUp& Exit() { return *ExitPopUp::instance; }
  bool NativeOpen() { return Exit().ExitInNoNet->activeInHierarchy() && Exit().isNativeExtiOpened; }
  float Y(const Ref<GameObject>& g) { return g->transform().localPosition().y; }
  float Scale(const Ref<GameObject>& g) { return g->transform().localScale().x; }
  // The web-view bridge of the boot scene, as the web view work places it.
  WebViewController& AddWebView() {
    GameObject* g = GameObject::Create("WebViewController");
    ::DontDestroyOnLoad(g);
    return *g->AddComponent<WebViewController>();
  }
};

TEST_F(ExitPopUpTest, OfflineTheNativePromptSlidesInAndTheKeyTogglesIt) {
  BootToMenu();
  EXPECT_EQ(Do({{"op", "list"}, {"type", "ExitPopUp"}})["names"], nlohmann::json::array({"ExitPopUp"}));
  EXPECT_FALSE(NativeOpen());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Back();
    EXPECT_TRUE(NativeOpen());
    EXPECT_TRUE(PopupOpen("ExitInNoNet"));
    EXPECT_GT(Y(Exit().PopUp), 700);  // from 1000, just started
    world.Seconds(0.28);
    EXPECT_EQ(Scale(Exit().YesBtn), 0);
    EXPECT_EQ(Scale(Exit().NoBtn), 0);
    world.Seconds(0.15);  // 0.45 s: the yes button grows, the no button still waits
    EXPECT_GT(Scale(Exit().YesBtn), 0);
    EXPECT_EQ(Scale(Exit().NoBtn), 0);
    world.Seconds(1);
    EXPECT_NEAR(Y(Exit().PopUp), 0, 1e-3);
    EXPECT_NEAR(Scale(Exit().YesBtn), 1, 1e-3);
    EXPECT_NEAR(Scale(Exit().NoBtn), 1, 1e-3);
    Back();
    EXPECT_FALSE(NativeOpen());
    EXPECT_FALSE(PopupOpen("ExitInNoNet"));
  }
  // The no button closes it too, and the menu is as it was.
  Back();
  world.Seconds(1.5);
  Tap("exitNoBtn");
  EXPECT_FALSE(NativeOpen());
  EXPECT_FALSE(Application::quitRequested());
  Tap("settingsBtn");
  world.Seconds(1);
  EXPECT_EQ(Do({{"op", "state"}})["page"], "settings");
}

TEST_F(ExitPopUpTest, YesQuits) {
  BootToMenu();
  Back();
  world.Seconds(1.5);
  Tap("exitYesBtn");
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_TRUE(world.Logged("Quit requested"));
}

TEST_F(ExitPopUpTest, WhichRouteTheBackKeyTakes) {
  struct Case {
    const char* what;
    bool online;
    const char* exitLink;
    bool bridge;     // the web-view bridge exists
    bool webViewUp;  // the more-games web view is showing
    bool webRoute;   // the key goes to the web view's back action
  };
  const Case cases[] = {
      {"online with an exit page", true, "https://exit.quorvane.example/", true, false, true},
      {"online with no exit page", true, "", true, false, false},
      {"offline with an exit page", false, "https://exit.quorvane.example/", true, false, false},
      {"offline, a web view showing", false, "https://exit.quorvane.example/", true, true, true},
      {"online, no bridge in this run", true, "https://exit.quorvane.example/", false, false, false},
  };
  BootToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reachability::Set(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable);
    AdManager::instance->ExitLink = c.exitLink;
    if (WebViewController::instance) Destroy(&WebViewController::instance->gameObject());
    world.Frames(1);
    if (c.bridge) AddWebView().showWebView = c.webViewUp;
    world.log.clear();
    Back();
    EXPECT_EQ(NativeOpen(), !c.webRoute);
    if (c.webRoute) {
      WebViewController& web = *WebViewController::instance;
      if (c.webViewUp) {
        EXPECT_FALSE(web.showWebView);
        EXPECT_TRUE(world.Logged("hideWebView"));
      } else {
        EXPECT_TRUE(web.showExitView);
        // The plugin is asked for the exit view with the exit page and the package name.
        EXPECT_TRUE(world.Logged("showExitView"));
        EXPECT_TRUE(world.Logged(c.exitLink));
        EXPECT_TRUE(world.Logged("com.quorvane.glimmerfold"));
        Back();           // the exit view closes again: the plugin answers apphideWebView
        world.Frames(2);  // at the start of a later frame
        EXPECT_FALSE(web.showExitView);
      }
    } else {
      // While the native prompt is open the web route is not taken.
      if (c.bridge) AddWebView();
      Back();
      EXPECT_FALSE(NativeOpen());
    }
  }
}

TEST_F(ExitPopUpTest, InALevelTheBackKeyStillPauses) {
  BootToMenu();
  world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount 5\ntime 3600\nbullets 5\nobject TestTarget 0 0.35 9\n");
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  ASSERT_EQ(world.Scene(), "Level1");
  world.Seconds(0.6);
  GameObject::FindObjectOfType<TargetPopUp>()->ClosePopUp();
  Back();
  world.Frames(2);
  EXPECT_FALSE(ExitPopUp::instance);
  EXPECT_TRUE(PopupOpen("PausePage"));
  EXPECT_FALSE(PopupOpen("ExitInNoNet"));
  EXPECT_EQ(Time::timeScale, 0.f);
}

}  // namespace

namespace {

// A menu scene that carries its own quit prompt (the camera-flight form) keeps the exit
// prompt shut: one back key, one prompt.
TEST_F(ExitPopUpTest, AScenesOwnQuitPromptTakesTheBackKeyAlone) {
  BootToMenu();
  GameObject* own = GameObject::Create("quitPage");
  SceneQuitPrompt::owner = own;
  Back();
  world.Seconds(0.5);
  EXPECT_FALSE(NativeOpen());
  Destroy(own);
  world.Frames(1);
  Back();
  EXPECT_TRUE(NativeOpen());
}

}  // namespace
