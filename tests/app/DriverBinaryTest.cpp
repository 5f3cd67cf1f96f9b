// Runs the built game with the automation driver, as a QA script would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/LoopbackHttpServer.h"
#include "platform/base/DataDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the game on the script. The remote documents are looked for on a loopback port where
// nothing listens unless `extraArgs` (more command-line options) points them elsewhere.
std::vector<nlohmann::json> RunScript(const std::vector<std::string>& commands, const fs::path& dataDir,
                                      const std::string& extraArgs = "") {
  fs::create_directories(dataDir);
  fs::path script = dataDir / "script.jsonl";
  {
    std::ofstream out(script);
    for (auto& c : commands) out << c << "\n";
  }
  std::string cmd = std::string(GF_BINARY) + " --headless --script " + script.string() + " --data-dir " +
                    dataDir.string() + " --set remote_host=http://127.0.0.1:1 " + extraArgs + " 2>/dev/null";
  std::vector<nlohmann::json> answers;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return answers;
  char buf[1 << 16];
  while (fgets(buf, sizeof buf, p)) answers.push_back(nlohmann::json::parse(buf, nullptr, false));
  pclose(p);
  return answers;
}

TEST(DriverBinaryTest, AnswersEveryLineAndKeepsGoingAfterBadOnes) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                      R"({"op":"frames","n":5})",
                      R"({"op":"state"})",
                      R"({"op":"find","name":"AdManager"})",
                      "this is not json",
                      R"({"op":"warp"})",
                      R"({"op":"find","name":"noSuchThing"})",
                      R"({"op":"pref","key":"SessionCount"})",
                      R"({"op":"tap","name":"noSuchButton"})"},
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
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                      R"({"op":"until","scene":"Menu","max_s":20})",
                      R"({"op":"find","name":"AdManager"})",
                      R"({"op":"find","name":"XMLReader"})",
                      R"({"op":"log"})"},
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
  for (const char* name : {"RatingPopInLevels", "SharingPopInLevels", "RotationAdsList", "RotationVideoAdsList",
                           "AdInPages"})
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

}  // namespace
