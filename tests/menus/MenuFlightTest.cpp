// The camera-flight form of "Menu" as the game builds it with menu_form = flight, driven by
// taps and the back key through the driver: the page known from the start, the flights and
// their way back, the quit prompt on the back key (the only prompt that answers it), a
// flight asked from the wrong place, the way in from the result scenes and the one
// free-gift object of a run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "engagement/FreeGiftTimer.h"
#include "menus/Menu.h"
#include "menus/MenuCs.h"
#include "menus/OnMouseDownBtns.h"
#include "platform/anim/Animator.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Application.h"
#include "progression/ThemeRun.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class MenuFlightTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};

  MenuFlightTest() { BuildSettings::Override("menu_form=flight"); }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  void Back() { Do({{"op", "key"}, {"key", "back"}}); }
  std::string Page() {
    json state = Do({{"op", "state"}});
    return state["page"].is_string() ? state["page"].get<std::string>() : "";
  }
  bool Shown(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy();
  }
  void Open() {
    Do({{"op", "load"}, {"scene", "Menu"}});
    Do({{"op", "frames"}, {"n", 2}});
    ASSERT_EQ(world.Scene(), "Menu");
    ASSERT_TRUE(Menu::_instance);
  }
  // A flight takes 2 s; its page changes near its end.
  void Fly(const std::string& button) {
    Tap(button);
    Wait(2.3);
  }
  int Count(const std::string& name) {
    int n = 0;
    for (GameObject* g : GameObject::AllObjects()) n += g->name == name;
    return n;
  }
};

TEST_F(MenuFlightTest, TheSettingChoosesTheFormOfTheMenuScene) {
  Open();
  EXPECT_EQ(GameObject::FindObjectOfType<MenuCs>(), nullptr);
  EXPECT_TRUE(Do({{"op", "find"}, {"name", "Menu"}})["behaviours"].dump().find("currentPage") != std::string::npos);
  BuildSettings::Override("menu_form=pages");
  Do({{"op", "load"}, {"scene", "Menu"}});
  Wait(0.1);
  EXPECT_NE(GameObject::FindObjectOfType<MenuCs>(), nullptr);
  EXPECT_FALSE(Menu::_instance);
}

TEST_F(MenuFlightTest, ThePageIsTheMenuFromTheStartEvenAfterAnEarlierVisit) {
  Menu::currentPage = "levelselection";  // left by an earlier visit in this run
  Open();
  EXPECT_EQ(Menu::currentPage, "menu");
  EXPECT_EQ(Page(), "menu");
  Fly("playBtn");  // at once: the menu place answers before its own state has finished
  EXPECT_EQ(Page(), "gunselection");
  EXPECT_TRUE(Menu::fromGunSelection);
}

TEST_F(MenuFlightTest, FlightsGoOutAndTheBackKeyBringsTheCameraHome) {
  Open();
  Wait(1.2);
  Fly("playBtn");
  ASSERT_EQ(Page(), "gunselection");
  Fly("continueGsBtn");  // gun 1 is owned: the gun page asks the menu for its level selection
  ASSERT_EQ(Page(), "levelselection");
  EXPECT_EQ(Menu::_instance->camAnimator->currentStateName(), "GunSelectionToLs");
  Back();
  Wait(2.3);
  EXPECT_EQ(Page(), "gunselection");
  Back();
  Wait(2.3);
  EXPECT_EQ(Page(), "menu");
  EXPECT_FALSE(Menu::fromGunSelection);
  // The settings view is a tween with the animator off; the page changes at once, and back
  // 3 s after the return flight starts.
  Tap("settingBtn");
  Wait(0.2);
  EXPECT_EQ(Page(), "settings");
  EXPECT_FALSE(Menu::_instance->camAnimator->enabled());
  Wait(1.5);
  Back();
  Wait(2.8);
  EXPECT_EQ(Page(), "settings");
  Wait(0.3);
  EXPECT_EQ(Page(), "menu");
  EXPECT_TRUE(Menu::_instance->camAnimator->enabled());
}

TEST_F(MenuFlightTest, ALevelStartsFromTheFlightLevelSelection) {
  Open();
  Fly("playBtn");
  Fly("continueGsBtn");
  ASSERT_EQ(Page(), "levelselection");
  Tap("continueBtn");  // level 1, open on a fresh installation
  EXPECT_TRUE(Do({{"op", "until"}, {"scene", "LoadingScene"}, {"max_s", 2}})["ok"]);
  EXPECT_TRUE(Do({{"op", "until"}, {"scene", "Level1"}, {"max_s", 10}})["ok"]);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 1);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0), 1);
}

