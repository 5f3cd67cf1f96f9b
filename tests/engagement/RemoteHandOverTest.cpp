// What the remote configuration hands to the engagement pages, served from a loopback host
// as the boot scene reads it: the web view's addresses, the menu advert's picture and link,
// the promoted games' pictures, and the rating prompt's levels and coins.
#include <functional>
#include <string>

#include "ads/XMLReader.h"
#include "engagement/EngagementWorld.h"
#include "engagement/LCMoreGames.h"
#include "engagement/MenuAdPage.h"
#include "menus/MenuCs.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/services/Web.h"
#include "platform/ui/Image.h"
#include "platform/visual/PictureStore.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

using json = nlohmann::json;

// A 2 x 1 PNG.
const std::string kPng = {'\x89', 'P',    'N',    'G',    '\x0d', '\x0a', '\x1a', '\x0a', '\x00', '\x00', '\x00',
                          '\x0d', 'I',    'H',    'D',    'R',    '\x00', '\x00', '\x00', '\x02', '\x00', '\x00',
                          '\x00', '\x01', '\x08', '\x06', '\x00', '\x00', '\x00', '\xf4', '\x22', '\x7f', '\x8a',
                          '\x00', '\x00', '\x00', '\x0e', 'I',    'D',    'A',    'T',    '\x78', '\x9c', '\x63',
                          '\xf8', '\xcf', '\xc0', '\x00', '\x42', '\x0d', '\x00', '\x0f', '\x7a', '\x03', '\x7e',
                          '\x77', '\xe9', '\x7f', '\x97', '\x00', '\x00', '\x00', '\x00', 'I',    'E',    'N',
                          'D',    '\xae', '\x42', '\x60', '\x82'};

// "@" stands for the server.
const std::string kCommon = R"(<?xml version="1.0"?>
<GameData>
  <PopUpLvls RateInLvls="2" ShareInLvls="3"/>
  <Coins RateCoins="150" ShareCoins="100"/>
  <AdType RotationType="1_2_3" RotationRewardType="1_2_3"/>
  <Desc RateDesc="Enjoying the range? Rate us!" ShareDesc="Share us!"/>
  <Addelay lcaddelay="0" lfaddelay="0" prelfdelay="0" upldelay="0" Addelay="90"/>
  <shareLink urlFB="http://share.example/glimmerfold"/>
  <AdIn pages="1_0_0_4_0_6"/>
  <moregames mgImgLink1="@/mg1.png" mgLinkto1="market://details?id=com.quorvane.bottleblitz"
             mgImgLink2="@/mg2.png" mgLinkto2="market://details?id=com.quorvane.cratecrusher"
             mgImgLink3="@/mg3.png" mgLinkto3="market://details?id=com.quorvane.skyarcher"/>
</GameData>)";

const std::string kMenuAd = R"(<games>
  <com.quorvane.glimmerfold mimg="@/menuad.png" linkto="market://details?id=com.quorvane.bottleblitz"
      MgLink="@/pages/moregames.html" exitLink="@/pages/exit.html"/>
</games>)";

std::string WithHost(std::string text, const std::string& host) {
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + host.size()))
    text.replace(at, 1, host);
  return text;
}

class RemoteHandOverTest : public EngagementWorld {
 protected:
  LoopbackHttpServer server;  // nothing is on the wire once the destructor has waited

  RemoteHandOverTest() {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    BuildSettings::Override("common_xml_url=" + server.Url("/ads2018/allcomman.xml"));
    BuildSettings::Override("menu_ad_xml_base=" + server.Url("/catergoryxmls/"));
    server.Serve("/ads2018/allcomman.xml", WithHost(kCommon, server.Url()));
    server.Serve("/catergoryxmls/Action.xml", WithHost(kMenuAd, server.Url()));
    for (const char* picture : {"/menuad.png", "/mg1.png", "/mg2.png", "/mg3.png"}) server.Serve(picture, kPng);
  }
  ~RemoteHandOverTest() override {
    Web::WaitIdle(5);
    BuildSettings::Reset();
  }
  // Boots a returning player and lets the documents and every picture arrive.
  void BootAndSettle() {
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    SceneManager::LoadScene(0);
    for (int i = 0; i < 600 && !(world.Scene() == "Menu" && Web::inFlight() == 0); ++i) world.Frames(1);
    ASSERT_EQ(world.Scene(), "Menu");
    world.Frames(3);
  }
};

TEST_F(RemoteHandOverTest, TheDocumentsReachTheWebViewTheMenuAdvertAndTheMoreGamesPanel) {
  BootAndSettle();
  const std::string host = server.Url();
  // The web view got its pages ahead of their showing.
  EXPECT_EQ(WebViewPlugin::preloadedExitUrl(), host + "/pages/exit.html");
  EXPECT_EQ(WebViewPlugin::preloadedMoreGamesUrl(), host + "/pages/moregames.html");
  EXPECT_TRUE(world.Logged("WebViewActivity.LoadDummyExitView(" + host + "/pages/exit.html)"));

  // The advert picture went into the advert page, which shows a second after the menu opened.
  ASSERT_TRUE(MenuAdPage::instance);
  EXPECT_EQ(MenuAdPage::instance->MenuAdImg->sprite, MenuAdPage::kPictureName);
  EXPECT_NE(PictureStore::Get(MenuAdPage::kPictureName), nullptr);
  Wait(1.1);
  ASSERT_TRUE(PopupOpen("MenuAdPage"));
  Wait(3);
  Tap("menuAdImg");
  EXPECT_EQ(Application::openedUrls().back(), "market://details?id=com.quorvane.bottleblitz");

  // The promoted games' pictures went into the panel.
  ASSERT_TRUE(LCMoreGames::instance);
  EXPECT_TRUE(LCMoreGames::instance->IsCreatedMGList);
  PrefStore::SetInt("LastShownMGIndex", 1);
  PrefStore::SetInt(PrefKeys::unlockedLevels, 1);  // no prompt after this page
  MenuCs::fromLevelComplete = true;
  LevelSelectionCs::selectedLevel = 1;
  SceneManager::LoadScene("ResultScene");
  Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
  Wait(0.2);
  EXPECT_TRUE(Active("lcMgEntry3"));
  EXPECT_EQ(Pref("LastShownMGIndex"), 2);
  EXPECT_EQ(GameObject::Find("lcMgEntry3")->GetComponent<Image>()->sprite, LCMoreGames::PictureName(2));
  TapWhenShown("lcMgEntry3");
  EXPECT_EQ(Application::openedUrls().back(), "market://details?id=com.quorvane.skyarcher");
}

TEST_F(RemoteHandOverTest, ALevelListedInTheDocumentOpensTheRatePromptWhichPaysItsCoins) {
  BootAndSettle();
  Wait(1.1);
  if (PopupOpen("MenuAdPage")) {
    Wait(3);
    Tap("menuAdCloseBtn");
  }
  CompleteLevelOne();  // unlocks level 2, which the document lists
  Wait(1.1);
  ASSERT_TRUE(PopupOpen("RatePage"));
  CloseAdvertIfShown();  // the page's interstitial may cover it
  EXPECT_EQ(TextOf("rateDesc"), "Enjoying the range? Rate us!");
  const int before = Money();
  TapWhenShown("rateStar5");
  Tap("rateBtn");
  Wait(2.1);
  EXPECT_EQ(Money(), before + 150);
  EXPECT_EQ(TextOf("coinsDesc"), "Thank you for Rating!");
  EXPECT_EQ(TextOf("coinsRewardDesc"), "Your reward 150 Coins");
}

}  // namespace
