// The welcome gift, the coins-added notice, the free-gift countdown and the gift panel, in
// the game's own scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "engagement/CoinsAddedPopUp.h"
#include "engagement/FreeGiftOffer.h"
#include "engagement/FreeGiftTimer.h"
#include "engagement/GiftPage.h"
#include "engagement/RewardsWorld.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/visual/TextMesh.h"

using namespace glimmerfold;

namespace {

using Desc = AdManager::RewardDescType;
using Type = AdManager::RewardType;

// Plays the gift features in the real scenes and compares the coin balance, the open popups and
// the on-screen messages. The tests move game time forward by hand, so a check just before and
// just after a delay shows when something happens.
class GiftsTest : public RewardsWorld {
 protected:
  // The instance is tested first because there may be no notice object yet, and the second half
  // would then follow a null pointer.
  bool NoticeOpen() { return CoinsAddedPopUp::instance && CoinsAddedPopUp::instance->gameObject().activeInHierarchy(); }
  // The on-screen messages about added coins, in order.
  std::vector<std::string> Added() {
    std::vector<std::string> out;
    // Matches on the words the messages share, without the amount or the word before them, which
    // is spelled both "coins" and "Coins".
    for (auto& n : Application::notices())
      if (n.text.find("added successfully") != std::string::npos) out.push_back(n.text);
    return out;
  }
  // Walks all objects, not just the visible ones, since several tests need the panel while it is
  // hidden. Returns null when no object has that name, so callers check before using it.
  GameObject* Gift() {
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == "GiftPage") return g;
    return nullptr;
  }
};

TEST_F(GiftsTest, WelcomeGiftPaysQuietlyAndOpensTheMenu) {
  SceneManager::LoadScene(0);
  world.Seconds(1);  // the panel springs into place
  EXPECT_TRUE(PopupOpen("WelcomeGiftPage"));
  Tap("welcomeClaimBtn");
  EXPECT_EQ(Coins(), AdManager::instance->WelcomeGiftReward);
  EXPECT_FALSE(NoticeOpen());
  EXPECT_FALSE(PopupOpen("WelcomeGiftPage"));
  EXPECT_TRUE(world.Until("Menu", 9));
  // Checked again in the menu, so a notice that was merely put off until the scene change would be
  // caught too.
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(GiftsTest, NoticeTextsByRewardType) {
  BootToMenu();
  struct Case {
    Desc desc;
    Type type;
    bool opens;
    const char* thanks;  // nullptr: the line it had before
  };
  // The reward type decides whether the notice opens, and the description picks its thanks.
  // WatchVideo opens it with type Coins but not with type WelcomeGift. The WelcomeGift description
  // with type Coins does open it, but leaves the thanks line as it was.
  const Case cases[] = {
      {Desc::WatchVideo, Type::Coins, true, "Thank you for Watching!"},
      {Desc::Sharing, Type::Coins, true, "Thank you for Sharing!"},
      {Desc::Rating, Type::Coins, true, "Thank you for Rating!"},
      {Desc::Notification, Type::Coins, true, ""},
      {Desc::Other, Type::DoubleCoins, true, ""},
      {Desc::WelcomeGift, Type::Coins, true, nullptr},
      {Desc::WatchVideo, Type::WelcomeGift, false, nullptr},
      {Desc::Rating, Type::WatchVideoAgain, false, nullptr},
  };
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.desc) * 10 + int(c.type));
    // A notice left open by the previous row would make the rows that expect none fail.
    CoinsAddedPopUp::instance->Close();
    // A known text separates the rows that write an empty line from the row that writes nothing.
    CoinsAddedPopUp::instance->Desc->text = "earlier line";
    CallbacksController::instance->AddCoins(50, c.desc, c.type);
    paid += 50;
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(NoticeOpen(), c.opens);
    // Rows without a notice have still been checked for payment above; their texts were not
    // touched, so there is nothing more to compare.
    if (!c.opens) continue;
    EXPECT_EQ(CoinsAddedPopUp::instance->Desc->text, c.thanks ? c.thanks : "earlier line");
    EXPECT_EQ(TextOf("coinsRewardDesc"), "Your reward 50 Coins");
    EXPECT_TRUE(PopupOpen("CoinsAddedPopUp"));
  }
}

