// The rotating follow button on the main menu page: which network shows, what is stored
// for next time, and a tap that follows and moves on.
#include <string>
#include <vector>

#include "engagement/EngagementWorld.h"

using namespace glimmerfold;

namespace {

using json = nlohmann::json;

// Entries here, in kUsedKeys and in RotationCase::used share one order, so index i means the same
// network in all three. A new network goes into each at the same position.
const std::vector<std::string> kButtons{"FacebookBtn", "YoutubeBtn", "TwitterBtn", "InstagramBtn"};
const std::vector<std::string> kUsedKeys{"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"};

// The stored number is the index to try first next time. In wrapPastUsed it is 2, both 2 and 3 are
// used, so the search wraps to 0, shows Facebook and stores 0 + 1 = 1. With all used, nothing
// shows and the number stays.
struct RotationCase {
  const char* what;
  std::vector<bool> used;  // by network
  int storedType;          // "ScocialBtnType" before the menu shows; -1: absent
  std::string shown;       // "" : no button
  int storedAfter;
};

class SocialRotationTest : public EngagementWorld, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(SocialRotationTest, TheMenuShowsTheNextUnusedNetwork) {
  const RotationCase& c = GetParam();
  // The preferences go in before BootToMenu, because the menu's first showing already picks the
  // button and overwrites the stored number.
  for (size_t i = 0; i < c.used.size(); ++i)
    if (c.used[i]) PrefStore::SetString(kUsedKeys[i], "true");
  if (c.storedType >= 0) PrefStore::SetInt("ScocialBtnType", c.storedType);
  BootToMenu();
  // Checking every button also catches two showing at once. An empty shown equals no name, so all
  // four must then be inactive.
  for (const std::string& b : kButtons) EXPECT_EQ(Active(b), b == c.shown) << b;
  EXPECT_EQ(Pref("ScocialBtnType"), c.storedAfter);
  EXPECT_EQ(Do({{"op", "list"}, {"type", "SocialBtnsController"}})["names"], json::array({"SocialBtnsController"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SocialRotationTest,
    ::testing::Values(RotationCase{"fresh", {false, false, false, false}, -1, "FacebookBtn", 1},
                      RotationCase{"facebookUsed", {true, false, false, false}, 0, "YoutubeBtn", 2},
                      RotationCase{"afterInstagram", {false, false, false, false}, 4, "FacebookBtn", 1},
                      RotationCase{"wrapPastUsed", {false, false, true, true}, 2, "FacebookBtn", 1},
                      RotationCase{"outOfRange", {false, false, false, false}, 9, "FacebookBtn", 1},
                      RotationCase{"allUsed", {true, true, true, true}, 2, "", 2}),
    [](const auto& info) { return std::string(info.param.what); });

class SocialButtonTest : public EngagementWorld {};

TEST_F(SocialButtonTest, EachShowingTurnsOnceAndATapFollowsPaysAndMovesOn) {
  BootToMenu();
  EXPECT_TRUE(Active("FacebookBtn"));
  // Leaving for the settings and coming back shows the menu a second time, which turns the
  // rotation from Facebook to YouTube.
  TapWhenShown("settingsBtn");
  Wait(0.5);
  TapWhenShown("settingsBackBtn");
  Wait(2);
  EXPECT_EQ(Do({{"op", "state"}})["page"], "menu");
  EXPECT_TRUE(Active("YoutubeBtn"));
  EXPECT_FALSE(Active("FacebookBtn"));
  EXPECT_EQ(Pref("ScocialBtnType"), 2);

  // The reward is read from the component, so retuning it doesn't break the test. It must be above
  // zero, or the balance check below would pass without a payment.
  const int coins = Field("SocialBtnsController", "SocialBtnsController", "YoutubeRewardCoins");
  EXPECT_GT(coins, 0);
  EXPECT_EQ(TextOf("YoutubeBtnCoins"), std::to_string(coins));
  const int before = Money();
  Tap("YoutubeBtn");
  EXPECT_EQ(Application::openedUrls().back(), "https://www.youtube.com/user/vantorel/feed");
  EXPECT_EQ(Pref("YoutubeUsed"), "true");
  EXPECT_TRUE(Active("TwitterBtn"));
  EXPECT_FALSE(Active("YoutubeBtn"));
  EXPECT_EQ(Pref("ScocialBtnType"), 3);
  // The follow is stored and the button moves on at once, but the balance is checked only after
  // this wait, which gives the coins time to arrive.
  Wait(2.1);
  EXPECT_EQ(Money(), before + coins);
  EXPECT_TRUE(PopupOpen("CoinsAddedPopUp"));
}

}  // namespace
