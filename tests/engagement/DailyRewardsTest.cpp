// The daily reward calendar and its page, reached from the main menu as a player does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engagement/DailyRewards.h"
#include "engagement/DailyRewardsInterface.h"
#include "engagement/RewardsWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

using namespace glimmerfold;

namespace {

class DailyRewardsTest : public RewardsWorld {
 protected:
  DailyRewards& Daily() { return *DailyRewards::_instance; }
  // The stored last claim, `hoursAgo` before the device's clock now.
  void StoreClaim(int day, double hoursAgo) {
    // Written straight into the store, so call this before the page is opened, which takes the
    // values up. Negative hours date the claim ahead of the clock.
    PrefStore::SetInt(PrefKeys::LastReward, day);
    PrefStore::SetString(PrefKeys::LastRewardTime, DeviceClock::Now().AddHours(-hoursAgo).ToRoundTrip());
  }
  void OpenPage() {
    SceneManager::LoadScene("DailyRewards");
    world.Frames(2);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(world.Scene(), "DailyRewards");
  }
  // Needs the menu on screen, so BootToMenu() comes first.
  void OpenFromMenu() {
    Tap("dailyRewardsBtn");
    ASSERT_TRUE(world.Until("DailyRewards", 2));
    world.Frames(2);
  }
};

TEST_F(DailyRewardsTest, WhatThePageOffers) {
  BootToMenu();
  struct Case {
    const char* what;
    std::optional<int> day;  // stored "LastReward"; none: never claimed
    double hoursAgo;
    const char* storedText;  // a text instead of the claim time
    int available, last;
    bool closeShown;
  };
  // Within 24 hours of a claim nothing is offered and the page can be closed. After that the next
  // day is due, until about 48 hours, when the calendar starts over: day 3 gives day 4 after 47.9
  // h but day 1 after 50 h. A stored 99 counts as the last day, 7, and a claim dated ahead counts
  // as not yet due.
  const Case cases[] = {
      {"first use", std::nullopt, 0, nullptr, 1, 0, false},
      {"day 3, 30 h later", 3, 30, nullptr, 4, 3, false},
      {"day 3, 50 h later", 3, 50, nullptr, 1, 0, false},
      {"day 3, 47 h later", 3, 47.9, nullptr, 4, 3, false},
      {"day 3, 5 h later", 3, 5, nullptr, 0, 3, true},
      {"last day, 30 h later", 7, 30, nullptr, 1, 0, false},
      {"last day, same day", 7, 2, nullptr, 0, 7, true},
      {"day beyond the calendar", 99, 30, nullptr, 1, 0, false},
      {"day beyond the calendar, same day", 99, 2, nullptr, 0, 7, true},
      {"negative day", -4, 30, nullptr, 1, 0, false},
      {"claim dated 30 h ahead (clock set back)", 3, -30, nullptr, 0, 3, true},
      {"damaged time", 3, 0, "31/12/2025 10:00", 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One controller and one store serve all the cases, so the claim left by the case before is
    // dropped first.
    DailyRewards::_instance->Reset();
    if (c.day) StoreClaim(*c.day, c.hoursAgo);
    // Replaces only the time; the stored day stays 3, yet an unreadable time makes the calendar
    // start over.
    if (c.storedText) PrefStore::SetString(PrefKeys::LastRewardTime, c.storedText);
    world.log.clear();
    OpenPage();
    EXPECT_EQ(Daily().availableReward, c.available);
    EXPECT_EQ(Daily().lastReward, c.last);
    EXPECT_EQ(Active("dailyCloseBtn"), c.closeShown);
    EXPECT_EQ(Active("dailyClaimBtn"), c.available > 0);
    EXPECT_EQ(Active("dailyTimeDue"), c.available == 0);
    // With 3 claimed and 4 available, tiles 1 to 3 are claimed, tile 4 is open and 5 to 7 are
    // neither. When available is 0, no tile matches.
    for (int d = 1; d <= 7; ++d) {
      nlohmann::json tile = Do({{"op", "find"}, {"name", "dailyTile" + std::to_string(d)}});
      // Relies on the tile's behaviour being second in the list that find reports; another one
      // placed before it would shift the index.
      const auto& f = tile["behaviours"][1]["fields"];
      EXPECT_EQ(f["isAvailable"], d == c.available) << d;
      EXPECT_EQ(f["isClaimed"], d <= c.last) << d;
    }
    if (c.storedText) {
      int lines = 0;
      // Each match adds 1. The log was cleared for this case, so a message repeated while the page
      // runs would fail the check.
      for (auto& l : world.log) lines += l.find("is not a round-trip date-time") != std::string::npos;
      EXPECT_EQ(lines, 1);
    }
  }
}

TEST_F(DailyRewardsTest, FirstClaimPaysShowsWhatAndCountsDownAFullDay) {
  BootToMenu();
  OpenFromMenu();
  EXPECT_EQ(TextOf("dailyTileDay1"), "Day 1");
  EXPECT_EQ(TextOf("dailyTileReward1"), "50");
  const int before = Coins();
  Daily().t = 0;  // the claim at the start of a clock second
  Tap("dailyClaimBtn");
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_TRUE(Active("dailyRewardPanel"));
  EXPECT_EQ(TextOf("dailyRewardTxt"), "You got 50 coins!");
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::LastReward), 1);
  auto stored = DateTime::ParseRoundTrip(PrefStore::GetString(PrefKeys::LastRewardTime));
  ASSERT_TRUE(stored);
  // The stored text must read back as the very moment the controller holds, so nothing is lost in
  // writing it.
  EXPECT_EQ(*stored, Daily().lastRewardTime);
  EXPECT_TRUE(world.Logged("Reward [50] Claimed!"));
  EXPECT_EQ(TextOf("dailyTimeDue"), "Return in 24:00:00 to claim your reward");
  EXPECT_TRUE(Active("dailyCloseBtn"));
  EXPECT_FALSE(Active("dailyClaimBtn"));
  world.Seconds(2);
  EXPECT_EQ(TextOf("dailyTimeDue"), "Return in 23:59:58 to claim your reward");

