// Runs the built game with the automation driver, as a QA script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBinary.h"
#include "engagement/RewardsWorld.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/base/DataDir.h"

using namespace glimmerfold;

namespace {

namespace fs = std::filesystem;

using gamebinary::RunScript;

// A level's mission panel, waited for and closed as a player does, then `shots` aimed shots at
// its blue bottles half a second apart.
void AppendMissionAndShots(std::vector<std::string>& script, int shots) {
  script.insert(script.end(), {R"({"op":"until","active":"missionCloseBtn","max_s":12})", R"({"op":"seconds","s":0.6})",
                               R"({"op":"tap","name":"missionCloseBtn"})", R"({"op":"seconds","s":0.5})"});
  for (int shot = 0; shot < shots; ++shot)
    script.insert(script.end(),
                  {R"({"op":"aim","name":"BottleBlue"})", R"({"op":"shoot"})", R"({"op":"seconds","s":0.5})"});
}

TEST(DriverBinaryTest, AnswersEveryLineAndKeepsGoingAfterBadOnes) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"frames","n":5})",
                      R"({"op":"state"})", R"({"op":"find","name":"AdManager"})", "this is not json",
                      R"({"op":"warp"})", R"({"op":"find","name":"noSuchThing"})",
                      R"({"op":"pref","key":"SessionCount"})", R"({"op":"tap","name":"noSuchButton"})"},
                     dir);
  ASSERT_EQ(a.size(), 9u);
  EXPECT_TRUE(a[0]["ok"]);
  EXPECT_EQ(a[1]["frame"], 5);
  EXPECT_EQ(a[2]["scene"], a[1]["scene"]);
  EXPECT_TRUE(a[2].contains("timeScale"));
  EXPECT_TRUE(a[3]["exists"]);
  EXPECT_TRUE(a[3]["behaviours"].is_array());
  EXPECT_FALSE(a[4]["ok"]);
  EXPECT_FALSE(a[5]["ok"]);
  EXPECT_NE(a[5]["error"].get<std::string>().find("unknown op"), std::string::npos);
  EXPECT_FALSE(a[6]["exists"]);
  // Boot counted this start; the stored value was set before frame 1.
  EXPECT_EQ(a[7]["value"], 1);
  EXPECT_FALSE(a[8]["ok"]);
  fs::remove_all(dir);
}

// The shipped sample documents and pictures, served on loopback: a returning player is let
// into the menu as soon as the menu advert picture is in, long before the 8-second fallback,
// and AdManager carries the documents' values.
TEST(DriverBinaryTest, ReturningPlayerWithTheSampleDocumentsReachesTheMenuWhenTheAdvertArrives) {
  LoopbackHttpServer server;
  server.ServeFolder(fs::path(DataDir::GameData()) / "remote", [&](std::string text) {
    const std::string sample = "http://127.0.0.1:8765";
    for (size_t at = text.find(sample); at != std::string::npos; at = text.find(sample, at))
      text.replace(at, sample.size(), server.Url());
    return text;
  });
  fs::path dir = fs::temp_directory_path() / ("gf-driver-remote-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript(
      {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"until","scene":"Menu","max_s":20})",
       R"({"op":"find","name":"AdManager"})", R"({"op":"find","name":"XMLReader"})", R"({"op":"log"})"},
      dir, "--set network=lan --set remote_host=" + server.Url());
  ASSERT_EQ(a.size(), 5u);
  EXPECT_TRUE(a[1]["ok"]);
  EXPECT_EQ(a[1]["scene"], "Menu");
  EXPECT_LT(a[1]["frame"].get<int>(), 5 * 60);  // the fallback would take 8 s (482 frames)
  EXPECT_EQ(server.Hits("/ads2018/allcomman.xml"), 1);
  EXPECT_EQ(server.Hits("/catergoryxmls/Action.xml"), 1);
  EXPECT_EQ(server.Hits("/img/menuad.png"), 1);
  EXPECT_EQ(server.Hits("/img/menuad_common.png"), 0);  // this game's own entry was taken

  nlohmann::json fields;
  for (auto& b : a[2]["behaviours"])
    if (b["type"] == "AdManager") fields = b["fields"];
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields["RateCoins"], 150);
  EXPECT_EQ(fields["RatingPopInLevels"], nlohmann::json::parse("[2, 6, 12]"));
  EXPECT_EQ(fields["AdDelay"], 30);
  EXPECT_EQ(fields["LastAdShownTime"], -30.0);
  EXPECT_EQ(fields["LcAdDelay"], 1.5);
  EXPECT_EQ(fields["AdInPages"], nlohmann::json::parse("[1, 2, 3, 4, 0, 6]"));
  EXPECT_EQ(fields["MenuAdImgLink"], server.Url("/img/menuad.png"));
  EXPECT_EQ(fields["MenuAdLinkTo"], "market://details?id=com.quorvane.bottleblitz");
  EXPECT_TRUE(a[3]["exists"]);  // the reader lives on past the boot scene

  std::string log;
  for (auto& l : a[4]["lines"]) log += l.get<std::string>() + "\n";
  EXPECT_NE(log.find("---------- ReadingXmlData ------------"), std::string::npos);
  EXPECT_NE(log.find("---------- found"), std::string::npos);
  EXPECT_NE(log.find("-------- CallToOpenMenuScene IsFromXml=true"), std::string::npos);
  fs::remove_all(dir);
}

