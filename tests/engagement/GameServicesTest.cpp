// Game services: the sign-in of the first menu visit, the leaderboard and achievements
// screens behind the menu's buttons, and what a completed level reports.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engagement/EngagementWorld.h"
#include "engagement/PlayServicesController.h"
#include "menus/MenuCs.h"
#include "platform/base/BuildSettings.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Drives the game through its own scenes with JSON commands and taps, then checks the log, the
// stored preferences and what GameServices recorded. Services() is the singleton the game itself
// talks to, so setting signInOutcome on it before a sign-in decides how that attempt is answered.
// With Outcome::Sheet the attempt stays open until the test taps the sheet's confirm or cancel
// button.
class GameServicesTest : public EngagementWorld {
 protected:
  GameServices& Services() { return GameServices::Get(); }
  // Both statics must be set before LoadScene, because the result scene takes from them which page
  // to open. The last 0.1 s gives the page time to come up after the scene has become active.
  void OpenLevelComplete() {
    MenuCs::fromLevelComplete = true;
    LevelSelectionCs::selectedLevel = 1;
    SceneManager::LoadScene("ResultScene");
    Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
    Wait(0.1);
  }
  // Returns void because ASSERT_TRUE needs that. A failed assertion here ends this helper alone,
  // and the calling test goes on.
  void SignInThroughTheSheet() {
    Services().signInOutcome = GameServices::Outcome::Sheet;
    PlayServicesController::instance->SignIn();
    Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 1}});
    Tap("sheetConfirmBtn");
    Wait(0.05);
    ASSERT_TRUE(Services().IsSignedIn());
  }
};

TEST_F(GameServicesTest, TheFirstMenuVisitAsksOnceAndASecondVisitAsksNothing) {
  Services().signInOutcome = GameServices::Outcome::Sheet;
  // Marks the welcome gift as taken before the boot scene loads. Otherwise the boot stops at the
  // gift panel and the menu is not reached without a claim.
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  SceneManager::LoadScene(0);
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
  Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 1}});
  EXPECT_TRUE(PopupOpen("SignInSheet"));
  EXPECT_EQ(Do({{"op", "services"}})["interactive_attempts"], 1);
  Tap("sheetConfirmBtn");
  Wait(0.05);
  EXPECT_EQ(Pref("IsGoogleAuthenticate"), "true");
  EXPECT_EQ(Do({{"op", "services"}})["signed_in"], true);

  SceneManager::LoadScene("Menu");
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 1}});
  // A second sheet would need time to appear. Without this wait the check below could pass merely
  // because it came too early.
  Wait(1);
  EXPECT_FALSE(PopupOpen("SignInSheet"));
  json services = Do({{"op", "services"}});
  EXPECT_EQ(services["interactive_attempts"], 1);
  // The second visit does not even try a silent sign-in: IsCheckedSignIn, still true, outlives the
  // reload of the menu.
  EXPECT_EQ(services["silent_attempts"], 0);
  EXPECT_EQ(Field("PlayServicesController", "PlayServicesController", "IsCheckedSignIn"), true);
}

TEST_F(GameServicesTest, ARefusedSignInIsLoggedAndChangesNothing) {
  Services().signInOutcome = GameServices::Outcome::Sheet;
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  SceneManager::LoadScene(0);
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
  Do({{"op", "until"}, {"active", "sheetCancelBtn"}, {"max_s", 1}});
  Tap("sheetCancelBtn");
  Wait(0.05);
  EXPECT_TRUE(world.Logged("(Revarudurez) Sign-in failed..."));
  // A null here means the key was never written, which is stricter than finding it stored as
  // "false".
  EXPECT_EQ(Pref("IsGoogleAuthenticate"), nullptr);
  EXPECT_FALSE(Services().IsSignedIn());
}