TEST_F(MenuFlightTest, TheBackKeyOnTheMenuPlaceOpensAndClosesTheOnlyQuitPrompt) {
  Open();
  ASSERT_FALSE(Shown("quitPage"));
  ASSERT_FALSE(Shown("blackBg"));
  Back();
  Wait(0.1);
  EXPECT_TRUE(Shown("quitPage"));
  EXPECT_TRUE(Shown("blackBg"));
  EXPECT_EQ(Page(), "menu");
  // The scene's own prompt is the only one that answers the key.
  int prompts = 0;
  for (const char* other : {"ExitInNoNet", "exitPopUpPanel"}) prompts += Shown(other);
  EXPECT_EQ(prompts, 0);
  Back();
  Wait(0.1);
  EXPECT_FALSE(Shown("quitPage"));
  EXPECT_FALSE(Shown("blackBg"));
  // Its no button closes it 0.3 s after the tap, and the menu goes on working.
  Back();
  Wait(0.1);
  Tap("noBtnQuit");
  Wait(0.2);
  EXPECT_TRUE(Shown("quitPage"));
  Wait(0.2);
  EXPECT_FALSE(Shown("quitPage"));
  EXPECT_FALSE(Shown("blackBg"));
  EXPECT_FALSE(Application::quitRequested());
  Fly("playBtn");
  EXPECT_EQ(Page(), "gunselection");
}

