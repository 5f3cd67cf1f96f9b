// The button scripts any control can carry, the level complete page's SHARE, and the
// social SDK wrapper.
#include <string>
#include <vector>

#include "engagement/EngagementWorld.h"
#include "engagement/FBLikeHandler.h"
#include "engagement/FBShareHandler.h"
#include "engagement/FacebookController.h"
#include "engagement/InstagramFollowHandler.h"
#include "engagement/ShowAchHandler.h"
#include "engagement/ShowLBHandler.h"
#include "engagement/TwitterFollowHandler.h"
#include "engagement/YoutubeSubscribeHandler.h"
#include "menus/MenuCs.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/ui/Button.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

class SocialHandlersTest : public EngagementWorld {
 protected:
  // A button carrying the script, started.
  template <class Handler>
  Button& Carrying(int rewardCoins = -1) {
    // Each call makes another object of the same name, so tests click through the returned
    // reference instead of tapping by name.
    GameObject* g = GameObject::Create("testButton");
    auto* button = g->AddComponent<Button>();
    auto* handler = g->AddComponent<Handler>();
    // Handlers without a RewardCoins member still compile, as this branch is dropped for them. The
    // default of -1 leaves a handler's own amount alone, while 0 would be set.
    if constexpr (requires { handler->RewardCoins; })
      if (rewardCoins >= 0) handler->RewardCoins = rewardCoins;
    // The wait lets the new script start before a test clicks its button.
    Wait(0.05);
    return *button;
  }
};

TEST_F(SocialHandlersTest, FollowScriptsOpenTheirNetworkAndPayTheirCoins) {
  BootToMenu();
  struct Case {
    Button* button;
    const char* link;
    const char* key;
  };
  // All four buttons exist before the first click, so each click also shows that the other
  // handlers don't react to it.
  const std::vector<Case> cases{
      {&Carrying<FBLikeHandler>(10), "https://www.facebook.com/rorudidoveruvide/", "FacebookUsed"},
      {&Carrying<TwitterFollowHandler>(10), "https://twitter.com/vavedizerode", "TwitterUsed"},
      {&Carrying<YoutubeSubscribeHandler>(10), "https://www.youtube.com/user/vantorel/feed", "YoutubeUsed"},
      {&Carrying<InstagramFollowHandler>(10), "https://www.instagram.com/zezadizedarozizavudu/", "InstagramUsed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The balance is read afresh each turn because payments add up: after two follows it is
    // already 20 higher.
    const int before = Money();
    c.button->Click();
    EXPECT_EQ(Application::openedUrls().back(), c.link);
    EXPECT_EQ(Pref(c.key), "true");
    Wait(2.1);
    EXPECT_EQ(Money(), before + 10);
  }
}

TEST_F(SocialHandlersTest, ScreenScriptsGoThroughTheFrameworkAndAskForSignIn) {
  BootToMenu();
  // Both screen scripts are clicked while the player is not signed in, so the log must hold the
  // click line first and then the refusal.
  Carrying<ShowLBHandler>().Click();
  EXPECT_TRUE(world.Logged("------ ShowLBHandler clicked"));
  EXPECT_TRUE(world.Logged("Cannot show leaderboard: not authenticated"));
  Carrying<ShowAchHandler>().Click();
  EXPECT_TRUE(world.Logged("------ ShowAchHandler clicked"));
  EXPECT_TRUE(world.Logged("Cannot show Achievements, not logged in"));
}

TEST_F(SocialHandlersTest, TheLevelCompleteShareControlSharesTheGamesLink) {
  BootToMenu();
  // These two statics carry the finished level over to the result scene, so they are set before it
  // loads.
  MenuCs::fromLevelComplete = true;
  LevelSelectionCs::selectedLevel = 1;
  SceneManager::LoadScene("ResultScene");
  Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
  Wait(2.5);  // the page's controls slide in
  Tap("shareBtn");
  // The call is checked before the sheet is confirmed, while it is still the latest one. The
  // expected link comes from AdManager, whatever address is configured there.
  EXPECT_EQ(WebViewPlugin::calls().back(), "FBShare(" + AdManager::instance->ShareUrl + ")");
  EXPECT_TRUE(PopupOpen("ShareSheet"));
  Tap("sheetConfirmBtn");
  EXPECT_TRUE(world.Logged("------ Share sheet shared"));
}

TEST_F(SocialHandlersTest, TheSocialWrapperInitialisesLogsInAndSharesWithoutPaying) {
  BootToMenu();
  ASSERT_TRUE(FacebookController::instance);
  SocialSdk& sdk = SocialSdk::Get();
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(sdk.activations(), 1);  // reported once the SDK came up

  FacebookController::instance->FBLogIn();
  // The sheet may open some frames after the call, so the test waits up to a second for its button
  // before tapping.
  Do({{"op", "until"}, {"active", "sheetCancelBtn"}, {"max_s", 1}});
  Tap("sheetCancelBtn");
  EXPECT_TRUE(world.Logged("User cancelled login"));
  // FBLogIn acts on the current state: logged out, it opens the sheet; logged in, it logs out. The
  // cancelled attempt must leave the player logged out, or this call would bring no sheet to
  // confirm.
  FacebookController::instance->FBLogIn();
  Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 1}});
  Tap("sheetConfirmBtn");
  EXPECT_TRUE(sdk.IsLoggedIn());
  EXPECT_TRUE(world.Logged("permissions public_profile, email"));
  FacebookController::instance->FBLogIn();  // logged in: logs out
  EXPECT_FALSE(sdk.IsLoggedIn());

  const int before = Money();
  FacebookController::instance->FBShare();
  Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 1}});
  // The overlay's text is read while the sheet is still open, since the tap that follows closes
  // it.
  EXPECT_EQ(SdkOverlay::Get().current()->text, AdManager::instance->ShareUrl);
  Tap("sheetConfirmBtn");
  EXPECT_TRUE(world.Logged("------ ShareLink post id post_1"));
  // This outlasts the 2.1 s after which the follow tests find their coins, so a delayed payment
  // would show up in the balance too.
  Wait(2.5);
  EXPECT_EQ(Money(), before);
}

}  // namespace