TEST_F(GiftsTest, NoticeDropsInAndItsCloseControlGrowsLate) {
  BootToMenu();
  CallbacksController::instance->AddCoins(40, Desc::Sharing, Type::Coins);
  GameObject* close = CoinsAddedPopUp::instance->CloseBtn.get();
  world.Seconds(1);
  EXPECT_FLOAT_EQ(CoinsAddedPopUp::instance->PopUp->transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(close->transform().localScale().x, 0);  // still waiting
  // Now 3.5 s after the notice opened, which is past the wait and the growth of the close control.
  world.Seconds(2.5);
  EXPECT_NEAR(close->transform().localScale().x, 1, 1e-3);
  Tap("coinsCloseBtn");
  EXPECT_FALSE(NoticeOpen());
}

TEST_F(GiftsTest, ExtraVideoSkippedPaysNothingWatchedPaysClosesAndShowsBothMessages) {
  BootToMenu();
  Do({{"op", "ads"}, {"rewarded", "watch"}, {"latency_s", 0}});
  // Differs from the 50 of the first reward, so the balance tells which of the two was paid: 50
  // after the skip, 50 + 30 = 80 after the full video.
  AdManager::instance->RewardToWatchAnotherVideo = 30;
  CallbacksController::instance->AddCoins(50, Desc::WatchVideo, Type::Coins);
  world.Seconds(3);
  // Skipped: nothing paid, the notice stays.
  Tap("coinsWatchVideoBtn");
  ASSERT_TRUE(PopupOpen("TestRewarded"));
  Tap("adSkipBtn");
  world.Seconds(1);
  EXPECT_FALSE(PopupOpen("TestRewarded"));
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(NoticeOpen());
  EXPECT_TRUE(Added().empty());

  // Watched to the end: paid without a second notice, closed, and two messages.
  Tap("coinsWatchVideoBtn");
  ASSERT_TRUE(PopupOpen("TestRewarded"));
  world.Seconds(6);
  EXPECT_FALSE(PopupOpen("TestRewarded"));
  EXPECT_EQ(Coins(), 80);
  EXPECT_FALSE(NoticeOpen());
  // Two messages for one payment, differing in the capital C. The comparison of vectors checks
  // their order as well.
  EXPECT_EQ(Added(), (std::vector<std::string>{"30 coins added successfully", "30 Coins added successfully"}));
}

TEST_F(GiftsTest, CountdownFromThreeSecondsEndsAndStartsTenMinutes) {
  BootToMenu();
  FreeGiftTimer* timer = FreeGiftTimer::instance.get();
  ASSERT_NE(timer, nullptr);
  // Boot to menu took some seconds of the menu's own: start the period again from 0:03.
  timer->Minutes = 0;
  timer->Seconds = 3;
  // The countdown already running has to stop first, or two coroutines would take seconds off the
  // same fields.
  timer->StopAllCoroutines();
  timer->StartCoroutine(timer->Wait());
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    world.Seconds(1);
    shown.push_back(timer->TimerGui->text);
    // The third second brings the display to 0:00, and the gift is won at that moment, not when
    // the next period begins.
    if (i == 2) {
      EXPECT_TRUE(world.Logged("Time Up"));
      EXPECT_TRUE(FreeGiftTimer::FreeGiftWon);
    }
  }
  // The step after 0:00 goes straight to 9:59, so the new ten minutes lose their first second at
  // once. Seconds are padded to two digits here, while Shortest() leaves 9 as "9".
  EXPECT_EQ(shown, (std::vector<std::string>{"0:02", "0:01", "0:00", "9:59"}));
  EXPECT_EQ(FreeGiftTimer::Shortest(9), "9");
  EXPECT_EQ(FreeGiftTimer::Shortest(59), "59");
}