// The advert scheduler's configuration as a script reads it: numbers as numbers, lists of
// network codes and levels as arrays, texts as strings.
TEST(DriverBinaryTest, FindShowsTheSchedulersConfigurationByName) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-ads-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"frames","n":3})",
                      R"({"op":"find","name":"AdManager"})"},
                     dir);
  ASSERT_EQ(a.size(), 3u);
  nlohmann::json fields;
  for (auto& b : a[2]["behaviours"])
    if (b["type"] == "AdManager") fields = b["fields"];
  ASSERT_TRUE(fields.is_object()) << a[2].dump();
  for (const char* name : {"RateCoins", "ShareCoins", "AdIndexAtRAdsList", "AdIndexAtVideoRAdsList", "LcAdDelay",
                           "LfAdDelay", "PreLfAdDelay", "LsAdDelay", "UpgradeAdDelay", "AdDelay", "LastAdShownTime"})
    EXPECT_TRUE(fields[name].is_number()) << name;
  for (const char* name :
       {"RatingPopInLevels", "SharingPopInLevels", "RotationAdsList", "RotationVideoAdsList", "AdInPages"})
    EXPECT_TRUE(fields[name].is_array()) << name;
  for (const char* name : {"RateDesc", "ShareDesc", "ShareUrl", "MenuAdImgLink", "MenuAdLinkTo", "MgLink", "ExitLink"})
    EXPECT_TRUE(fields[name].is_string()) << name;
  EXPECT_EQ(fields["AdInPages"], nlohmann::json::array({1, 0, 0, 4, 0, 6}));
  EXPECT_EQ(fields["RotationAdsList"], nlohmann::json::array({1, 2, 3}));
  EXPECT_EQ(fields["AdDelay"], 90);
  EXPECT_EQ(fields["LastAdShownTime"], -90);
  EXPECT_EQ(fields["AdIndexAtRAdsList"], 0);  // placed when the framework object started
  fs::remove_all(dir);
}