TEST_F(GameServicesTest, TheMenuButtonsAskForSignInFirstThenShowTheScreensThatTheBackKeyCloses) {
  struct Case {
    const char* button;
    const char* refusal;
    const char* title;
  };
  const std::vector<Case> cases{{"lb", "Cannot show leaderboard: not authenticated", "Leaderboard"},
                                {"ach", "Cannot show Achievements, not logged in", "Achievements"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Boots on the first pass. The back key leaves the menu scene in place, so the second pass
    // goes on in it.
    if (SceneManager::GetActiveScene().name != "Menu") BootToMenu();
    // The first pass ends signed in. Without signing out, the second button would open its screen
    // at once and never log its refusal.
    Services().SignOut();
    Services().signInOutcome = GameServices::Outcome::Sheet;
    TapWhenShown(c.button);
    EXPECT_TRUE(world.Logged(c.refusal));
    Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 1}});
    Tap("sheetConfirmBtn");
    Wait(0.1);
    // Signed in now, but the screen waits for the next press.
    EXPECT_FALSE(PopupOpen("ServicesScreen"));
    Tap(c.button);
    ASSERT_TRUE(PopupOpen("ServicesScreen"));
    // Both screens open under the popup name "ServicesScreen", so the title is what tells the
    // leaderboard from the achievements.
    EXPECT_EQ(SdkOverlay::Get().current()->title, c.title);
    Do({{"op", "key"}, {"key", "back"}});
    Wait(0.05);
    EXPECT_FALSE(PopupOpen("ServicesScreen"));
    EXPECT_EQ(Do({{"op", "state"}})["page"], "menu");
  }
}

TEST_F(GameServicesTest, ACompletedLevelWhileSignedOutSendsNothingThenOrLater) {
  BootToMenu();
  PrefStore::SetInt(PrefKeys::unlockedLevels, 2);  // level 2 unlocks the first achievement
  OpenLevelComplete();
  // A positive balance rules out the other reason for an empty score list, since a balance of 0 is
  // not submitted either.
  EXPECT_GT(Money(), 0);
  EXPECT_TRUE(Services().scores().empty());
  EXPECT_TRUE(Services().achievements().empty());
  SignInThroughTheSheet();
  // Leaves time for a held-back report to go out after the sign-in. None does: the level completed
  // while signed out is dropped, not queued.
  Wait(1);
  EXPECT_TRUE(Services().scores().empty());
  EXPECT_TRUE(Services().achievements().empty());

  // Signed in, the next level complete page reports both.
  OpenLevelComplete();
  Wait(0.1);
  ASSERT_EQ(Services().scores().size(), 1u);
  // The score is the player's whole balance, not the coins earned by this level.
  EXPECT_EQ(Services().scores()[0].value, Money());
  EXPECT_EQ(Services().scores()[0].leaderboard, PlayServicesController::LeaderboardId());
  EXPECT_EQ(Services().achievements().count(PlayServicesController::AchievementIdsSetting()[0]), 1u);
  EXPECT_TRUE(world.Logged("Score submitted to LBTrue"));
  EXPECT_TRUE(world.Logged("Achievement unlockedTrue"));

  // A balance of 0 is not submitted.
  AdManager::instance->RunActions(AdManager::PageType::LC, 3, 0);
  Wait(0.1);
  EXPECT_EQ(Services().scores().size(), 1u);
}

