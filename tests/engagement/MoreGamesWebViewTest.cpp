// The menu advert, the more-games panel over the level complete page, and the web view
// bridge with the simulated plugin: what the player sees and taps, what the plugin is told.
#include <memory>
#include <string>
#include <vector>

#include "engagement/EngagementWorld.h"
#include "engagement/LCMoreGames.h"
#include "engagement/MenuAdPage.h"
#include "engagement/WebViewController.h"
#include "menus/MenuCs.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/visual/Picture.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

using json = nlohmann::json;

std::shared_ptr<Picture> TestPicture() {
  auto p = std::make_shared<Picture>();
  p->width = p->height = 2;
  p->rgba.assign(16, 200);
  return p;
}

class MoreGamesWebViewTest : public EngagementWorld {
 protected:
  // The level hands over to the result scene, whose controller opens the level complete page.
  void OpenLevelComplete() {
    MenuCs::fromLevelComplete = true;
    LevelSelectionCs::selectedLevel = 1;
    SceneManager::LoadScene("ResultScene");
    Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
    Wait(0.1);
  }
  // The remote configuration's promoted games: n pictures (handed over to the panel or not).
  void PromotedGames(int n, bool handedOver) {
    AdManager::instance->MgImgList.clear();
    AdManager::instance->MgLinkToList.clear();
    for (int i = 0; i < n; ++i) {
      AdManager::instance->MgImgList.push_back(handedOver ? TestPicture() : nullptr);
      AdManager::instance->MgLinkToList.push_back("https://games.quorvane.example/game" + std::to_string(i + 1));
    }
    if (handedOver) LCMoreGames::instance->CreateMGList(n);
  }
  int ShownEntry() {
    int shown = -1;
    for (int i = 0; i < 10; ++i)
      if (Active("lcMgEntry" + std::to_string(i + 1))) {
        EXPECT_EQ(shown, -1) << "two entries show";
        shown = i;
      }
    return shown;
  }
  const std::string kPackage = Application::identifier;
};

TEST_F(MoreGamesWebViewTest, TheLevelCompletePageShowsTheNextPromotedGameEachTime) {
  struct Case {
    const char* what;
    int pictures;
    bool handedOver;
    int lastShown;  // "LastShownMGIndex"; -100: absent
    int shown;      // -1: the panel stays hidden
  };
  const std::vector<Case> cases{
      {"wrapsAfterTheLast", 3, true, 2, 0}, {"firstOpening", 3, true, -100, 0}, {"next", 3, true, 0, 1},
      {"picturesNotInYet", 3, false, 1, 0}, {"damagedStore", 3, true, -7, 0},   {"noPromotedGames", 0, false, 1, -1},
  };
  BootToMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run of the panel (the count of handed-over pictures starts at 0 each run).
    LCMoreGames::instance->IsCreatedMGList = false;
    LCMoreGames::instance->CreateMGList(0);
    PromotedGames(c.pictures, c.handedOver);
    if (c.lastShown == -100)
      PrefStore::DeleteKey("LastShownMGIndex");
    else
      PrefStore::SetInt("LastShownMGIndex", c.lastShown);
    OpenLevelComplete();
    EXPECT_EQ(Do({{"op", "state"}})["page"], "levelcomplete");
    EXPECT_EQ(Active("LCMoreGames"), c.shown >= 0);
    if (c.shown >= 0) {
      EXPECT_EQ(ShownEntry(), c.shown);
      EXPECT_EQ(Pref("LastShownMGIndex"), c.shown);
    }
    // Leaving the page takes the panel with it.
    SceneManager::LoadScene("Menu");
    Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 1}});
    Wait(0.1);  // the menu's controller starts
    EXPECT_FALSE(Active("LCMoreGames"));
  }
  EXPECT_TRUE(world.Logged("does not fit"));
}

TEST_F(MoreGamesWebViewTest, APromotedGameTappedOpensItsLink) {
  BootToMenu();
  PromotedGames(2, true);
  PrefStore::SetInt("LastShownMGIndex", 0);
  OpenLevelComplete();
  TapWhenShown("lcMgEntry2");
  EXPECT_EQ(Application::openedUrls().back(), "https://games.quorvane.example/game2");
}

TEST_F(MoreGamesWebViewTest, MoreGamesOpensTheWebViewWithItsAddressAndClosingItTellsTheGame) {
  BootToMenu();
  AdManager::instance->MgLink = "https://games.quorvane.example/more?from=glimmerfold";
  TapWhenShown("mgBtn");
  ASSERT_TRUE(WebViewController::instance);
  EXPECT_TRUE(WebViewController::instance->showWebView);
  EXPECT_EQ(WebViewPlugin::calls().back(), "showMoreGamesView(" + AdManager::instance->MgLink + ", " + kPackage + ")");
  EXPECT_TRUE(world.Logged("WebViewActivity.showMoreGamesView(" + AdManager::instance->MgLink + ", " + kPackage + ")"));
  ASSERT_TRUE(PopupOpen("WebViewPanel"));
  auto view = SdkOverlay::Get().current();
  EXPECT_NE(view->text.find(AdManager::instance->MgLink), std::string::npos);
  EXPECT_EQ(Field("WebViewController", "WebViewController", "showWebView"), true);

  Tap("webCloseBtn");
  Wait(0.05);  // the plugin's answer arrives at the start of the next frame
  EXPECT_FALSE(WebViewController::instance->showWebView);
  EXPECT_TRUE(world.Logged("------ apphideWebView"));
  EXPECT_FALSE(PopupOpen("WebViewPanel"));

  // The result pages' MORE GAMES opens the same view.
  for (bool complete : {true, false}) {
    SCOPED_TRACE(complete ? "levelcomplete" : "levelfailed");
    (complete ? MenuCs::fromLevelComplete : MenuCs::fromLevelFailed) = true;
    LevelSelectionCs::selectedLevel = 1;
    SceneManager::LoadScene("ResultScene");
    Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
    Wait(0.1);
    EXPECT_EQ(Do({{"op", "state"}})["page"], complete ? "levelcomplete" : "levelfailed");
    TapWhenShown("mgBtn");
    EXPECT_TRUE(PopupOpen("WebViewPanel"));
    EXPECT_TRUE(WebViewController::instance->showWebView);
    Do({{"op", "key"}, {"key", "back"}});  // the back key closes the view, and the game is told
    Wait(0.05);
    EXPECT_FALSE(PopupOpen("WebViewPanel"));
    EXPECT_FALSE(WebViewController::instance->showWebView);
  }
}

