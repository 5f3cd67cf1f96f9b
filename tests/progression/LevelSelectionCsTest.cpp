/*
 * Builds a level page by hand, with twenty icons on a sliding strip, and checks what it shows and
 * starts for different stored unlock counts. Tests store the count, call Build to fill the
 * component's fields, then Open to activate the page and run a frame; after that they tap the 3D
 * controls and let time pass. Levels count from 1 while indx counts from 0, so indx 4 means level
 * 5. Moves and fades are tweens, so positions are read after enough simulated seconds.
 */
#include <gtest/gtest.h>

#include "platform/anim/Tweener.h"
#include "progression/LevelSelectionCs.h"
#include "progression/LsContentPosition.h"
#include "progression/ProgressionFixture.h"

using namespace glimmerfold;

namespace {

class LevelSelectionCsTest : public ProgressionFixture {
 protected:
  static constexpr int kLevels = 20;
  LevelSelectionCs* levels = nullptr;
  GameObject* page = nullptr;
  GameObject* strip = nullptr;
  Image* continueImage = nullptr;
  std::vector<GameObject*> icons, locks;
  GameObject *prev3D = nullptr, *next3D = nullptr, *continue3D = nullptr;

  // The page with twenty icons on a strip, lock marks shown, and its 3D controls.
  void Build() {
    page = Page("levelselection");
    levels = page->AddComponent<LevelSelectionCs>();
    strip = Child(page, "levelStrip", {0, 20, 0});
    strip->AddComponent<LsContentPosition>();
    levels->levelsObj = strip;
    // Entry n - 1 of the three lists belongs to level n. The strip position cancels the icon's own
    // offset: level 5 sits at 1240 on the strip, so the strip moves to -1240 to bring it to the
    // middle.
    for (int n = 1; n <= kLevels; ++n) {
      GameObject* icon = Child(strip, "Lvl(" + std::to_string(n) + ")", {310.f * float(n - 1), 0, 0});
      icons.push_back(icon);
      locks.push_back(Child(icon, "Lock(" + std::to_string(n) + ")"));
      levels->allLevelIcons.push_back(icon);
      levels->allLevelLockIcons.push_back(locks.back());
      levels->levelsObjPositions.push_back(-310.f * float(n - 1));
    }
    GameObject* control = Child(page, "lsContinueBtn");
    continueImage = control->AddComponent<Image>();
    levels->continueBtn = control;
    levels->totalMoneyTxt = TextOn(page, "coins");
    levels->levelsRemaing = TextOn(page, "counter");
    prev3D = Control3D("prevBtn", {-3, -3, 0});
    next3D = Control3D("nextBtn", {3, -3, 0});
    continue3D = Control3D("continueBtn", {0, -3, 0});
  }
  void Open() {
    page->SetActive(true);
    engine.RunFrames(1);
  }
  // Returns level numbers, not list positions. A hidden lock mark means that the level is
  // unlocked.
  std::vector<int> HiddenLocks() {
    std::vector<int> out;
    for (size_t i = 0; i < locks.size(); ++i)
      if (!locks[i]->activeSelf()) out.push_back(int(i) + 1);
    return out;
  }
  float StripX() { return strip->transform().localPosition().x; }
};

TEST_F(LevelSelectionCsTest, FirstVisitOpensLevelOne) {
  PrefStore::SetInt("totalmoney", 350);
  Build();
  Open();
  EXPECT_EQ(PrefStore::GetInt("unlockedLevels"), 1);
  EXPECT_EQ(HiddenLocks(), std::vector<int>{1});
  EXPECT_EQ(levels->indx, 0);
  // The total in the counter is a fixed 100 and does not follow the twenty icons built here.
  EXPECT_EQ(levels->levelsRemaing->text, "1/100");
  EXPECT_EQ(levels->totalMoneyTxt->text, "350");
  EXPECT_FLOAT_EQ(StripX(), 0);
  EXPECT_FLOAT_EQ(strip->transform().localPosition().y, 20);
  EXPECT_EQ(LevelSelectionCs::_instance.get(), levels);
}

TEST_F(LevelSelectionCsTest, FiveUnlockedLevelsStartLevelFiveAfterPointThreeSeconds) {
  PrefStore::SetInt("unlockedLevels", 5);
  Build();
  Open();
  EXPECT_EQ(HiddenLocks(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(levels->indx, 4);
  EXPECT_FLOAT_EQ(StripX(), -1240);
  EXPECT_EQ(levels->levelsRemaing->text, "5/100");
  levels->OnContinueGame();
  // The start waits 0.3 s: nothing has changed after 0.25 s, and 0.1 s later both the scene and
  // selectedLevel have. Until then selectedLevel keeps its old value.
  Seconds(0.25f);
  EXPECT_EQ(ActiveScene(), "");
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 0);
  Seconds(0.1f);
  EXPECT_EQ(ActiveScene(), "LoadingScene");
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 5);
  EXPECT_EQ(Loading::LevelToLoad, std::optional<std::string>("Level5"));
}

TEST_F(LevelSelectionCsTest, CounterFollowsTheStoredCountEveryFrame) {
  Build();
  Open();
  PrefStore::SetInt("unlockedLevels", 12);
  engine.RunFrames(1);
  EXPECT_EQ(levels->levelsRemaing->text, "12/100");
}

TEST_F(LevelSelectionCsTest, AfterTheLastLevelEveryMarkGoesAndTheHighlightStaysOnTheLast) {
  // Finishing level 20 stores 21, for which there is no icon. The highlight stops at indx 19, but
  // the strip follows the raw count to 310 - 310 * 21 = -6200, where level 20 itself would be at
  // -5890.
  PrefStore::SetInt("unlockedLevels", kLevels + 1);
  Build();
  Open();
  EXPECT_EQ(HiddenLocks().size(), size_t(kLevels));
  EXPECT_EQ(levels->indx, kLevels - 1);
  EXPECT_FLOAT_EQ(StripX(), 310 - 310 * 21);  // one slot past the last level
  levels->OnContinueGame();
  Seconds(0.4f);
  EXPECT_EQ(Loading::LevelToLoad, std::optional<std::string>("Level20"));
}

TEST_F(LevelSelectionCsTest, PrevOnLevelOneWrapsToTheLastAtOnceAndDimsContinue) {
  Build();
  Open();
  TapOn(prev3D);
  EXPECT_EQ(levels->indx, kLevels - 1);
  engine.RunFrames(1);  // the 0.01 s move is over
  EXPECT_FLOAT_EQ(StripX(), -310.f * (kLevels - 1));
  Seconds(1.05f);
  // Only level 1 is unlocked, so the last level is locked and the continue button fades to half.
  // The chosen icon grows to 1 while the others shrink to 0.7 in x, with z left alone.
  EXPECT_NEAR(continueImage->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(icons.back()->transform().localScale().x, 1, 1e-3f);
  EXPECT_NEAR(icons.front()->transform().localScale().x, 0.7f, 1e-3f);
  EXPECT_NEAR(icons.front()->transform().localScale().z, 1, 1e-3f);
}

TEST_F(LevelSelectionCsTest, PrevMovesTheStripOverOneSecondAndNextDoesNotMoveIt) {
  PrefStore::SetInt("unlockedLevels", 3);
  Build();
  Open();
  TapOn(prev3D);
  EXPECT_EQ(levels->indx, 1);
  Seconds(0.3f);
  // Level 3 was centred at -620 and level 2 belongs at -310; a value strictly between them shows a
  // gradual move instead of a jump.
  EXPECT_GT(StripX(), -620.f);  // still on its way from -620 to -310
  EXPECT_LT(StripX(), -310.f);
  Seconds(0.8f);
  EXPECT_NEAR(StripX(), -310, 1e-2f);
  TapOn(next3D);
  EXPECT_EQ(levels->indx, 2);
  Seconds(1.1f);
  // Next changes the highlight to level 3 but leaves the strip where the previous tap put it.
  EXPECT_NEAR(StripX(), -310, 1e-2f);
  EXPECT_NEAR(continueImage->color.a, 1, 1e-3f);
}

TEST_F(LevelSelectionCsTest, NextOnTheLastLevelOnlyFades) {
  PrefStore::SetInt("unlockedLevels", kLevels - 1);
  Build();
  Open();
  TapOn(next3D);  // to the last level, which is locked
  EXPECT_EQ(levels->indx, kLevels - 1);
  Seconds(1.1f);
  const float x = StripX();
  TapOn(next3D);
  EXPECT_EQ(levels->indx, kLevels - 1);
  // With no further level to go to, the fade of the button starts again while the icon gets no new
  // tween.
  EXPECT_TRUE(Tweener::IsTweening(levels->continueBtn));
  EXPECT_FALSE(Tweener::IsTweening(icons.back()));
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(StripX(), x);
  EXPECT_NEAR(continueImage->color.a, 0.5f, 1e-3f);
}

TEST_F(LevelSelectionCsTest, ContinueOnALockedLevelDoesNothing) {
  PrefStore::SetInt("unlockedLevels", 2);
  Build();
  Open();
  TapOn(next3D);
  EXPECT_EQ(levels->indx, 2);
  TapOn(continue3D);
  // Longer than the 0.3 s start delay, so a start that was wrongly scheduled would have shown by
  // now.
  Seconds(0.5f);
  EXPECT_EQ(ActiveScene(), "");
  TapOn(prev3D);
  // Tapped while the strip is still sliding back: the start depends on indx, which changes at the
  // tap, and not on where the strip is.
  TapOn(continue3D);  // level 2 again
  Seconds(0.5f);
  EXPECT_EQ(ActiveScene(), "LoadingScene");
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 2);
}

TEST_F(LevelSelectionCsTest, UnlockLevelsStoresTheCount) {
  Build();
  Open();
  levels->UnLockLevels(7);
  EXPECT_EQ(PrefStore::GetInt("unlockedLevels"), 7);
}

}  // namespace
