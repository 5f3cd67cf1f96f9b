/*
 * Opens the won and lost result pages of a level and checks what they pay out and store, which
 * numbers they show, how the shared ad counter steps and how their controls slide in. Each test
 * builds an inactive page, wires its controller's fields by hand and only then calls Open, because
 * the controller does its work on waking and needs the fields by then. What the pages did is read
 * back from the controller, its texts, PrefStore and the static counters of GameManager.
 */
#include <gtest/gtest.h>

#include "progression/LevelCompleteCs.h"
#include "progression/LevelFailedCs.h"
#include "progression/ProgressionFixture.h"

using namespace glimmerfold;

namespace {

// One control's slide in local y: it waits at fromY for delay seconds, then takes seconds to reach
// homeY. The lcTitle row {700, 1, 0.1, 250} leaves 700 at 0.1 s and rests at 250 from 1.1 s on.
struct EntryRow {
  const char* object;
  float fromY, seconds, delay, homeY;
};

class ResultPagesTest : public ProgressionFixture {
 protected:
  struct Complete {
    GameObject* page;
    LevelCompleteCs* controller;
  };
  struct Failed {
    GameObject* page;
    LevelFailedCs* controller;
  };

  // The controls sit at local y 250 (title) and -220 (buttons) in the scene.
  Complete BuildComplete() {
    GameObject* page = Page("levelcomplete");
    auto* controller = page->AddComponent<LevelCompleteCs>();
    controller->scoreTxt = TextOn(page, "score");
    controller->totalScoreTxt = TextOn(page, "totalScore");
    controller->moneyTxt = TextOn(page, "money");
    // These local positions are the homes that the entrance tests expect as homeY, so a position
    // changed here must change in the rows too.
    controller->lcTitle = Child(page, "lcTitle", {0, 250, 0});
    controller->nextBtn = Child(page, "lcNext", {0, -220, 0});
    controller->homeBtn = Child(page, "homeBtnLC", {-300, -220, 0});
    controller->shareBtn = Child(page, "shareBtn", {300, -220, 0});
    controller->mgBtn = Child(page, "mgBtn", {0, -320, 0});
    return {page, controller};
  }
  Failed BuildFailed() {
    GameObject* page = Page("levelfailed");
    auto* controller = page->AddComponent<LevelFailedCs>();
    controller->totalScoreTxt = TextOn(page, "totalScore");
    controller->lcTitle = Child(page, "lfTitle", {0, 250, 0});
    controller->nextBtn = Child(page, "retryBtn", {0, -220, 0});
    controller->homeBtn = Child(page, "homeBtn", {-300, -220, 0});
    controller->mgBtn = Child(page, "mgBtn", {300, -220, 0});
    return {page, controller};
  }
  // One frame is enough to wake the controller, yet shorter than the smallest delay of 0.1 s, so
  // CheckEntrance can still see every control at its offset.
  void Open(GameObject* page) {
    page->SetActive(true);
    engine.RunFrames(1);
  }
  void CheckEntrance(GameObject* page, const std::vector<EntryRow>& rows) {
    auto y = [page](const char* name) { return page->transform().Find(name)->localPosition().y; };
    for (const EntryRow& r : rows) EXPECT_FLOAT_EQ(y(r.object), r.fromY) << r.object << " starts from its offset";
    // Open has already run a frame, so the page is about 0.017 s ahead of t; the margins below
    // absorb that.
    float t = 0;
    std::vector<bool> done(rows.size(), false);
    // Each control waits at its offset through its delay and is home after delay + time.
    while (t < 2.5f) {
      Seconds(0.05f);
      t += 0.05f;
      for (size_t i = 0; i < rows.size(); ++i) {
        const EntryRow& r = rows[i];
        // With a delay of 0.1 the sample at 0.05 is checked and the one at 0.1 is not, as the
        // slide may begin there.
        if (t < r.delay - 0.02f) {
          EXPECT_FLOAT_EQ(y(r.object), r.fromY) << r.object << " at " << t;
        }
        // Home is checked once, at the first sample past the end: 1.15 for a slide ending at 1.1.
        // A row ending well after the loop's 2.5 s would never have its home checked.
        if (t > r.delay + r.seconds + 0.04f && !done[i]) {
          EXPECT_NEAR(y(r.object), r.homeY, 1e-3f) << r.object << " at " << t;
          done[i] = true;
        }
        // Only shows that the control has left its offset, whatever the easing. A 0.2 s slide
        // after 0.1 s leaves the window 0.15 to 0.25, which the sample at 0.2 meets.
        if (t > r.delay + 0.05f && t < r.delay + r.seconds - 0.05f) {
          EXPECT_NE(y(r.object), r.fromY) << r.object;
        }
      }
    }
  }
};

TEST_F(ResultPagesTest, RewardTable) {
  struct Case {
    int level, reward;
  };
  // Rewards don't simply rise with the level: 15 pays 6000, but 16 and 17 pay 5500. Numbers
  // outside 1 to 20, zero and negatives included, pay 12000.
  const Case cases[] = {{1, 500},   {2, 600},    {3, 800},    {4, 1000},  {5, 2000},  {6, 2500},
                        {7, 3000},  {8, 3500},   {9, 4000},   {10, 4500}, {11, 5000}, {14, 5000},
                        {15, 6000}, {16, 5500},  {17, 5500},  {18, 6000}, {19, 7000}, {20, 10000},
                        {0, 12000}, {-3, 12000}, {21, 12000}, {99, 12000}};
  for (const Case& c : cases) EXPECT_EQ(LevelCompleteCs::RewardOf(c.level), c.reward) << "level " << c.level;
}

TEST_F(ResultPagesTest, CompletionPaysIntoScoreAndCoinsAndShowsTheThreeNumbers) {
  PrefStore::SetInt("totalScore", 0);
  // Coins start at 100 and the score at 0, so that the two sums differ (600 and 500) and a
  // mixed-up text or key shows.
  PrefStore::SetInt("totalmoney", 100);
  LevelSelectionCs::selectedLevel = 1;
  Complete lc = BuildComplete();
  Open(lc.page);
  EXPECT_EQ(lc.controller->currentLevel, 1);
  EXPECT_EQ(lc.controller->levelScore, 500);
  EXPECT_EQ(lc.controller->scoreTxt->text, "500");
  EXPECT_EQ(lc.controller->totalScoreTxt->text, "500");
  EXPECT_EQ(lc.controller->moneyTxt->text, "600");
  EXPECT_EQ(PrefStore::GetInt("totalScore"), 500);
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 600);
  EXPECT_EQ(LevelCompleteCs::_instance.get(), lc.controller);
}