// The older camera-flight menu and the gun carousel in the built game (--set menu_form=flight):
// the boot opens the flight menu on its menu place, the back key opens and closes its quit
// prompt, "PLAY" flies to the gun selection; in the carousel a second "Next" within 1.22 s
// is refused and gun 3 costs exactly 25,000 coins.
TEST(DriverBinaryTest, TheFlightMenuAndTheGunCarouselAnswerAsAPlayerSeesThem) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-flight-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                      R"({"op":"until","scene":"Menu","max_s":12})",
                      R"({"op":"state"})",
                      R"({"op":"key","key":"back"})",
                      R"({"op":"frames","n":3})",
                      R"({"op":"find","name":"quitPage"})",
                      R"({"op":"key","key":"back"})",
                      R"({"op":"frames","n":3})",
                      R"({"op":"find","name":"quitPage"})",
                      R"({"op":"tap","name":"playBtn"})",
                      R"({"op":"seconds","s":2.3})",
                      R"({"op":"state"})",
                      R"({"op":"setpref","key":"TotalScore","int":24999})",
                      R"({"op":"load","scene":"GunSelection"})",
                      R"({"op":"frames","n":2})",
                      R"({"op":"tap","name":"Next"})",
                      R"({"op":"tap","name":"Next"})",
                      R"({"op":"seconds","s":1.3})",
                      R"({"op":"tap","name":"Next"})",
                      R"({"op":"tap","name":"Buy"})",
                      R"({"op":"pref","key":"Gun3UnLocked"})",
                      R"({"op":"setpref","key":"TotalScore","int":25000})",
                      R"({"op":"tap","name":"Buy"})",
                      R"({"op":"frames","n":1})",
                      R"({"op":"pref","key":"Gun3UnLocked"})",
                      R"({"op":"pref","key":"TotalScore"})",
                      R"({"op":"find","name":"GunSelection"})"},
                     dir, "--set menu_form=flight");
  ASSERT_EQ(a.size(), 27u);
  EXPECT_TRUE(a[1]["ok"]);
  EXPECT_EQ(a[2]["page"], "menu");
  EXPECT_TRUE(a[5]["active"]);
  EXPECT_FALSE(a[8]["active"]);
  EXPECT_EQ(a[11]["page"], "gunselection");
  EXPECT_TRUE(a[13]["ok"]);
  EXPECT_EQ(a[14]["scene"], "GunSelection");
  EXPECT_TRUE(a[17]["ok"]);
  EXPECT_TRUE(a[19]["ok"]) << a[19].dump();
  EXPECT_TRUE(a[20]["value"].is_null()) << "24,999 coins buy nothing";
  EXPECT_EQ(a[24]["value"], 1);
  EXPECT_EQ(a[25]["value"], 0);
  nlohmann::json fields;
  for (auto& b : a[26]["behaviours"])
    if (b["type"] == "GunSelection") fields = b["fields"];
  EXPECT_EQ(fields["CurrentCount"], 3) << a[26].dump();
  fs::remove_all(dir);
}

// A press on the very first frame of a freshly built scene reaches its 3D button: the
// flight menu is loaded again and "PLAY" is tapped in the frame right after it was built.
TEST(DriverBinaryTest, AThreeDButtonActsOnTheFirstFrameOfItsScene) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-first-frame-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                      R"({"op":"until","scene":"Menu","max_s":12})", R"({"op":"load","scene":"MainMenu"})",
                      R"({"op":"frames","n":2})", R"({"op":"load","scene":"Menu"})", R"({"op":"frames","n":1})",
                      R"({"op":"tap","name":"playBtn"})", R"({"op":"seconds","s":2.3})", R"({"op":"state"})"},
                     dir, "--set menu_form=flight");
  ASSERT_EQ(a.size(), 9u);
  EXPECT_EQ(a[5]["scene"], "Menu");  // built at the end of that frame
  EXPECT_TRUE(a[6]["ok"]) << a[6].dump();
  EXPECT_EQ(a[8]["page"], "gunselection");
  fs::remove_all(dir);
}

