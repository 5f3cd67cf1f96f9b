// The rate and share prompts and the social actions, in the real boot and menu scenes,
// tapped through the automation driver.
#include <algorithm>
#include <string>
#include <vector>

#include "engagement/EngagementWorld.h"
#include "engagement/RateBtnHandler.h"
#include "engagement/RatePage.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/ui/Button.h"

using namespace glimmerfold;

namespace {

using json = nlohmann::json;

// Taps through the rate and share prompts and calls the social actions, then compares the opened
// links, the stored marks, the plugin calls and the balance. Coins come two seconds after the
// action, so the tests read the balance first and check it on both sides of that delay or well
// after it.
class RateShareTest : public EngagementWorld {
 protected:
  // Searches all links opened in this test, not just the last one, so it can also show that a link
  // was never opened.
  bool Opened(const std::string& url) {
    const auto& urls = Application::openedUrls();
    return std::find(urls.begin(), urls.end(), url) != urls.end();
  }
  const std::string kStorePage = "market://details?id=" + Application::identifier;
};

TEST_F(RateShareTest, RatingAfterAConfiguredLevelPaysTheRateCoinsTwoSecondsLaterWithTheNotice) {
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  BootToMenu();
  AdManager::instance->RatingPopInLevels = {2};  // completing level 1 unlocks level 2
  AdManager::instance->RateCoins = 50;
  CompleteLevelOne();
  EXPECT_EQ(Do({{"op", "state"}})["page"], "levelcomplete");
  EXPECT_FALSE(PopupOpen("RatePage"));
  Wait(1.2);  // the prompt follows the page after PopUpDelayTime
  ASSERT_TRUE(PopupOpen("RatePage"));
  CloseAdvertIfShown();  // the page's interstitial may cover it

  // Taken after the level's own coins are in, so the difference below is the rating reward alone.
  const int before = Money();
  TapWhenShown("rateStar5");
  EXPECT_TRUE(Active("rateBtn"));
  Tap("rateBtn");
  EXPECT_TRUE(Opened(kStorePage));
  EXPECT_EQ(Pref("IsRated"), "true");
  EXPECT_FALSE(PopupOpen("RatePage"));
  // The link, the mark and the closing of the prompt come with the tap, the coins later: at 1.8 s
  // nothing is paid, and 0.4 s more, at 2.2 s, the 50 coins and the notice are there.
  Wait(1.8);
  EXPECT_EQ(Money(), before);
  EXPECT_FALSE(PopupOpen("CoinsAddedPopUp"));
  Wait(0.4);
  EXPECT_EQ(Money(), before + 50);
  EXPECT_TRUE(PopupOpen("CoinsAddedPopUp"));
  EXPECT_EQ(TextOf("coinsDesc"), "Thank you for Rating!");
  EXPECT_EQ(TextOf("coinsRewardDesc"), "Your reward 50 Coins");
  Wait(2.6);  // its close control grows in 2.5 s after the notice
  Tap("coinsCloseBtn");
  EXPECT_FALSE(PopupOpen("CoinsAddedPopUp"));
}

TEST_F(RateShareTest, StarsFillUpToTheChoiceAndFourOrMoreOfferTheStorePage) {
  struct Case {
    std::vector<int> taps;
    std::vector<bool> filled;  // rateFillStar1..5 afterwards
    bool rateBtn;              // else the thank-you control
  };
  // A tap fills the stars up to the choice and clears none, but the control below follows the last
  // tap. For {5, 2} the 5 fills all five and offers the store page; the 2 then leaves them filled
  // and swaps that for the thank-you control.
  const std::vector<Case> cases{
      {{5, 2}, {true, true, true, true, true}, false},  // the stars from the third on stay filled
      {{4}, {true, true, true, true, false}, true},
      {{3}, {true, true, true, false, false}, false},
      {{1}, {true, false, false, false, false}, false},
  };
  BootToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.front());
    AdManager::instance->ShowRatePopUp();
    // The prompt object is used again for each row, so this also shows that opening it clears the
    // stars and controls left by the row before.
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(Active("rateFillStar" + std::to_string(n)));
    EXPECT_FALSE(Active("rateBtn"));
    EXPECT_FALSE(Active("rateThankYouBtn"));
    for (size_t i = 0; i < c.taps.size(); ++i) {
      // The first tap has to wait until the newly opened prompt shows its stars; the second finds
      // them there.
      if (i == 0)
        TapWhenShown("rateStar" + std::to_string(c.taps[i]));
      else
        Tap("rateStar" + std::to_string(c.taps[i]));
    }
    // Stars are numbered from 1 and the table from 0, hence n - 1.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Active("rateFillStar" + std::to_string(n)), c.filled[size_t(n - 1)]) << n;
    EXPECT_EQ(Active("rateBtn"), c.rateBtn);
    EXPECT_EQ(Active("rateThankYouBtn"), !c.rateBtn);
    // Closed without rating, so the game stays unrated and the next row opens the prompt from a
    // fresh start.
    RatePage::instance->Close();
  }
}