TEST_F(ResultPagesTest, EveryCompletionPaysAgainReplaysIncluded) {
  LevelSelectionCs::selectedLevel = 16;
  for (int run = 1; run <= 2; ++run) {
    Complete lc = BuildComplete();
    Open(lc.page);
    // Neither total is set beforehand, so both must start at 0: 5500 after the first run, 11000
    // after the second.
    EXPECT_EQ(PrefStore::GetInt("totalmoney"), 5500 * run);
    EXPECT_EQ(PrefStore::GetInt("totalScore"), 5500 * run);
    Destroy(lc.page);
    engine.RunFrames(1);
  }
}

TEST_F(ResultPagesTest, FailedPageShowsTheScoreAndStoresNothing) {
  PrefStore::SetInt("totalScore", 4200);
  PrefStore::SetInt("totalmoney", 77);
  // Commit clears the changes made by the two lines above, so any pending change after Open would
  // be the page's own.
  PrefStore::Commit();
  Failed lf = BuildFailed();
  Open(lf.page);
  EXPECT_EQ(lf.controller->totalScoreTxt->text, "4200");
  EXPECT_EQ(PrefStore::pendingChanges(), 0);
  EXPECT_EQ(PrefStore::GetInt("totalmoney"), 77);
  EXPECT_FALSE(PrefStore::HasKey("unlockedLevels"));
}

TEST_F(ResultPagesTest, AdCounterAlternatesOverPagesOfEitherKind) {
  // 1 after the first result page (the interstitial hook 1.2 s later), 0 after the second
  // (the video hook 1 s later), and so on.
  struct Step {
    bool complete;
    int adTypeAfter;
    const char* invoked;
  };
  // The order lets each kind of page meet both counter values, which run 0, 1, 0, 1, 0 across the
  // steps.
  const Step steps[] = {{true, 1, "ShowAd"}, {false, 0, "NormalVideo"}, {false, 1, "ShowAd"}, {true, 0, "NormalVideo"}};
  for (const Step& s : steps) {
    // Reset each round, since a video turn leaves it at 1 and would spoil the check for 0 in the
    // next.
    GameManager::videoAdType = 0;
    Behaviour* controller = nullptr;
    GameObject* page = nullptr;
    if (s.complete) {
      Complete lc = BuildComplete();
      controller = lc.controller;
      page = lc.page;
    } else {
      Failed lf = BuildFailed();
      controller = lf.controller;
      page = lf.page;
    }
    Open(page);
    EXPECT_EQ(GameManager::adType, s.adTypeAfter);
    // Only one frame has run, so the hook is still waiting; the page is destroyed before it comes
    // due.
    EXPECT_TRUE(controller->IsInvoking(s.invoked)) << s.invoked;
    EXPECT_EQ(GameManager::videoAdType, s.adTypeAfter == 0 ? 1 : 0);
    Destroy(page);
    engine.RunFrames(1);
  }
}

TEST_F(ResultPagesTest, CompletePageEntrance) {
  Complete lc = BuildComplete();
  Open(lc.page);
  CheckEntrance(lc.page, {{"lcTitle", 700, 1, 0.1f, 250},
                          {"lcNext", -700, 0.2f, 0.1f, -220},
                          {"homeBtnLC", -700, 0.2f, 0.1f, -220},
                          {"shareBtn", -700, 1, 1, -220},
                          {"mgBtn", -700, 1, 1.2f, -320}});
}

TEST_F(ResultPagesTest, FailedPageEntrance) {
  Failed lf = BuildFailed();
  Open(lf.page);
  // Here all four controls move together, from 0.1 to 1.1 s, while the complete page brings its
  // last two in later.
  CheckEntrance(lf.page, {{"lfTitle", 700, 1, 0.1f, 250},
                          {"retryBtn", -700, 1, 0.1f, -220},
                          {"homeBtn", -700, 1, 0.1f, -220},
                          {"mgBtn", -700, 1, 0.1f, -220}});
}

}  // namespace