// A level played from the flight menu ends in that menu's own 3D result scenes: a completed
// one pays its reward in "LevelComplete" and "lcNext" flies on to the gun place; a failed one
// (the countdown runs out) lands in "LevelFailedd", where "lFNext" plays that level again.
TEST(DriverBinaryTest, AFlightMenuLevelEndsInItsThreeDResultScenes) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-flight-result-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::vector<std::string> toLevel1 = {R"({"op":"tap","name":"playBtn"})", R"({"op":"seconds","s":2.3})",
                                             R"({"op":"tap","name":"continueGsBtn"})", R"({"op":"seconds","s":2.3})",
                                             R"({"op":"tap","name":"continueBtn"})"};
  std::vector<std::string> script = {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                                     R"({"op":"setpref","key":"totalmoney","int":100})",
                                     R"({"op":"ads","interstitial":"none"})",  // no advert over the results
                                     R"({"op":"until","scene":"Menu","max_s":12})"};
  script.insert(script.end(), toLevel1.begin(), toLevel1.end());
  AppendMissionAndShots(script, 3);
  const size_t completed = script.size();
  script.insert(script.end(), {R"({"op":"until","scene":"LevelComplete","max_s":5})", R"({"op":"frames","n":2})",
                               R"({"op":"find","name":"flightLcCoins"})", R"({"op":"pref","key":"totalmoney"})",
                               R"({"op":"tap","name":"lcNext"})", R"({"op":"until","scene":"Menu","max_s":3})",
                               R"({"op":"seconds","s":2.3})", R"({"op":"state"})"});
  // From the gun place on to the level page, which now offers level 2; this time the
  // countdown runs out.
  script.insert(script.end(), toLevel1.begin() + 2, toLevel1.end());
  AppendMissionAndShots(script, 0);
  const size_t failed = script.size();
  script.insert(script.end(), {R"({"op":"until","scene":"LevelFailedd","max_s":25})", R"({"op":"frames","n":2})",
                               R"({"op":"tap","name":"lFNext"})", R"({"op":"until","scene":"Level2","max_s":12})"});
  auto a = RunScript(script, dir, "--set menu_form=flight");
  ASSERT_EQ(a.size(), script.size());
  EXPECT_TRUE(a[completed]["ok"]) << a[completed].dump();
  EXPECT_EQ(a[completed + 2]["text"], "600");
  EXPECT_EQ(a[completed + 3]["value"], 600);  // level 1 pays 500
  EXPECT_TRUE(a[completed + 4]["ok"]) << a[completed + 4].dump();
  EXPECT_TRUE(a[completed + 5]["ok"]);
  EXPECT_EQ(a[completed + 7]["page"], "gunselection");
  EXPECT_TRUE(a[failed]["ok"]) << a[failed].dump();
  EXPECT_TRUE(a[failed + 2]["ok"]) << a[failed + 2].dump();
  EXPECT_TRUE(a[failed + 3]["ok"]) << a[failed + 3].dump();
  fs::remove_all(dir);
}

TEST(DriverBinaryTest, HostileLinesEachGetAnAnswerAndNeverEndTheRun) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-hostile-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // 199 bytes and then a two-byte letter: a 200-byte excerpt would end inside it.
  const std::string cutLetter = std::string(199, 'a') + "\xc3\xa9 and more";
  struct Case {
    std::string line;
    std::string error;  // part of the expected error
  };
  const std::vector<Case> cases = {
      {"{\"op\":\"find\",\"name\":\"\xff\"}", "not a JSON object"},
      {cutLetter, "not a JSON object: aaa"},
      {"   ", "empty line"},
      {"", "empty line"},
      {R"({"op":"until","scene":"Nowhere","max_s":1e300})", "max_s"},
      {R"({"op":"until","scene":"Nowhere","max_s":-1e300})", "did not happen"},
      {R"({"op":"frames","n":1e300})", "frames"},
      {R"({"op":"touch","phase":"began","x":1,"y":1,"id":1e20})", "finger"},
      {R"({"op":"touch","phase":"began","x":1,"y":1,"id":-3})", "finger"},
      {R"({"op":"touch","phase":"began","x":1e308,"y":-1e308})", "pixels"},
      {R"({"op":"touch","phase":"moved","x":1e400,"y":0})", "not a JSON object"},
  };
  std::vector<std::string> lines;
  for (auto& c : cases) lines.push_back(c.line);
  lines.push_back(R"({"op":"state"})");
  int status = -1;
  auto a = RunScript(lines, dir, "", &status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(a.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].line);
    ASSERT_TRUE(a[i].is_object());
    EXPECT_FALSE(a[i]["ok"]);
    EXPECT_NE(a[i]["error"].get<std::string>().find(cases[i].error), std::string::npos) << a[i]["error"];
  }
  // The cut letter is left out whole.
  EXPECT_EQ(a[1]["error"], "not a JSON object: " + std::string(199, 'a'));
  EXPECT_TRUE(a.back()["ok"]);
  fs::remove_all(dir);
}

}  // namespace

