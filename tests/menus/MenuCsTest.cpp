/*
 * Checks how the menu controller picks its page and what follows from a page change: the start
 * flags, the one audible track and the gun display. Tests that need static flags or a stored
 * setting write them first; LoadMenu then builds a fresh scene and runs two frames, so the
 * controller starts with those values. Later steps call ShowPage directly and read the result from
 * the fixture's pages, tracks and gun objects.
 */
#include <gtest/gtest.h>

#include "menus/MenuCs.h"
#include "menus/MenuFixture.h"
#include "platform/base/Inspector.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace {

using MenuCsTest = MenuFixture;

// One row: the three static flags before the load, the page that must open, and the same flags
// afterwards.
struct StartCase {
  bool complete, failed, showWS;
  const char* page;
  bool completeAfter, failedAfter, showWSAfter;
};
// Complete wins over failed (which then waits for the next start); showWS is never consumed.
const StartCase kStartCases[] = {
    {false, false, false, "menu", false, false, false},
    {true, false, false, "levelcomplete", false, false, false},
    {false, true, false, "levelfailed", false, false, false},
    {false, false, true, "gunselection", false, false, true},
    {true, true, false, "levelcomplete", false, true, false},
    {false, true, true, "levelfailed", false, false, true},
    {true, false, true, "levelcomplete", false, false, true},
};

TEST_F(MenuCsTest, StartOpensThePageTheFlagsAskFor) {
  for (const StartCase& c : kStartCases) {
    SCOPED_TRACE(c.page + std::string(c.complete ? " complete" : "") + (c.failed ? " failed" : "") +
                 (c.showWS ? " showWS" : ""));
    // All three are written for each row, because flags that a load does not clear would leak into
    // the next row.
    MenuCs::fromLevelComplete = c.complete;
    MenuCs::fromLevelFailed = c.failed;
    MenuCs::showWS = c.showWS;
    LoadMenu();
    EXPECT_EQ(ActivePages(), std::vector<std::string>{c.page});
    EXPECT_EQ(MenuCs::fromLevelComplete, c.completeAfter);
    EXPECT_EQ(MenuCs::fromLevelFailed, c.failedAfter);
    EXPECT_EQ(MenuCs::showWS, c.showWSAfter);
    ASSERT_TRUE(Inspector::currentPage);
    EXPECT_EQ(Inspector::currentPage(), std::optional<std::string>(c.page));
  }
}

TEST_F(MenuCsTest, FlagsCarryAcrossSeveralSceneLoads) {
  // Both result flags set, and the gun-page wish from an earlier "lcNext".
  MenuCs::fromLevelComplete = MenuCs::fromLevelFailed = MenuCs::showWS = true;
  // Load 1 uses up fromLevelComplete and load 2 fromLevelFailed; from load 3 on only showWS is
  // left, and it keeps giving the gun page.
  const char* expected[] = {"levelcomplete", "levelfailed", "gunselection", "gunselection"};
  for (const char* page : expected) {
    LoadMenu();
    EXPECT_EQ(ActivePages(), std::vector<std::string>{page});
  }
  EXPECT_EQ(menuLoads, 4);
}

TEST_F(MenuCsTest, EachPageMakesItsOwnTrackAudible) {
  LoadMenu();
  struct Case {
    const char* page;
    std::vector<float> volumes;
  };
  // Row order matters: settings expects track 3 because levelfailed comes just before it.
  const Case cases[] = {
      {"levelselection", {0, 1, 0, 0}}, {"levelcomplete", {0, 0, 1, 0}},
      {"levelfailed", {0, 0, 0, 1}},    {"settings", {0, 0, 0, 1}},  // the settings page keeps the music
      {"gunselection", {0, 1, 0, 0}},   {"menu", {1, 0, 0, 0}}};
  EXPECT_EQ(Volumes(), (std::vector<float>{1, 0, 0, 0}));
  for (const Case& c : cases) {
    menu->ShowPage(c.page);
    EXPECT_EQ(Volumes(), c.volumes) << c.page;
  }
}

TEST_F(MenuCsTest, MusicOffChangesNoVolume) {
  // Stored before the load so that the start page is covered too: track 0 must stay at 0, not rise
  // to 1.
  PrefStore::SetInt("musicKey", 1);
  LoadMenu();
  tracks[2]->volume = 0.4f;  // as the scene left it
  for (const char* page : MenuCs::PageNames) menu->ShowPage(page);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0.4f, 0}));
}

TEST_F(MenuCsTest, UnknownPageLeavesEveryPageHidden) {
  LoadMenu();
  menu->ShowPage("shop");
  EXPECT_TRUE(ActivePages().empty());
  EXPECT_EQ(Inspector::currentPage(), std::nullopt);
}

TEST_F(MenuCsTest, GunDisplayFollowsTheGunPage) {
  LoadMenu();
  engine.RunFrames(1);
  EXPECT_FALSE(guns->activeSelf());
  EXPECT_FALSE(gunBg->activeSelf());
  menu->ShowPage("gunselection");
  engine.RunFrames(1);
  EXPECT_TRUE(guns->activeSelf());
  EXPECT_TRUE(gunBg->activeSelf());
  menu->ShowPage("levelselection");
  engine.RunFrames(1);
  EXPECT_FALSE(guns->activeSelf());
}

TEST_F(MenuCsTest, MissingPiecesAreSkipped) {
  LoadMenu();
  menu->All3DGuns.reset();
  menu->buttonSnd.reset();
  // Only track 0 is left, so gunselection, which uses track 1, also asks beyond the end.
  menu->allSounds.resize(1);
  menu->ShowPage("levelfailed");  // track 3 does not exist
  menu->ShowPage("gunselection");
  engine.RunFrames(2);
  EXPECT_TRUE(gunBg->activeSelf());
  EXPECT_EQ(ActivePages(), std::vector<std::string>{"gunselection"});
}

}  // namespace