TEST_F(GameServicesTest, ALevelsPositionInTheListPicksTheAchievementSlot) {
  BootToMenu();
  SignInThroughTheSheet();
  PlayServicesController& ps = *PlayServicesController::instance;
  // The index of a level in this list is its slot, and there are five identifiers, so slots 5 to 9
  // use them a second time. Level 2 stands at indexes 0 and 2 to show that the first match counts.
  ps.UnlockAchievementsInLvls = {2, 4, 2, 30, 31, 32, 33, 34, 35, 36, 40};
  const auto ids = PlayServicesController::AchievementIdsSetting();
  struct Case {
    int level;
    std::string id;  // "" : nothing is reported
  };
  // Level 32 is at index 5, and 5 % 5 = 0 gives ids[0]; level 36 is at index 9, and 9 % 5 = 4
  // gives ids[4]. Level 40 is at index 10, past the second round, and 99 is not in the list, so
  // neither reports.
  const std::vector<Case> cases{{2, ids[0]}, {4, ids[1]}, {32, ids[0]}, {36, ids[4]}, {40, ""}, {99, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The log is counted as well as the map, because level 32 reports ids[0] again: the map looks
    // the same after that, while the log gains a line.
    const int before = LogCount("Achievement unlocked");
    const auto reported = Services().achievements();
    ps.Check_UnlockAchievement(c.level);
    Wait(0.05);
    if (c.id.empty()) {
      EXPECT_EQ(LogCount("Achievement unlocked"), before);
      EXPECT_EQ(Services().achievements(), reported);
    } else {
      EXPECT_EQ(LogCount("Achievement unlocked"), before + 1);
      EXPECT_EQ(Services().achievements().at(c.id), 100.0);
    }
  }
  EXPECT_EQ(Services().achievements().size(), 3u);  // slots 0, 1 and 9 (the fifth again)
}

TEST(GameServicesRecordTest, ReportsAreKeptInTheRecordFileAndADamagedLineIsSkipped) {
  GameTestWorld world;
  // The process id keeps test processes running at the same time from sharing one file.
  const fs::path file = fs::temp_directory_path() / ("gf-services-" + std::to_string(::getpid()) + ".txt");
  {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before GameServices reads it.
    std::ofstream(file)
        << "account remembered\nscore QVGLIMMERFOLD_GSLB 250\nscore broken\nachievement QVGLIMMERFOLD_GSA1 100\n";
  }
  // Must be set before a GameServices is constructed, as the records are expected right after
  // construction. Each object below stands for a new run of the game on the same file.
  GameServices::recordFile = file.string();
  {
    GameServices gs;
    ASSERT_EQ(gs.scores().size(), 1u);
    EXPECT_EQ(gs.scores()[0].value, 250);
    EXPECT_EQ(gs.achievements().at("QVGLIMMERFOLD_GSA1"), 100.0);
    EXPECT_TRUE(world.Logged(":3: expected a game-services record"));
    // A remembered account signs in silently.
    bool answered = false, ok = false;
    gs.Authenticate([&](bool success) { answered = true, ok = success; }, true);
    gs.OnInput();
    EXPECT_TRUE(answered && ok);
    gs.ReportScore(300, "QVGLIMMERFOLD_GSLB", {});
  }
  {
    GameServices again;
    // The 250 from the prepared file and the 300 reported by the previous object: a new score is
    // added beside the old one.
    EXPECT_EQ(again.scores().size(), 2u);
    again.SignOut();
  }
  GameServices afterSignOut;
  // Starts as true so that a callback that never came would fail the check below, just as a
  // successful sign-in would.
  bool ok = true;
  afterSignOut.Authenticate([&](bool success) { ok = success; }, true);
  afterSignOut.OnInput();
  EXPECT_FALSE(ok);
  // The path is static, so it is cleared to keep later GameServices objects off the file removed
  // next.
  GameServices::recordFile.clear();
  fs::remove(file);
}

TEST(GameServicesRecordTest, MalformedIdentifierSettingsFallBackToTheShippedOnes) {
  GameTestWorld world;
  BuildSettings::Override("leaderboard_id=short");
  // Two identifiers where five are needed. The whole setting is refused, and the check of index 4
  // looks at a place these two could not fill.
  BuildSettings::Override("achievement_ids=A,B");
  EXPECT_EQ(PlayServicesController::LeaderboardId(), "QVGLIMMERFOLD_GSLB");
  EXPECT_EQ(PlayServicesController::AchievementIdsSetting()[4], "QVGLIMMERFOLD_GSA5");
  EXPECT_TRUE(world.Logged("Setting \"leaderboard_id\" expects 18 letters"));
  EXPECT_TRUE(world.Logged("Setting \"achievement_ids\" expects five identifiers"));
  // Overrides are kept outside the test world, so they are dropped here before another test can
  // read them.
  BuildSettings::Reset();
}

}  // namespace