  Tap("dailyRewardCloseBtn");
  EXPECT_FALSE(Active("dailyRewardPanel"));
  Tap("dailyCloseBtn");
  EXPECT_TRUE(world.Until("LoadingScene", 1));
  // The loading scene's bar alone takes about five seconds, hence the longer limit.
  EXPECT_TRUE(world.Until("Menu", 8));
}

TEST_F(DailyRewardsTest, ClaimsOfTheWrongDayPayNothing) {
  BootToMenu();
  StoreClaim(2, 30);
  OpenPage();
  ASSERT_EQ(Daily().availableReward, 3);
  const int before = Coins();
  // Day 3 is due: 5 lies ahead of it and 2 behind it, each refused with its own message, and only
  // 3 pays its 150.
  Daily().ClaimPrize(5);
  EXPECT_TRUE(world.Logged("Cannot Claim this reward! Can only claim reward #3"));
  Daily().ClaimPrize(2);
  EXPECT_TRUE(world.Logged("Reward already claimed. Try again tomorrow"));
  Daily().ClaimPrize(3);
  EXPECT_EQ(Coins(), before + 150);
  // Nothing available now: a claim of "day 0" (what the claim button would send) pays nothing.
  ASSERT_EQ(Daily().availableReward, 0);
  Daily().ClaimPrize(0);
  Daily().ClaimPrize(8);
  // Neither 0 nor 8, one past the last day, may change anything: the coins show a single payment
  // and the stored day stays 3.
  EXPECT_EQ(Coins(), before + 150);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::LastReward), 3);
}