TEST_F(RateShareTest, RateCoinsZeroOpensTheStorePageAndPaysNothing) {
  BootToMenu();
  AdManager::instance->RateCoins = 0;
  const int before = Money();
  AdManager::instance->ShowRatePopUp();
  TapWhenShown("rateStar4");
  Tap("rateBtn");
  EXPECT_TRUE(Opened(kStorePage));
  // Well past the two-second delay, so a late payment would be seen.
  Wait(3);
  EXPECT_EQ(Money(), before);
  EXPECT_FALSE(PopupOpen("CoinsAddedPopUp"));
}

TEST_F(RateShareTest, ThankingEndsThePromptWithoutLinkOrCoinsAndARateButtonStopsTakingTaps) {
  BootToMenu();
  // With a reward set, an unchanged balance at the end is due to the thank-you control and not to
  // a reward of 0.
  AdManager::instance->RateCoins = 50;
  GameObject* holder = GameObject::Create("testRateBtn");
  auto* button = holder->AddComponent<Button>();
  // Added after the Button, so the button is there when the handler starts and hooks itself to it.
  // The wait below lets that start happen.
  holder->AddComponent<RateBtnHandler>();
  Wait(0.1);
  EXPECT_TRUE(button->interactable);
  button->Click();  // the rate button opens the prompt
  EXPECT_TRUE(PopupOpen("RatePage"));

  const int before = Money();
  TapWhenShown("rateStar2");
  Tap("rateThankYouBtn");
  // Thanking counts as rating: the mark is the same as after a visit to the store page, though no
  // link opens and no coins come.
  EXPECT_EQ(Pref("IsRated"), "true");
  EXPECT_FALSE(Opened(kStorePage));
  EXPECT_FALSE(button->interactable);  // told by the prompt's success
  Wait(3);
  EXPECT_EQ(Money(), before);

  // A rate button that starts after the game was rated never takes taps.
  GameObject* later = GameObject::Create("testRateBtn2");
  auto* laterButton = later->AddComponent<Button>();
  later->AddComponent<RateBtnHandler>();
  Wait(0.1);
  EXPECT_FALSE(laterButton->interactable);
  // The handler adds no listener at all for a rated game, so the button would do nothing even if
  // it were made interactable again.
  EXPECT_EQ(laterButton->onClick.listenerCount(), 0);
}