TEST_F(MenuFlightTest, WhileThePromptIsUpTheMenuBehindItTakesNoTaps) {
  Open();
  Back();
  Wait(0.1);
  ASSERT_TRUE(Shown("quitPage"));
  Fly("playBtn");  // where the play board is drawn, behind the dimming
  EXPECT_EQ(Page(), "menu");
  EXPECT_TRUE(Shown("quitPage"));
  Tap("yesBtnQuit");
  Wait(0.1);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(MenuFlightTest, ThreeDButtonsOutsideTheMenuActOnTheirNames) {
  Open();
  struct Case {
    const char* name;
    const char* scene;        // asked for
    const char* levelToLoad;  // empty: not changed
    bool fromLevelComplete;
  };
  for (Case c : {Case{"lFNext", "LoadingScene", "Level7", false}, Case{"lcNext", "Menu", "", true},
                 Case{"homeBtnLc", "Menu", "", false}, Case{"homeBtnLf", "Menu", "", false}}) {
    SCOPED_TRACE(c.name);
    Open();
    LevelSelectionCs::selectedLevel = 7;
    Loading::LevelToLoad = "unchanged";
    GameObject* button = GameObject::Create(c.name);
    button->AddComponent<OnMouseDownBtns>()->OnClickFun();
    EXPECT_EQ(Loading::LevelToLoad, *c.levelToLoad ? c.levelToLoad : "unchanged");
    EXPECT_EQ(Menu::fromLevelComplete, c.fromLevelComplete);
    Do({{"op", "frames"}, {"n", 1}});
    EXPECT_EQ(world.Scene(), c.scene);
    Menu::fromLevelComplete = false;
  }
}

// The flight menu's own result scenes carry its home buttons as 3D boards; a tap on the
// first frame of the scene takes the player to the menu place.
TEST_F(MenuFlightTest, TheResultScenesHomeButtonsReturnToTheMenuPlace) {
  ThemeRun::Clear();
  for (auto [scene, button] : {std::pair{"LevelComplete", "homeBtnLc"}, std::pair{"LevelFailedd", "homeBtnLf"}}) {
    SCOPED_TRACE(button);
    Open();
    Do({{"op", "load"}, {"scene", scene}});
    Do({{"op", "frames"}, {"n", 1}});
    ASSERT_EQ(world.Scene(), scene);
    EXPECT_NE(GameObject::Find(button)->GetComponent<BoxCollider>(), nullptr);
    Tap(button);
    Wait(0.2);
    EXPECT_EQ(world.Scene(), "Menu");
    EXPECT_EQ(Page(), "menu");
  }
}

// A free gift won before the level ends comes down on the flight menu's level complete
// scene; its claim pays 50 to 195 coins and shows the new balance.
TEST_F(MenuFlightTest, TheLevelCompleteSceneOffersAWonFreeGift) {
  ThemeRun::Clear();
  Open();  // makes the countdown of the run
  ASSERT_TRUE(FreeGiftTimer::instance);
  FreeGiftTimer::FreeGiftWon = true;
  Do({{"op", "load"}, {"scene", "LevelComplete"}});
  Wait(1.5);
  ASSERT_EQ(world.Scene(), "LevelComplete");
  ASSERT_TRUE(Shown("GiftPage"));
  const int before = PrefStore::GetInt(PrefKeys::totalmoney);
  Tap("claimBtn");
  const int paid = PrefStore::GetInt(PrefKeys::totalmoney) - before;
  EXPECT_GE(paid, 50);
  EXPECT_LE(paid, 195);
  EXPECT_FALSE(FreeGiftTimer::FreeGiftWon);
  Wait(1);
  EXPECT_FALSE(Shown("GiftPage"));
  EXPECT_EQ(Do({{"op", "find"}, {"name", "flightLcCoins"}})["text"], std::to_string(before + paid));
}

TEST_F(MenuFlightTest, ShowGunSelectionFromTheLevelSelectionDoesNothing) {
  Open();
  Fly("playBtn");
  Fly("continueGsBtn");
  ASSERT_EQ(Page(), "levelselection");
  Menu::_instance->ShowGunSelection();
  Menu::_instance->ShowSettings();
  Wait(2.5);
  EXPECT_EQ(Page(), "levelselection");
  EXPECT_EQ(Menu::_instance->camAnimator->currentStateName(), "GunSelectionToLs");
  EXPECT_FALSE(Menu::_instance->camAnimator->IsTriggerSet("gunSelectionCam"));
  EXPECT_TRUE(Menu::_instance->camAnimator->enabled());
}

TEST_F(MenuFlightTest, ASecondPressDuringAFlightLeavesNothingWaiting) {
  struct Case {
    const char* first;   // the press that flies
    const char* second;  // the same press again during the flight (the page has not changed yet)
  };
  for (Case c : {Case{"playBtn", "playBtn"}, Case{"back", "back"}}) {
    SCOPED_TRACE(c.first);
    Open();
    if (std::string(c.first) == "back") {  // start at the gun selection, going home
      Fly("playBtn");
      ASSERT_EQ(Page(), "gunselection");
    }
    auto press = [&](const char* what) {
      if (std::string(what) == "back")
        Back();
      else
        Tap(what);
    };
    press(c.first);
    Wait(0.5);
    press(c.second);
    Wait(2.3);
    const std::string arrived = Page();
    ASSERT_NE(arrived, std::string(c.first) == "back" ? "gunselection" : "menu");
    // Going back the other way, the camera stays where the player brought it.
    if (arrived == "gunselection")
      Back();
    else
      Tap("playBtn");
    Wait(2.3);
    const std::string returned = Page();
    Wait(2.3);
    EXPECT_EQ(Page(), returned);
    EXPECT_NE(returned, arrived);
  }
}

TEST_F(MenuFlightTest, ComingBackFromAResultSceneOpensTheGunSelection) {
  Menu::fromLevelComplete = true;
  Open();
  EXPECT_EQ(Page(), "gunselection");
  EXPECT_TRUE(Menu::fromGunSelection);
  EXPECT_FALSE(Menu::fromLevelComplete);
  Wait(2.3);
  EXPECT_EQ(Menu::_instance->camAnimator->currentStateName(), "gunSelectionCam");
  EXPECT_EQ(Page(), "gunselection");
}

TEST_F(MenuFlightTest, TheBackKeyInAnOlderResultSceneReturnsToTheGunSelection) {
  int standIn = 190;
  for (const char* result : {"LevelComplete", "LevelFailedd"}) {
    SCOPED_TRACE(result);
    // The older result scenes come with the picture flow; an empty stand-in serves without it.
    if (!SceneManager::HasScene(result)) SceneManager::Register(result, standIn++, [] { return true; });
    Open();
    Do({{"op", "load"}, {"scene", result}});
    Wait(0.1);
    ASSERT_EQ(world.Scene(), result);
    Back();
    Wait(0.1);
    EXPECT_EQ(world.Scene(), "Menu");
    EXPECT_EQ(Page(), "gunselection");
    EXPECT_FALSE(Menu::fromLevelComplete);
    Wait(2.3);
    EXPECT_EQ(Menu::_instance->camAnimator->currentStateName(), "gunSelectionCam");
  }
}

TEST_F(MenuFlightTest, OneFreeGiftObjectAndOneBackKeyPerRun) {
  // Each menu start may make the free-gift object from its template: count the copies made.
  int made = 0;
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    Do({{"op", "load"}, {"scene", visit == 1 ? "GunSelection" : "Menu"}});
    Do({{"op", "frames"}, {"n", 1}});  // built and awake, not yet started
    if (Menu* menu = GameObject::FindObjectOfType<Menu>()) {
      Template real = menu->freeGiftObj;
      menu->freeGiftObj = Template{real.name, [real, &made](GameObject& root) {
                                     ++made;
                                     real.build(root);
                                   }};
    }
    Wait(0.2);
  }
  Open();
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(Menu::isFreeGiftInstantiate);
  EXPECT_EQ(GameObject::FindObjectsOfType<FreeGiftTimer>().size(), 1u);
  EXPECT_TRUE(Do({{"op", "find"}, {"name", "FreeGiftTimer"}})["exists"]);
  EXPECT_EQ(Count("NavigationBack"), 1);
  // The kept back key still serves the menu loaded last.
  Back();
  Wait(0.1);
  EXPECT_TRUE(Shown("quitPage"));
}

}  // namespace