TEST_F(GiftsTest, OneTimerPerRunKeptAcrossScenes) {
  // Set before the boot because the timer takes its first period from it when it starts: 185 = 3 *
  // 60 + 5.
  BuildSettings::Override("free_gift_first_s=185");  // the first period: 3:05
  BootToMenu();
  FreeGiftTimer* first = FreeGiftTimer::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Minutes, 3);
  // The boot uses up a little of the period, so the seconds are given a range. Between 3:05 and
  // 3:01 the minutes still read 3.
  EXPECT_GT(first->Seconds, 0);
  EXPECT_LE(first->Seconds, 5);
  const float minutes = first->Minutes;
  SceneManager::LoadScene("Menu");  // the menu again, with its own copy of the timer
  world.Frames(3);
  // Comparing with the earlier pointer shows that the first timer survived and the newly loaded
  // copy gave way, not the other way round.
  ASSERT_EQ(FreeGiftTimer::instance.get(), first);
  EXPECT_EQ(GameObject::FindObjectsOfType<FreeGiftTimer>().size(), 1u);
  // A restarted period would show up here if it had more minutes than the old one had left.
  EXPECT_LE(first->Minutes, minutes);
  EXPECT_EQ(Do({{"op", "list"}, {"type", "FreeGiftTimer"}})["names"], nlohmann::json::array({"FreeGiftTimer"}));
}

TEST_F(GiftsTest, WonGiftOfferedOnTheLevelCompletePagePaysOnce) {
  BootToMenu();
  FreeGiftTimer::FreeGiftWon = true;
  OpenLevelComplete();
  ASSERT_NE(Gift(), nullptr);
  EXPECT_TRUE(Gift()->activeInHierarchy());
  EXPECT_TRUE(PopupOpen("GiftPage"));
  EXPECT_TRUE(world.Logged("you won free gift"));
  // Read after the page has opened, so that coins paid for the level itself do not count as part
  // of the gift.
  const int before = Coins();
  Tap("claimBtn");
  const int paid = Coins() - before;
  EXPECT_GE(paid, 50);
  EXPECT_LE(paid, 195);
  // The amount is drawn at random, so the test checks its rule: a multiple of 5 from 50 to 195.
  EXPECT_EQ(paid % 5, 0);
  EXPECT_FALSE(FreeGiftTimer::FreeGiftWon);
  EXPECT_EQ(TextOf("lcCoins"), std::to_string(Coins()));
  EXPECT_EQ(TextOf("giftText"), "Congratulations! \n You Earned \n" + std::to_string(paid) +
                                    " Free Coins \n (keep playing to earn free coins \n every 10 minutes)");
  // A second tap while it slides away, and any call after, pays nothing.
  Gift()->GetComponent<GiftPage>()->ClaimReward();
  Tap("claimBtn");
  EXPECT_EQ(Coins(), before + paid);
  world.Seconds(1);
  EXPECT_FALSE(Gift()->activeInHierarchy());
  EXPECT_FALSE(PopupOpen("GiftPage"));
}

TEST_F(GiftsTest, GiftWonWhileTheLevelCompletePageShowsIsOfferedThere) {
  BootToMenu();
  OpenLevelComplete();
  ASSERT_NE(Gift(), nullptr);
  EXPECT_FALSE(Gift()->activeInHierarchy());  // nothing won yet
  FreeGiftTimer* timer = FreeGiftTimer::instance.get();
  ASSERT_NE(timer, nullptr);
  timer->Minutes = 0;
  timer->Seconds = 1;
  // The running countdown is not restarted, so its next tick may be up to a second away. Two
  // seconds cover the tick that wins the gift and the offer that follows.
  world.Seconds(2);
  EXPECT_TRUE(FreeGiftTimer::FreeGiftWon);
  EXPECT_TRUE(Gift()->activeInHierarchy());
  // Leaving with the gift unclaimed keeps it won; the panel goes with the page.
  Tap("homeBtnLC");
  world.Seconds(1);
  // Leaving the page may destroy the panel or just hide it; the null test lets both count as gone.
  EXPECT_FALSE(Gift() && Gift()->activeInHierarchy());
  EXPECT_FALSE(PopupOpen("GiftPage"));
  EXPECT_TRUE(FreeGiftTimer::FreeGiftWon);
}

TEST_F(GiftsTest, NoGiftWonNoPanel) {
  BootToMenu();
  OpenLevelComplete();
  world.Seconds(1);
  // Makes sure the panel exists, so that the check below means hidden and not absent.
  ASSERT_NE(Gift(), nullptr);
  EXPECT_FALSE(Gift()->activeInHierarchy());
}

}  // namespace
