// The player's road through the menu scene, driven as a player drives it: taps on named
// controls through the automation driver, headless. The demo bot plays the levels to their
// end (it starts the level it is given afresh, once the road has led there); a failed level
// is failed through the level controller's own operation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "gameplay/GameManager.h"
#include "menus/MenuCs.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class MenuRoadTest : public ::testing::Test {
 protected:
  Engine engine;
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};

  MenuRoadTest() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    Application::Reset();
    MenuCs::fromLevelComplete = MenuCs::fromLevelFailed = MenuCs::showWS = false;
    LevelSelectionCs::selectedLevel = 0;
    GameManager::adType = 0;
    RegisterGameScenes();
    SceneManager::LoadScene(0);
    // The road is about the pages: the simulated networks have no adverts to put over them
    // (the adverts' own roads are tested with the adverts).
    Do({{"op", "ads"}, {"interstitial", "none"}, {"rewarded", "none"}});
  }
  ~MenuRoadTest() override { gf::log::SetStderr(true); }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  // The player declines the game-services sign-in sheet of the first menu visit.
  void AnswerSignIn() {
    Do({{"op", "until"}, {"active", "sheetCancelBtn"}, {"max_s", 2}});
    Tap("sheetCancelBtn");
  }
  void Until(const std::string& scene, double maxSeconds = 20) {
    Do({{"op", "until"}, {"scene", scene}, {"max_s", maxSeconds}});
  }
  std::string Page() {
    json state = Do({{"op", "state"}});
    return state["page"].is_string() ? state["page"].get<std::string>() : "";
  }
  json Pref(const std::string& key) { return Do({{"op", "pref"}, {"key", key}})["value"]; }
  std::string TextOf(const std::string& name) { return Do({{"op", "find"}, {"name", name}}).value("text", ""); }

  // From the level page's continue through the loading scene to the level.
  void StartHighlightedLevel(int level) {
    Tap("lsContinueBtn");
    Until("LoadingScene", 2);
    Until("Level" + std::to_string(level), 15);
    EXPECT_EQ(LevelSelectionCs::selectedLevel, level);
  }
  void CompleteLevel(int level) {
    DemoBot::Result result = DemoBot::Play(driver, level);
    ASSERT_TRUE(result.completed) << DemoBot::Describe(level, result);
    Until("ResultScene", 5);
    Wait(1.5);  // the page's controls slide in
  }
};

TEST_F(MenuRoadTest, FromTheMenuThroughLevelsToANewGunAndBack) {
  Do({{"op", "frames"}, {"n", 30}});
  Tap("welcomeClaimBtn");  // 100 coins to start with
  Until("Menu");
  AnswerSignIn();  // the first menu visit asks for a game-services sign-in
  Wait(2);         // the main menu's entrance
  EXPECT_EQ(Page(), "menu");

  Tap("playBtn");
  Wait(1);
  EXPECT_EQ(Page(), "gunselection");
  EXPECT_EQ(Pref("totalmoney"), 100);
  Tap("gunNextBtn");
  EXPECT_EQ(Pref("SelectedGunNumber"), 2);
  Tap("gunContinueBtn");  // 100 coins do not buy gun 2
  EXPECT_EQ(Pref("gununlocked1"), nullptr);
  EXPECT_EQ(Page(), "gunselection");
  Tap("gunPrevBtn");
  Tap("gunContinueBtn");
  Wait(1);
  EXPECT_EQ(Page(), "levelselection");
  EXPECT_EQ(TextOf("levelsRemaing"), "1/100");

  StartHighlightedLevel(1);
  CompleteLevel(1);
  EXPECT_EQ(Page(), "levelcomplete");
  EXPECT_EQ(TextOf("lcReward"), "500");
  EXPECT_EQ(TextOf("lcCoins"), "600");
  EXPECT_EQ(Pref("totalmoney"), 600);
  EXPECT_EQ(Pref("totalScore"), 500);
  EXPECT_EQ(Pref("unlockedLevels"), 2);

  Tap("lcNext");
  Until("LoadingScene", 2);
  Until("Menu", 15);
  Wait(1);
  EXPECT_EQ(Page(), "gunselection");  // "lcNext" asked for the gun page
  Tap("gunContinueBtn");
  Wait(1);
  StartHighlightedLevel(2);  // the highest unlocked level is highlighted
  CompleteLevel(2);
  EXPECT_EQ(Pref("totalmoney"), 1200);

  Tap("lcNext");
  Until("Menu", 20);
  Wait(1);
  EXPECT_EQ(Page(), "gunselection");
  Tap("gunNextBtn");
  Tap("gunContinueBtn");  // buys gun 2 with coins earned from levels
  EXPECT_EQ(Pref("totalmoney"), 200);
  EXPECT_EQ(Pref("gununlocked1"), "true");
  EXPECT_EQ(Pref("SelectedGunNumber"), 2);
  EXPECT_EQ(Page(), "gunselection");
  Tap("gunContinueBtn");
  Wait(1);
  EXPECT_EQ(Page(), "levelselection");
  StartHighlightedLevel(3);
  CompleteLevel(3);
  EXPECT_EQ(Pref("totalmoney"), 1000);

  Tap("homeBtnLC");
  Until("Menu", 20);
  Wait(0.5);
  EXPECT_EQ(Page(), "menu");
  EXPECT_FALSE(MenuCs::showWS);
}

TEST_F(MenuRoadTest, AFailedLevelShowsTheFailedPageAndRetryRestartsIt) {
  PrefStore::SetString("IsGotWelcomeGift", "true");  // not the first start
  PrefStore::SetInt("unlockedLevels", 4);
  PrefStore::SetInt("totalScore", 2900);
  Until("Menu");
  AnswerSignIn();  // never signed in to game services: the sign-in sheet comes first
  Wait(2);
  Tap("playBtn");
  Wait(1);
  Tap("gunContinueBtn");
  Wait(1);
  StartHighlightedLevel(4);
  Wait(0.5);
  Tap("missionCloseBtn");
  Wait(0.2);
  ASSERT_TRUE(GameManager::instance);
  GameManager::instance->LevelFailed();
  Until("ResultScene", 5);
  Wait(1.5);
  EXPECT_EQ(Page(), "levelfailed");
  EXPECT_EQ(TextOf("lfTotalScore"), "2900");
  EXPECT_EQ(Pref("totalScore"), 2900);

  Tap("retryBtn");
  Until("LoadingScene", 2);
  Until("Level4", 15);
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 4);
}

}  // namespace
