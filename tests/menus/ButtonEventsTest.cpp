/*
 * Checks how a button name given to CheckButtonEvent turns into a page switch, a scene load or
 * nothing. SetUpMenu loads the menu scene and puts the dispatcher on its menu page; tests then
 * press by name and read the active pages, the static flags, the requested level and the active
 * scene. Those flags are static, so tests set them explicitly before a press. With
 * buttonPressEffect on, the action comes later and uses the name stored at that moment.
 */
#include <gtest/gtest.h>

#include "core/Loading.h"
#include "menus/ButtonEvents.h"
#include "menus/MenuFixture.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace {

class ButtonEventsTest : public MenuFixture {
 protected:
  Ref<ButtonEvents> events;

  // Can be called again within one test: each call loads the menu anew and attaches a new
  // dispatcher, which the tables with scene changes need after leaving the menu.
  void SetUpMenu() {
    LoadMenu();
    events = Page("menu")->AddComponent<ButtonEvents>();
  }
  // The scene asked for at the end of the next frame.
  std::string SceneAfterFrame() {
    engine.RunFrames(1);
    return ActiveScene();
  }
};

struct PageRow {
  const char* button;
  const char* from;
  const char* page;
};
const PageRow kPageRows[] = {
    {"playBtn", "menu", "gunselection"},
    {"settingsBtn", "menu", "settings"},
    {"settingsBackBtn", "settings", "menu"},
    {"lsBackBtn", "levelselection", "gunselection"},
    {"homeBtn", "levelfailed", "menu"},
    {"shareBtn", "levelcomplete", "levelcomplete"},  // not a dispatcher name
    {"mgBtn", "menu", "menu"},
    {"ach", "menu", "menu"},
    {"lb", "menu", "menu"},
};

TEST_F(ButtonEventsTest, PageButtonsSwitchPages) {
  SetUpMenu();
  for (const PageRow& row : kPageRows) {
    SCOPED_TRACE(row.button);
    // Every row sets its own starting page, so no row depends on where the previous one ended.
    menu->ShowPage(row.from);
    events->CheckButtonEvent(row.button);
    EXPECT_EQ(events->currentButtonName, row.button);
    EXPECT_EQ(ActivePages(), std::vector<std::string>{row.page});
  }
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(ButtonEventsTest, HomeClearsBothResultFlagsButNotTheGunPageWish) {
  SetUpMenu();
  MenuCs::fromLevelComplete = MenuCs::fromLevelFailed = MenuCs::showWS = true;
  events->CheckButtonEvent("homeBtn");
  EXPECT_FALSE(MenuCs::fromLevelComplete);
  EXPECT_FALSE(MenuCs::fromLevelFailed);
  EXPECT_TRUE(MenuCs::showWS);
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"menu"});
}

struct SceneRow {
  const char* button;
  bool showWSAfter;
  const char* levelToLoad;
};
TEST_F(ButtonEventsTest, ResultButtonsLeaveThroughTheLoadingScene) {
  const SceneRow rows[] = {{"homeBtnLC", false, "Menu"}, {"lcNext", true, "Menu"}};
  for (const SceneRow& row : rows) {
    SCOPED_TRACE(row.button);
    SetUpMenu();
    MenuCs::fromLevelComplete = MenuCs::fromLevelFailed = true;
    // Starts at the opposite of the expected value, so the row passes only if the handler really
    // writes the flag.
    MenuCs::showWS = !row.showWSAfter;
    events->CheckButtonEvent(row.button);
    EXPECT_FALSE(MenuCs::fromLevelComplete);
    EXPECT_FALSE(MenuCs::fromLevelFailed);
    EXPECT_EQ(MenuCs::showWS, row.showWSAfter);
    EXPECT_EQ(Loading::LevelToLoad, std::optional<std::string>(row.levelToLoad));
    EXPECT_EQ(SceneAfterFrame(), "LoadingScene");
  }
}

TEST_F(ButtonEventsTest, RetryRestartsTheLevelBeingPlayed) {
  struct Case {
    int selected;
    const char* scene;
  };
  // A level number outside the list (a level opened without the level page) starts level 1.
  const Case cases[] = {{3, "Level3"}, {20, "Level20"}, {50, "Level50"}, {0, "Level1"}, {51, "Level1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    SetUpMenu();
    // Numbers 1 to 50 map to their own scene; 0 and 51 fall back to Level1, but selectedLevel
    // itself is left as it was.
    LevelSelectionCs::selectedLevel = c.selected;
    events->CheckButtonEvent("retryBtn");
    EXPECT_EQ(Loading::LevelToLoad, std::optional<std::string>(c.scene));
    EXPECT_EQ(SceneAfterFrame(), "LoadingScene");
    EXPECT_EQ(LevelSelectionCs::selectedLevel, c.selected);
  }
}

TEST_F(ButtonEventsTest, ClickOnlyWhileEffectsAreOnButActsEitherWay) {
  for (int soundKey : {0, 1}) {
    SCOPED_TRACE(soundKey);
    // 0 means the click is audible and 1 mutes it.
    PrefStore::SetInt("soundKey", soundKey);
    SetUpMenu();
    events->CheckButtonEvent("playBtn");
    EXPECT_EQ(click->isPlaying(), soundKey == 0);
    EXPECT_EQ(ActivePages(), std::vector<std::string>{"gunselection"});
  }
}

TEST_F(ButtonEventsTest, PressEffectActsAfterPointThreeSeconds) {
  SetUpMenu();
  events->buttonPressEffect = true;
  events->CheckButtonEvent("settingsBtn");
  // At 0.25 s the action is still pending; the next 0.1 s passes the 0.3 s mark.
  Seconds(0.25f);
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"menu"});
  Seconds(0.1f);
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"settings"});
}

TEST_F(ButtonEventsTest, SecondTapWithinTheDelayReplacesTheName) {
  SetUpMenu();
  events->buttonPressEffect = true;
  events->CheckButtonEvent("settingsBtn");
  Seconds(0.1f);
  events->CheckButtonEvent("playBtn");
  // The clock is now at 0.35 s, past the first call's due time of 0.3 s but before the second's at
  // 0.4 s.
  Seconds(0.25f);  // the first call is due: it acts on the second name
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"gunselection"});
  // Returning to the menu makes the second call visible, since it would otherwise open a page that
  // is already showing.
  menu->ShowPage("menu");
  Seconds(0.1f);  // the second call, on the same name
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"gunselection"});
}

}  // namespace
