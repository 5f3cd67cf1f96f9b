// The boot and menu scenes as the game builds them, driven by taps through the driver: the
// one dispatcher of the page buttons under quick double taps, the share button, the level
// page's balance after a purchase, and the first-launch full-screen toggle across boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "core/GameTestWorld.h"
#include "menus/ButtonEvents.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class MenuSeamsTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};

  ~MenuSeamsTest() override { Screen::fullScreen = Screen::FullScreenFlag{}; }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  std::string Page() {
    json state = Do({{"op", "state"}});
    return state["page"].is_string() ? state["page"].get<std::string>() : "";
  }
  json Pref(const std::string& key) { return Do({{"op", "pref"}, {"key", key}})["value"]; }
  std::string TextOf(const std::string& name) { return Do({{"op", "find"}, {"name", name}}).value("text", ""); }
  // The menu scene, its main menu in place.
  void OpenMenu() {
    SceneManager::LoadScene("Menu");
    Wait(2);
  }
};

TEST_F(MenuSeamsTest, ASecondTapWithinThePressDelayActsOnTheSecondButtonOnly) {
  struct Case {
    const char* first;
    const char* second;
    const char* page;       // where both delayed calls lead
    const char* neverSeen;  // the first button's page, never shown
  };
  for (Case c : {Case{"settingsBtn", "playBtn", "gunselection", "settings"},
                 Case{"playBtn", "settingsBtn", "settings", "gunselection"}}) {
    SCOPED_TRACE(c.first);
    GameTestWorld::ResetRunState();
    PrefStore::OpenInMemory();
    OpenMenu();
    int dispatchers = 0;
    for (GameObject* g : GameObject::AllObjects()) dispatchers += int(g->GetComponents<ButtonEvents>().size());
    EXPECT_EQ(dispatchers, 1) << "one dispatcher for every page button of the scene";

    Tap(c.first);
    Tap(c.second);  // four frames in all: well within 0.3 s
    std::vector<std::string> pages;
    for (int i = 0; i < 40; ++i) {
      Do({{"op", "frames"}, {"n", 1}});
      pages.push_back(Page());
    }
    EXPECT_EQ(pages.back(), c.page);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), c.neverSeen), 0);
    // The gun page never started, so it wrote nothing.
    EXPECT_EQ(Pref("SelectedGunNumber").is_null(), c.neverSeen == std::string("gunselection"));
    EXPECT_EQ(Pref("gununlocked0").is_null(), c.neverSeen == std::string("gunselection"));
  }
}

TEST_F(MenuSeamsTest, TheShareButtonLogsOneLineWhenTapped) {
  MenuCs::fromLevelComplete = true;
  LevelSelectionCs::selectedLevel = 1;
  SceneManager::LoadScene("ResultScene");
  Wait(2.5);  // the share control rises last
  ASSERT_EQ(Page(), "levelcomplete");
  Do({{"op", "log"}});
  Tap("shareBtn");
  Wait(0.5);
  int lines = 0;
  json log = Do({{"op", "log"}})["lines"];
  for (auto& line : log) lines += line.get<std::string>().find("FacebookShare") != std::string::npos;
  EXPECT_EQ(lines, 1) << log.dump();
  EXPECT_EQ(Page(), "levelcomplete");
}

TEST_F(MenuSeamsTest, TheLevelPageShowsTheBalanceLeftAfterAPurchase) {
  PrefStore::SetInt("totalmoney", 1500);
  OpenMenu();
  Tap("playBtn");
  Wait(1.5);
  Tap("gunContinueBtn");  // the first gun is owned: on to the level page
  Wait(1.5);
  ASSERT_EQ(Page(), "levelselection");
  EXPECT_EQ(TextOf("levelCoinsTxt"), "1500");
  Tap("lsBackBtn");
  Wait(1.5);
  Tap("gunNextBtn");
  Wait(1);
  Tap("gunContinueBtn");  // buys the second gun
  ASSERT_EQ(Pref("totalmoney"), 500);
  Tap("gunContinueBtn");
  Wait(1.5);
  ASSERT_EQ(Page(), "levelselection");
  EXPECT_EQ(TextOf("levelCoinsTxt"), "500");
}

TEST_F(MenuSeamsTest, TheFirstLaunchFullScreenToggleLivesWithTheBootObjects) {
  Screen::fullScreen = Screen::FullScreenFlag{};
  SceneManager::LoadScene(0);
  Do({{"op", "frames"}, {"n", 30}});
  EXPECT_FALSE(Screen::fullScreen.on);
  EXPECT_TRUE(Pref("EnableFullScreen").is_null());
  Wait(0.6);
  EXPECT_TRUE(Screen::fullScreen.on);
  EXPECT_EQ(Screen::fullScreen.changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(Pref("EnableFullScreen"), 1);
  Tap("welcomeClaimBtn");
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
  EXPECT_TRUE(Do({{"op", "find"}, {"name", "FullScreenController"}})["exists"]) << "kept alive with the framework";
  EXPECT_EQ(Screen::fullScreen.changes.size(), 2u);
}

}  // namespace
