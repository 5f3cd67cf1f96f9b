// The player's road through the menu scene, driven as a player drives it: taps on named
// controls through the automation driver, headless. Levels are finished through the level
// controller's own counter operations (every target gone, or the level failed), since the
// point here is what the menu and result pages do around them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/AutomationDriver.h"
#include "gameplay/GameManager.h"
#include "menus/MenuCs.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/GameScenes.h"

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
  }
  ~MenuRoadTest() override { gf::log::SetStderr(true); }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Until(const std::string& scene, double maxSeconds = 20) {
    Do({{"op", "until"}, {"scene", scene}, {"max_s", maxSeconds}});
  }
  std::string Page() {
    json state = Do({{"op", "state"}});
    return state["page"].is_string() ? state["page"].get<std::string>() : "";
  }
  json Pref(const std::string& key) { return Do({{"op", "pref"}, {"key", key}})["value"]; }
  std::string TextOf(const std::string& name) { return Do({{"op", "find"}, {"name", name}}).value("text", ""); }

  // From the level page's continue to the level scene with its mission panel closed.
  void StartHighlightedLevel(const std::string& level) {
    Tap("lsContinueBtn");
    Until("LoadingScene", 2);
    Until(level, 15);
    Wait(0.5);
    Tap("missionCloseBtn");
    Wait(0.2);
  }
  void CompleteLevel() {
    ASSERT_TRUE(GameManager::instance);
    while (GameManager::instance->Tgcount > 0) GameManager::instance->DecreaseTgcount();
    Until("ResultScene", 5);
    Wait(1.5);  // the page's controls slide in
  }
};

TEST_F(MenuRoadTest, FromTheMenuThroughLevelsToANewGunAndBack) {
  Do({{"op", "frames"}, {"n", 30}});
  Tap("welcomeClaimBtn");  // 100 coins to start with
  Until("Menu");
  Wait(2);  // the main menu's entrance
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

  StartHighlightedLevel("Level1");
  CompleteLevel();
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
  StartHighlightedLevel("Level2");  // the highest unlocked level is highlighted
  CompleteLevel();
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
  StartHighlightedLevel("Level3");
  CompleteLevel();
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
  Wait(2);
  Tap("playBtn");
  Wait(1);
  Tap("gunContinueBtn");
  Wait(1);
  StartHighlightedLevel("Level4");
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
