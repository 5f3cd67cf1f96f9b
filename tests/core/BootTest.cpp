/*
 * Starts the game from scene 0 and checks what ends the wait in the boot scene: the welcome gift
 * on a first start, the arrival of the advert picture, or about eight seconds without one. Stored
 * values are written before Boot(), as the start reads them, and the picture is put on AdManager
 * by hand in place of a download. Time moves only as the world runs frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdManager.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "engagement/WelcomeGiftPage.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/Screen.h"
#include "platform/visual/Picture.h"

using namespace glimmerfold;

namespace {

class BootTest : public ::testing::Test {
 protected:
  GameTestWorld world;

  void Boot() {
    SceneManager::LoadScene(0);
    world.Frames(2);  // built at the end of the first frame, started in the second
  }
  bool GiftShowing() const {
    // The pointer is tested first, so a run without the page reads as not showing.
    return WelcomeGiftPage::instance && WelcomeGiftPage::instance->gameObject().activeInHierarchy();
  }
  // The menu advert picture has arrived, as the remote configuration reader reports it.
  void PictureArrives(bool startsOpener) {
    AdManager::instance->menuAdImg = std::make_shared<Picture>();
    // False only puts the picture in place, so a test can see that claiming the gift picks it up;
    // true also starts the coroutine that opens the menu.
    if (startsOpener) AdManager::instance->StartCoroutine(AdManager::instance->OpenMenuScene(0, true));
  }
};

TEST_F(BootTest, FirstStartOpensTheGiftAndTheMenuWaitsForIt) {
  Boot();
  EXPECT_TRUE(GiftShowing());
  EXPECT_EQ(PrefStore::GetString(PrefKeys::IsGotWelcomeGift), "true");
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::SessionCount), 1);
  EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::NeverSleep);
  EXPECT_EQ(AdManager::instance->gameObject().name, "AdManager");

  // The picture coming in meanwhile does not open the menu; neither does time.
  PictureArrives(false);
  // Twelve seconds is longer than the eight a returning player waits, so the timer does not open
  // the menu behind an unclaimed gift.
  world.Seconds(12);
  EXPECT_EQ(world.Scene(), "Boot");
  EXPECT_TRUE(GiftShowing());

  // Claimed: the coins are paid and the menu opens at once, the picture being there.
  const int reward = AdManager::instance->WelcomeGiftReward;
  WelcomeGiftPage::instance->claimBtnClick();
  EXPECT_FALSE(GiftShowing());
  // The store began without coins, so the balance is the reward alone.
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::totalmoney), reward);
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "Menu");
  EXPECT_TRUE(world.Logged("------Give welcome gift"));
  EXPECT_TRUE(world.Logged("-------- CallToOpenMenuScene IsFromXml=false"));
}

TEST_F(BootTest, AfterTheGiftWithoutPictureTheMenuOpensWhenItArrivesOrAfterEightSeconds) {
  Boot();
  WelcomeGiftPage::instance->Close();
  // Still inside the eight-second wait, so without a picture nothing has opened the menu yet.
  world.Seconds(3);
  EXPECT_EQ(world.Scene(), "Boot");
  PictureArrives(true);
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "Menu");
}

TEST_F(BootTest, ReturningPlayerWithoutNetworkReachesTheMenuAfterEightSeconds) {
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  PrefStore::SetInt(PrefKeys::SessionCount, 4);
  Boot();
  EXPECT_FALSE(GiftShowing());
  // The manager keeps the count it read, 4, while the store already holds 5 for the next start.
  EXPECT_EQ(AdManager::instance->SessionCount, 4);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::SessionCount), 5);
  EXPECT_TRUE(AdManager::instance->Loading->activeSelf());  // the overlay covers the wait
  // 7.8 s are 468 frames, just short of the limit; Until then allows 30 more, so the menu must
  // come between about 7.8 and 8.3 s.
  world.Seconds(7.8);
  EXPECT_EQ(world.Scene(), "Boot");
  EXPECT_TRUE(world.Until("Menu", 0.5));
  EXPECT_FALSE(AdManager::instance->Loading->activeSelf());
}

TEST_F(BootTest, ReturningPlayerWithAFastNetworkGetsTheMenuOnceTheFrameAfterThePicture) {
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  Boot();
  world.Seconds(1);
  PictureArrives(true);
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "Menu");
  // The 8-second timer finds the menu already asked for and does nothing.
  int loads = 0;
  // Counting starts after the menu has opened, so a load seen here would be a second one.
  SceneManager::AddSceneLoaded([&](const Scene&, LoadSceneMode) { ++loads; });
  world.Seconds(9);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(world.Scene(), "Menu");
}

TEST_F(BootTest, MenuAdvertPageOpensOnlyOnTheFirstArrivalWithThePicture) {
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  Boot();
  AdManager::instance->AdInPages[0] = 1;
  PictureArrives(true);
  world.Frames(2);
  ASSERT_EQ(world.Scene(), "Menu");
  EXPECT_TRUE(AdManager::instance->IsMenuAdOpened);
  EXPECT_TRUE(AdManager::instance);  // kept alive through the change
}

TEST_F(BootTest, NetworkAvailabilityFollowsReachability) {
  struct Case {
    NetworkReachability reach;
    bool available;
  };
  for (Case c :
       {Case{NetworkReachability::NotReachable, false}, Case{NetworkReachability::ReachableViaCarrierDataNetwork, true},
        Case{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
    // No Boot() is needed: the check is a static function that follows the reachability set just
    // before the call. Carrier data counts as much as the local network.
    Reachability::Set(c.reach);
    EXPECT_EQ(AdManager::isWifi_OR_Data_Availble(), c.available) << Reachability::ToText(c.reach);
  }
}

}  // namespace
