// The timed reward and its page over the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engagement/RewardsWorld.h"
#include "engagement/TimedRewards.h"
#include "engagement/TimedRewardsInterface.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/Button.h"

using namespace glimmerfold;

namespace {

class TimedRewardsTest : public RewardsWorld {
 protected:
  // Dereferences the controller directly, so a test has to boot to the menu, or create one, before
  // calling this or Left().
  TimedRewards& Timed() { return *TimedRewards::_instance; }
  double Left() { return Timed().timer.TotalSeconds(); }
  // False means either that the button is not interactable or that no object of that name exists.
  bool ClaimLive() {
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == "timedClaimBtn") return g->GetComponent<Button>()->interactable;
    return false;
  }
  // A negative value puts the start ahead of the clock: -5000 stores a time 5000 s in the future.
  void StoreStart(double secondsAgo) {
    PrefStore::SetString(PrefKeys::TimedRewardsTime, DeviceClock::Now().AddSeconds(-secondsAgo).ToRoundTrip());
  }
};

TEST_F(TimedRewardsTest, ResumesAfterARestartLessTheTimeAway) {
  BootToMenu();
  // Play on until 1000 s are left, then close the game.
  Timed().timer = TimeSpan::FromSeconds(1000.5);
  // Thirty frames take half a second, bringing 1000.5 down to 1000.
  world.Frames(30);
  ASSERT_NEAR(Left(), 1000, 1e-3);
  const std::string stored = PrefStore::GetString(PrefKeys::TimedRewardsTime);
  // The engine goes before the clock moves, so the 300 s pass with no game running. The driver was
  // built on this engine, so later steps go through world and PrefStore instead.
  world.engine.reset();

  // 300 s later the game starts again.
  DeviceClock::Advance(300);
  world.engine = std::make_unique<Engine>();
  // Scenes are registered again for the new engine before one is loaded by index.
  RegisterGameScenes();
  EXPECT_EQ(PrefStore::GetString(PrefKeys::TimedRewardsTime), stored);
  SceneManager::LoadScene(0);
  world.Frames(1);
  // 1000 - 300 = 700; the tolerance covers the one frame already played.
  EXPECT_NEAR(Left(), 700, 0.05);
}

TEST_F(TimedRewardsTest, PeriodThatEndedBeforeThePageOpenedCanBeClaimed) {
  // 7200 s is twice the 3600 s period, so the prize is ready at boot. The claim starts one full
  // period from now and pays once, without crediting the second hour.
  StoreStart(7200);
  BootToMenu();
  EXPECT_TRUE(Timed().canClaim);
  Tap("timedRewardsBtn");
  world.Frames(1);
  EXPECT_TRUE(ClaimLive());
  EXPECT_EQ(TextOf("timedTimerTxt"), "You prize is ready to be claimed!");
  const int before = Coins();
  Tap("timedClaimBtn");
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_TRUE(Active("timedRewardPanel"));
  EXPECT_EQ(TextOf("timedRewardTxt"), "You got 100 coins!");
  EXPECT_FALSE(Timed().canClaim);
  EXPECT_FALSE(ClaimLive());
  EXPECT_NEAR(Left(), 3600, 0.1);
  world.Frames(1);
  // One frame after the claim slightly under 3600 s are left, and the text drops the fraction:
  // 00:59:59, not 01:00:00.
  EXPECT_EQ(TextOf("timedTimerTxt"), "00:59:59");
  Tap("timedRewardCloseBtn");
  EXPECT_FALSE(Active("timedRewardPanel"));
  Tap("timedCloseBtn");
  EXPECT_FALSE(PopupOpen("TimedRewardsPage"));
}

TEST_F(TimedRewardsTest, PeriodEndingWhileThePageShowsMakesTheClaimLive) {
  BootToMenu();
  Tap("timedRewardsBtn");
  world.Frames(1);
  EXPECT_TRUE(PopupOpen("TimedRewardsPage"));
  EXPECT_FALSE(ClaimLive());
  // Setting the timer directly avoids playing an hour. After one frame just under 2 s remain,
  // shown as 00:00:01.
  Timed().timer = TimeSpan::FromSeconds(2);
  world.Frames(1);
  EXPECT_EQ(TextOf("timedTimerTxt"), "00:00:01");
  world.Seconds(2);
  EXPECT_TRUE(ClaimLive());
  // A claim before the period has run out does nothing.
  Timed().Claim();
  TimedRewardsInterface* page = GameObject::FindObjectOfType<TimedRewardsInterface>();
  // Read after the direct Claim() has used up the ready prize, so only coins wrongly paid by the
  // page's click would change it.
  const int before = Coins();
  page->OnClaimClick();
  EXPECT_EQ(Coins(), before);
}

TEST_F(TimedRewardsTest, PageThatIsGoneIsNotCalled) {
  BootToMenu();
  // The count before the page opens is the baseline, so the test holds whatever else listens.
  const size_t listeners = Timed().onCanClaim.size();
  Tap("timedRewardsBtn");
  world.Frames(1);
  EXPECT_EQ(Timed().onCanClaim.size(), listeners + 1);
  SceneManager::LoadScene("LoadingScene");
  world.Frames(2);
  EXPECT_EQ(Timed().onCanClaim.size(), listeners);
  // Shorter than a frame, so the period ends at once and notifies the listeners while the page is
  // already gone.
  Timed().timer = TimeSpan::FromSeconds(0.01);
  world.Frames(2);
  EXPECT_TRUE(Timed().canClaim);
}

TEST_F(TimedRewardsTest, StoredStartsThatCannotBeTrusted) {
  struct Case {
    const char* what;
    const char* text;   // stored as it is, or
    double secondsAgo;  // a start this long ago
    double left;
    bool logged;
  };
  // Damaged text and a future start both give a full 3600 s, not 8600 for the latter. Half way
  // leaves 3600 - 1800 = 1800.
  const Case cases[] = {
      {"damaged text", "soon", 0, 3600, true},
      {"start ahead of the clock (clock set back)", nullptr, -5000, 3600, false},
      {"half way", nullptr, 1800, 1800, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.text)
      PrefStore::SetString(PrefKeys::TimedRewardsTime, c.text);
    else
      StoreStart(c.secondsAgo);
    // Without this the message logged for the damaged text would still be found in the later
    // cases.
    world.log.clear();
    GameObject* holder = GameObject::Create("TimedCheck");
    // The start is stored first because the timer is checked right after the component is added,
    // with no frame in between.
    auto* check = holder->AddComponent<TimedRewards>();  // the first of this run: it becomes the controller
    EXPECT_EQ(TimedRewards::_instance.get(), check);
    EXPECT_NEAR(check->timer.TotalSeconds(), c.left, 0.01);
    EXPECT_EQ(world.Logged("is not a round-trip date-time"), c.logged);
    // The controller must be gone before the next turn, or the next component would not become the
    // instance.
    Destroy(holder);
    world.Frames(1);
  }
}

}  // namespace