TEST_F(RateShareTest, SharingCallsThePluginWithTheLinkAndPaysWhateverTheShareScreenDoes) {
  BootToMenu();
  AdManager::instance->ShareCoins = 30;
  AdManager::instance->ShareDesc = "Share and earn 30 coins!";
  AdManager::instance->ShowSharePopUp();
  EXPECT_TRUE(PopupOpen("SharePage"));
  EXPECT_EQ(TextOf("shareDesc"), "Share and earn 30 coins!");
  // The close control grows in 2.5 s after the prompt.
  Wait(1);
  GameObject* close = GameObject::Find("shareCloseBtn");
  ASSERT_NE(close, nullptr);
  EXPECT_LT(close->transform().localScale().x, 0.01f);
  // 1 + 2.3 = 3.3 s after the prompt opened, past the 2.5 s wait and the growth itself.
  Wait(2.3);
  EXPECT_NEAR(close->transform().localScale().x, 1.f, 0.02f);

  const int before = Money();
  Tap("shareNowBtn");
  // The mark is set by the tap, before the player has done anything in the share screen.
  EXPECT_EQ(Pref("IsFBShared"), "true");
  EXPECT_FALSE(PopupOpen("SharePage"));
  EXPECT_EQ(WebViewPlugin::calls().back(), "FBShare(" + AdManager::instance->ShareUrl + ")");
  EXPECT_TRUE(world.Logged("WebViewActivity.FBShare(" + AdManager::instance->ShareUrl + ")"));
  EXPECT_TRUE(PopupOpen("ShareSheet"));
  Tap("sheetCancelBtn");  // the player backs out of the share screen
  // The payment runs on its own two-second delay from the tap, so cancelling the sheet does not
  // stop it.
  Wait(2.1);
  EXPECT_EQ(Money(), before + 30);
  EXPECT_EQ(TextOf("coinsDesc"), "Thank you for Sharing!");
}

TEST_F(RateShareTest, FollowActionsOpenTheirPageMarkTheNetworkAndPayTwoSecondsLater) {
  struct Case {
    // A pointer to member lets one loop run all four actions. The argument is the number of coins
    // to pay.
    void (AdManager::*action)(int);
    const char* link;
    const char* key;
  };
  const std::vector<Case> cases{
      {&AdManager::YoutubeSubscribe, "https://www.youtube.com/user/vantorel/feed", "YoutubeUsed"},
      {&AdManager::TwitterFollow, "https://twitter.com/vavedizerode", "TwitterUsed"},
      {&AdManager::FBLike, "https://www.facebook.com/rorudidoveruvide/", "FacebookUsed"},
      {&AdManager::InstagramFollow, "https://www.instagram.com/zezadizedarozizavudu/", "InstagramUsed"},
  };
  BootToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Read anew on each pass, since the actions before it have already added their 25 coins.
    const int before = Money();
    (AdManager::instance.get()->*c.action)(25);
    EXPECT_TRUE(Opened(c.link));
    EXPECT_TRUE(world.Logged(std::string("Open link: ") + c.link));
    EXPECT_EQ(Pref(c.key), "true");
    // 1.9 s is just short of the payment and 2.1 s just past it.
    Wait(1.9);
    EXPECT_EQ(Money(), before);
    Wait(0.2);
    EXPECT_EQ(Money(), before + 25);
    EXPECT_EQ(TextOf("coinsDesc"), "Thank you for Sharing!");
    // No coins: the link and the mark only.
    (AdManager::instance.get()->*c.action)(0);
    Wait(2.2);
    // The balance still holds the 25 coins of the first call, so the call with 0 added nothing.
    EXPECT_EQ(Money(), before + 25);
  }
  // The share-it call hands the plugin the sharing code and pays nothing.
  AdManager::instance->ShareIT();
  EXPECT_EQ(WebViewPlugin::calls().back(), "shareIt(2)");
}

TEST_F(RateShareTest, TheMainMenusRateButtonOpensThePromptUntilTheGameIsRated) {
  BootToMenu();
  EXPECT_EQ(Field("rateUsBtn", "Button", "interactable"), true);
  Tap("rateUsBtn");
  ASSERT_TRUE(PopupOpen("RatePage"));
  TapWhenShown("rateStar3");
  Tap("rateThankYouBtn");
  // The button is greyed while the same menu is still showing, without a reload.
  EXPECT_EQ(Field("rateUsBtn", "Button", "interactable"), false);
  // The next visit of the menu scene starts with the button greyed.
  SceneManager::LoadScene("Menu");
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 1}});
  Wait(2);
  EXPECT_EQ(Field("rateUsBtn", "Button", "interactable"), false);
  // The tap is sent to the greyed button on purpose: the prompt must stay closed, not just look
  // unavailable.
  Tap("rateUsBtn");
  EXPECT_FALSE(PopupOpen("RatePage"));
}

}  // namespace