TEST_F(DailyRewardsTest, CountdownStandsStillWhileTheGameIsPausedAndEndsInTheNextDay) {
  BootToMenu();
  StoreClaim(1, 23.999);  // about 3.6 s to go
  OpenPage();
  ASSERT_EQ(Daily().availableReward, 0);
  const std::string shown = TextOf("dailyTimeDue");
  // Frames still run at time scale 0, so five seconds go by, more than the 3.6 left, without the
  // countdown moving.
  Time::timeScale = 0;
  world.Seconds(5);
  EXPECT_EQ(TextOf("dailyTimeDue"), shown);
  Time::timeScale = 1;
  // Now the same five seconds carry the countdown past its end, and the open page offers day 2
  // without being loaded again.
  world.Seconds(5);
  EXPECT_EQ(Daily().availableReward, 2);
  EXPECT_TRUE(Active("dailyClaimBtn"));
  EXPECT_FALSE(Active("dailyCloseBtn"));
}

TEST_F(DailyRewardsTest, TestControlsMoveTheCalendarClock) {
  BootToMenu();
  OpenPage();
  DailyRewardsInterface& page = *DailyRewardsInterface::_instance;
  page.OnClaimClick();
  EXPECT_EQ(Daily().availableReward, 0);
  // One hour after the claim is still inside the 24, so nothing is due. The day added next makes
  // 25 hours, past 24 but short of the restart, so day 2 is offered.
  page.OnAdvanceHourClick();
  EXPECT_EQ(Daily().availableReward, 0);
  page.OnAdvanceDayClick();
  EXPECT_EQ(Daily().availableReward, 2);
  page.OnResetClick();
  EXPECT_EQ(Daily().availableReward, 1);
  // Reset removes the key itself, which leaves the store as if nothing had ever been claimed.
  EXPECT_FALSE(PrefStore::HasKey(PrefKeys::LastRewardTime));
}

TEST_F(DailyRewardsTest, OneControllerPerRunFromTheBootSceneOn) {
  BootToMenu();
  DailyRewards* first = DailyRewards::_instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(DailyRewards::instance(), first);
  EXPECT_EQ(first->rewards, (std::vector<int>{50, 100, 150, 200, 300, 400, 500}));
  GameObject* later = GameObject::Create("LaterDailyRewards");
  // A second controller gives way to the first: one frame later a single one is left, and the
  // shared pointer has not moved.
  later->AddComponent<DailyRewards>();
  world.Frames(1);
  EXPECT_EQ(DailyRewards::_instance.get(), first);
  EXPECT_EQ(GameObject::FindObjectsOfType<DailyRewards>().size(), 1u);
  OpenPage();
  // The page's scene has replaced the menu by now, so the controller from the boot scene outlives
  // scene changes and the page uses it instead of making its own.
  EXPECT_EQ(DailyRewards::_instance.get(), first);
  EXPECT_TRUE(first->isInitialized);
}

TEST_F(DailyRewardsTest, WithoutAControllerThePageMakesOneThatStays) {
  // A run that never went through the boot scene.
  OpenPage();
  DailyRewards* made = DailyRewards::_instance.get();
  ASSERT_NE(made, nullptr);
  // A calendar without days: nothing to claim, nothing paid, one line in the log.
  EXPECT_TRUE(made->rewards.empty());
  EXPECT_FALSE(Active("dailyClaimBtn"));
  const int before = Coins();
  // Sends whatever day the controller holds as available, as the claim button would; with no days
  // in the calendar it must pay nothing.
  made->ClaimPrize(made->availableReward);
  world.Seconds(1);
  EXPECT_EQ(Coins(), before);
  int lines = 0;
  for (auto& l : world.log) lines += l.find("the calendar has no days") != std::string::npos;
  // About 60 frames and a claim have passed since the page opened, so the message is not written
  // again on each of them.
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Active("dailyCloseBtn"));
  SceneManager::LoadScene("LoadingScene");
  world.Frames(2);
  // The controller made by the page survives leaving it, just as the one from the boot scene does.
  EXPECT_EQ(DailyRewards::_instance.get(), made);
}

}  // namespace