TEST_F(MoreGamesWebViewTest, TheBackKeyOpensTheExitViewAndItsControlsAnswerTheGame) {
  BootToMenu();
  AdManager::instance->ExitLink = "https://games.quorvane.example/exit";
  WebViewController& web = *WebViewController::instance;
  const std::string exitCall = "showExitView(" + AdManager::instance->ExitLink + ", " + kPackage + ")";

  web.BackPressedAction();
  EXPECT_TRUE(web.showExitView);
  EXPECT_EQ(WebViewPlugin::calls().back(), exitCall);
  Wait(0.05);
  // Staying: the plugin closes its view and tells the game, so the next back key opens it again.
  Tap("webStayBtn");
  Wait(0.05);
  EXPECT_FALSE(web.showExitView);
  web.BackPressedAction();
  EXPECT_TRUE(web.showExitView);
  EXPECT_EQ(LogCount("WebViewActivity." + exitCall), 2);
  // The back key again while it is up: the game hides it (and is not told again).
  const int answers = LogCount("------ apphideWebView");
  web.BackPressedAction();
  EXPECT_FALSE(web.showExitView);
  EXPECT_EQ(WebViewPlugin::calls().back(), "hideWebView()");
  Wait(0.05);
  EXPECT_FALSE(PopupOpen("WebViewPanel"));
  EXPECT_EQ(LogCount("------ apphideWebView"), answers);

  // The exit page's game link opens that game's store page.
  web.BackPressedAction();
  Wait(0.05);
  Tap("webGameLinkBtn");
  Wait(0.05);
  EXPECT_EQ(Application::openedUrls().back(), "market://details?id=" + kPackage);
  EXPECT_TRUE(world.Logged("Open link: market://details?id=" + kPackage));
  EXPECT_FALSE(web.showExitView);

  // Quitting from the exit page.
  web.BackPressedAction();
  Wait(0.05);
  Tap("webQuitBtn");
  Wait(0.05);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_TRUE(world.Logged("Quit requested"));
}

TEST_F(MoreGamesWebViewTest, ToastsAndPreloadsAreOnePluginCallEachWithTheirArguments) {
  BootToMenu();
  EXPECT_EQ(WebViewPlugin::calls().front(), "SetToastObj()");
  AdManager::instance->ShowToast("Video not ready to display");
  EXPECT_EQ(WebViewPlugin::calls().back(), "ShowToastMessage(Video not ready to display)");
  EXPECT_EQ(LogCount("WebViewActivity.ShowToastMessage(Video not ready to display)"), 1);
  EXPECT_EQ(Application::notices().back().text, "Video not ready to display");

  AdManager::instance->ExitLink = "https://games.quorvane.example/exit";
  AdManager::instance->MgLink = "https://games.quorvane.example/more";
  WebViewController::instance->LoadDummyUrls();
  const auto& calls = WebViewPlugin::calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "LoadDummyExitView(https://games.quorvane.example/exit)");
  EXPECT_EQ(calls.back(), "LoadDummyMoreGamesView(https://games.quorvane.example/more)");
  EXPECT_EQ(WebViewPlugin::preloadedExitUrl(), "https://games.quorvane.example/exit");
}

TEST_F(MoreGamesWebViewTest, TheMenuAdvertShowsOncePerRunWithItsClosePoppingInLater) {
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  SceneManager::LoadScene(0);
  Wait(0.1);
  ASSERT_TRUE(AdManager::instance);
  // The configuration switched the menu advert on and its picture came in.
  AdManager::instance->AdInPages[0] = 1;
  AdManager::instance->menuAdImg = TestPicture();
  AdManager::instance->MenuAdLinkTo = "https://games.quorvane.example/advert";
  MenuAdPage::instance->SetMenuAdTexture();
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
  Wait(0.9);
  EXPECT_FALSE(PopupOpen("MenuAdPage"));
  Wait(0.2);  // menuAdDelay, 1 s
  ASSERT_TRUE(PopupOpen("MenuAdPage"));
  EXPECT_EQ(Ask({{"op", "list"}, {"type", "MenuAdPage"}})["names"], json::array({"MenuAdPage"}));
  GameObject* close = GameObject::Find("menuAdCloseBtn");
  ASSERT_NE(close, nullptr);
  Wait(2.3);
  EXPECT_LT(close->transform().localScale().x, 0.01f);
  Wait(0.7);
  EXPECT_NEAR(close->transform().localScale().x, 1.f, 0.05f);

  Tap("menuAdImg");
  EXPECT_EQ(Application::openedUrls().back(), "https://games.quorvane.example/advert");
  EXPECT_FALSE(PopupOpen("MenuAdPage"));
  // Back to the menu scene later in the run: no advert.
  SceneManager::LoadScene("Menu");
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 1}});
  Wait(2);
  EXPECT_FALSE(PopupOpen("MenuAdPage"));
}

}  // namespace