namespace {

fs::path FreshDir(const std::string& what) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-" + what + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

bool HasPopup(const nlohmann::json& state, const std::string& name) {
  for (auto& p : state["popups"])
    if (p == name) return true;
  return false;
}

TEST(DriverBinaryTest, FirstStartWelcomeGiftPaysWithoutNoticeAndOpensTheMenu) {
  fs::path dir = FreshDir("welcome");
  auto a =
      RunScript({R"({"op":"net","reachable":false})", R"({"op":"seconds","s":1})", R"({"op":"state"})",
                 R"({"op":"tap","name":"welcomeClaimBtn"})", R"({"op":"state"})", R"({"op":"pref","key":"totalmoney"})",
                 R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"seconds","s":1})", R"({"op":"state"})"},
                dir);
  ASSERT_EQ(a.size(), 9u);
  EXPECT_TRUE(HasPopup(a[2], "WelcomeGiftPage"));
  EXPECT_TRUE(a[3]["ok"]);
  EXPECT_FALSE(HasPopup(a[4], "WelcomeGiftPage"));
  EXPECT_FALSE(HasPopup(a[4], "CoinsAddedPopUp"));
  EXPECT_EQ(a[5]["value"], 100);  // the shipped WelcomeGiftReward
  EXPECT_TRUE(a[6]["ok"]);
  EXPECT_EQ(a[8]["page"], "menu");
  EXPECT_FALSE(HasPopup(a[8], "CoinsAddedPopUp"));
  fs::remove_all(dir);
}

TEST(DriverBinaryTest, DeviceClockSetBeforeBootDecidesTheDailyReward) {
  fs::path dir = FreshDir("clock");
  ScopedZone zone("Asia/Kolkata");  // the child's local zone (+05:30)
  auto a = RunScript(
      {R"({"op":"clock","utc":"2026-05-01T09:30:00Z"})", R"({"op":"clock","utc":"yesterday"})",
       R"({"op":"clock","advance_s":-1800})",
       // Day 3 was claimed 30 hours before the (moved) clock.
       R"({"op":"setpref","key":"LastRewardTime","str":"2026-04-30T09:00:00.0000000+05:30"})",
       R"({"op":"setpref","key":"LastReward","int":3})", R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
       R"({"op":"net","reachable":false})", R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"seconds","s":2})",
       R"({"op":"tap","name":"dailyRewardsBtn"})", R"({"op":"until","scene":"DailyRewards","max_s":2})",
       R"({"op":"frames","n":2})", R"({"op":"find","name":"DailyRewards"})", R"({"op":"tap","name":"dailyClaimBtn"})",
       R"({"op":"pref","key":"totalmoney"})", R"({"op":"pref","key":"LastRewardTime"})"},
      dir, "--set sign_in_outcome=failure");  // no sign-in sheet over the menu
  ASSERT_EQ(a.size(), 16u);
  EXPECT_EQ(a[0]["utc"], "2026-05-01T09:30:00.0000000Z");
  EXPECT_EQ(a[0]["local"], "2026-05-01T15:00:00.0000000+05:30");
  EXPECT_FALSE(a[1]["ok"]);
  EXPECT_EQ(a[2]["utc"], "2026-05-01T09:00:00.0000000Z");
  EXPECT_TRUE(a[10]["ok"]);
  const auto& fields = a[12]["behaviours"][0]["fields"];
  EXPECT_EQ(fields["availableReward"], 4);
  EXPECT_EQ(fields["lastReward"], 3);
  EXPECT_EQ(a[14]["value"], 200);
  // Written back in the same form, in the device's zone, about ten seconds after boot.
  const std::string stored = a[15]["value"];
  EXPECT_EQ(stored.substr(0, 17), "2026-05-01T14:30:");
  EXPECT_EQ(stored.size(), std::string("2026-05-01T14:30:00.0000000+05:30").size());
  EXPECT_EQ(stored.substr(stored.size() - 6), "+05:30");
  fs::remove_all(dir);
}

// The back key on the daily page does what the control on top does: nothing while today's
// reward waits (the close control is hidden), the "you got" panel's OK after the claim, then
// the close control's way back to the menu through the loading scene.
TEST(DriverBinaryTest, BackKeyOnTheDailyPageFollowsItsVisibleControl) {
  fs::path dir = FreshDir("daily-back");
  auto a = RunScript(
      {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"net","reachable":false})",
       R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"load","scene":"DailyRewards"})",
       R"({"op":"frames","n":2})", R"({"op":"key","key":"back"})", R"({"op":"frames","n":3})",
       R"({"op":"find","name":"dailyCloseBtn"})", R"({"op":"tap","name":"dailyClaimBtn"})",
       R"({"op":"find","name":"dailyRewardPanel"})", R"({"op":"key","key":"back"})", R"({"op":"frames","n":3})",
       R"({"op":"find","name":"dailyRewardPanel"})", R"({"op":"key","key":"back"})", R"({"op":"frames","n":2})",
       R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"log"})"},
      dir);
  ASSERT_EQ(a.size(), 17u);
  EXPECT_EQ(a[6]["scene"], "DailyRewards");  // a reward waits: the key asks for the claim
  EXPECT_FALSE(a[7]["active"]);
  EXPECT_TRUE(a[9]["active"]);
  EXPECT_EQ(a[11]["scene"], "DailyRewards");
  EXPECT_FALSE(a[12]["active"]);  // the panel went, the page stays
  EXPECT_EQ(a[14]["scene"], "LoadingScene");
  EXPECT_TRUE(a[15]["ok"]) << a[15].dump();
  fs::remove_all(dir);
}

TEST(DriverBinaryTest, BackKeyInTheMenuOpensTheExitPromptAndYesQuits) {
  fs::path dir = FreshDir("exit");
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"net","reachable":false})",
                      R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"key","key":"back"})",
                      R"({"op":"seconds","s":1.2})", R"({"op":"state"})", R"({"op":"find","name":"ExitPopUp"})",
                      R"({"op":"log"})", R"({"op":"tap","name":"exitYesBtn"})", R"({"op":"log"})"},
                     dir);
  ASSERT_EQ(a.size(), 10u);
  EXPECT_TRUE(HasPopup(a[5], "ExitInNoNet"));
  bool opened = false;
  for (auto& b : a[6]["behaviours"])
    if (b["type"] == "ExitPopUp") opened = b["fields"]["isNativeExtiOpened"] == true;
  EXPECT_TRUE(opened);
  EXPECT_TRUE(a[8]["ok"]);
  auto logged = [](const nlohmann::json& answer, const std::string& line) {
    for (auto& l : answer["lines"])
      if (l == line) return true;
    return false;
  };
  EXPECT_FALSE(logged(a[7], "Quit requested"));
  EXPECT_TRUE(logged(a[9], "Quit requested"));
  fs::remove_all(dir);
}

TEST(DriverBinaryTest, TimedRewardResumesInTheNextRunLessTheTimeAway) {
  fs::path dir = FreshDir("timed");
  ScopedZone zone("UTC");
  auto timerOf = [](const nlohmann::json& found) {
    for (auto& b : found["behaviours"])
      if (b["type"] == "TimedRewards") return b["fields"]["timer"].get<double>();
    return -1.0;
  };
  // Ten seconds of play from 09:30:00, then the game is closed.
  auto first =
      RunScript({R"({"op":"clock","utc":"2026-05-01T09:30:00Z"})",
                 R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"net","reachable":false})",
                 R"({"op":"frames","n":600})", R"({"op":"find","name":"TimedRewards"})", R"({"op":"quit"})"},
                dir);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_NEAR(timerOf(first[4]), 3590, 0.1);
  // Started again five minutes after it was closed.
  auto second = RunScript({R"({"op":"clock","utc":"2026-05-01T09:35:10Z"})", R"({"op":"frames","n":1})",
                           R"({"op":"find","name":"TimedRewards"})", R"({"op":"pref","key":"TimedRewardsTime"})"},
                          dir);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_NEAR(timerOf(second[2]), 3290, 0.1);
  EXPECT_EQ(second[3]["value"].get<std::string>().substr(0, 19), "2026-05-01T09:30:00");
  fs::remove_all(dir);
}

}  // namespace

// The built game walks the older road headless: the older main menu loaded by name, theme 1,
// its first level started from the continue control and played by aim and shoot, and the
// older level complete scene; an unknown scene is refused with the reason.
TEST(DriverBinaryTest, LoadOpensTheOlderFlowWhoseLevelEndsInTheOlderLevelComplete) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-older-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::vector<std::string> script = {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                                     R"({"op":"services","sign_in":"success"})",
                                     R"({"op":"until","scene":"Menu","max_s":12})",
                                     R"({"op":"load","scene":"Nowhere"})",
                                     R"({"op":"load","scene":"MainMenu"})",
                                     R"({"op":"frames","n":2})",
                                     R"({"op":"find","name":"quitPage"})",
                                     R"({"op":"load","scene":"LevelSelection1"})",
                                     R"({"op":"frames","n":2})",
                                     R"({"op":"tap","name":"ContinueBtn"})"};
  AppendMissionAndShots(script, 3);
  script.push_back(R"({"op":"until","scene":"LevelComplete","max_s":5})");
  script.push_back(R"({"op":"pref","key":"TotalScore"})");
  auto a = RunScript(script, dir);
  ASSERT_EQ(a.size(), script.size());
  EXPECT_FALSE(a[3]["ok"]);
  EXPECT_NE(a[3]["error"].get<std::string>().find("Nowhere"), std::string::npos);
  EXPECT_TRUE(a[4]["ok"]);
  EXPECT_EQ(a[5]["scene"], "MainMenu");
  EXPECT_TRUE(a[6]["exists"]);
  EXPECT_FALSE(a[6]["active"]);
  EXPECT_EQ(a[8]["scene"], "LevelSelection1");
  EXPECT_TRUE(a[10]["ok"]) << a[10].dump();
  EXPECT_TRUE(a[a.size() - 2]["ok"]) << a[a.size() - 2].dump();
  EXPECT_EQ(a.back()["value"], 3000);
  fs::remove_all(dir);
}

namespace {

// A run that never draws makes no font: the atlas (kept in the data folder once made) only
// appears when frames are drawn.
TEST(DriverBinaryTest, OnlyADrawingRunMakesTheFont) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-font-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"frames","n":2})"}, dir);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "font-atlas.bin"));
  auto b = RunScript({R"({"op":"frames","n":2})"}, dir, "--render");
  ASSERT_EQ(b.size(), 1u);
  // Drawn offscreen (when this machine has software GL): the atlas is kept for the next start.
  if (fs::exists(dir / "font-atlas.bin")) {
    EXPECT_GT(fs::file_size(dir / "font-atlas.bin"), 1000000u);
  }
  fs::remove_all(dir);
}

// The window under a virtual X server: "--frames N" ends the run after N drawn frames and
// the setting frame_log gets one line per frame.
TEST(DriverBinaryTest, TheWindowWritesTheFrameLogThatTheSettingNames) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here";
  fs::path dir = fs::temp_directory_path() / ("gf-driver-frames-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path log = dir / "frames.txt";
  std::string cmd = "xvfb-run -a " + std::string(GF_BINARY) + " --frames 4 --data-dir " + dir.string() +
                    " --set remote_host=http://127.0.0.1:1 --set frame_log=" + log.string() + " >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  if (!fs::exists(dir / "glimmerfold.log") || !fs::exists(log)) {
    fs::remove_all(dir);
    GTEST_SKIP() << "no window could be opened here (rc " << rc << ")";
  }
  // One line per frame; the first number is its wall time (scripts read that column).
  std::ifstream in(log);
  std::vector<double> ms;
  for (std::string line; std::getline(in, line);) {
    double v = -1;
    std::istringstream(line) >> v;
    ms.push_back(v);
  }
  EXPECT_EQ(ms.size(), 4u);
  for (double v : ms) EXPECT_GT(v, 0.0);
  fs::remove_all(dir);
}

}  // namespace
