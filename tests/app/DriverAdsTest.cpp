// The simulated ad networks through the built game and its automation driver, as a QA
// script drives them: settings from the command line and the "ads" command, a rewarded
// video watched to its end or skipped, an interstitial closed, the welcome gift claimed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<json> RunScript(const std::vector<std::string>& commands, const fs::path& dataDir,
                            const std::string& args) {
  fs::create_directories(dataDir);
  fs::path script = dataDir / "script.jsonl";
  {
    std::ofstream out(script);
    for (auto& c : commands) out << c << "\n";
  }
  std::string cmd = std::string(GF_BINARY) + " --headless --script " + script.string() + " --data-dir " +
                    dataDir.string() + " " + args + " 2>/dev/null";
  std::vector<json> answers;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return answers;
  char buf[1 << 16];
  while (fgets(buf, sizeof buf, p)) answers.push_back(json::parse(buf, nullptr, false));
  pclose(p);
  return answers;
}

bool Has(const json& list, const std::string& name) {
  for (auto& v : list)
    if (v == name) return true;
  return false;
}

bool AnyLine(const json& lines, const std::string& part) {
  for (auto& l : lines)
    if (l.get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

TEST(DriverAdsTest, RewardedVideosPayWhenWatchedAndInterstitialsClose) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-ads-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a = RunScript(
      {
          R"({"op":"ads"})",  // 0
          R"({"op":"ads","network":"MediationNetwork","interstitial":"none","rewarded":"watch","latency_s":0.5})",
          R"({"op":"ads","network":"PlacementNetwork","interstitial":"ready","rewarded":"none"})",  // 2
          R"({"op":"ads","network":"Elsewhere","rewarded":"watch"})",                               // 3
          R"({"op":"ads","network":"AdUnitNetwork","rewarded":"often"})",                           // 4
          R"({"op":"frames","n":60})",  // 5: below the default 1 s latency, above the 0.5 s set before frame 1
          R"({"op":"ads","show":"rewarded","network":"MediationNetwork","coins":25})",  // 6
          R"({"op":"frames","n":2})",                                                   // 7
          R"({"op":"state"})",                                                          // 8
          R"({"op":"until","log":"------ Give coins as reward","max_s":8})",            // 9
          R"({"op":"frames","n":2})",                                                   // 10
          R"({"op":"pref","key":"totalmoney"})",                                        // 11
          R"({"op":"find","name":"CoinsAddedPopUp"})",                                  // 12
          R"({"op":"state"})",                                                          // 13
          R"({"op":"seconds","s":1})",                                                  // 14
          R"({"op":"ads","show":"rewarded","network":"MediationNetwork","coins":25})",  // 15
          R"({"op":"frames","n":2})",                                                   // 16
          R"({"op":"tap","name":"adSkipBtn"})",                                         // 17
          R"({"op":"frames","n":2})",                                                   // 18
          R"({"op":"pref","key":"totalmoney"})",                                        // 19
          R"({"op":"ads","show":"interstitial","network":"PlacementNetwork"})",         // 20
          R"({"op":"frames","n":2})",                                                   // 21
          R"({"op":"state"})",                                                          // 22
          R"({"op":"until","active":"adCloseBtn","max_s":5})",                          // 23
          R"({"op":"tap","name":"adCloseBtn"})",                                        // 24
          R"({"op":"tap","name":"coinsCloseBtn"})",       // 25: the first video's coins-added notice, over the gift
          R"({"op":"state"})",                            // 26
          R"({"op":"log"})",                              // 27
          R"({"op":"tap","name":"coinsCloseBtn"})",       // 28: the watched video's coins-added notice
          R"({"op":"tap","name":"welcomeClaimBtn"})",     // 29
          R"({"op":"frames","n":2})",                     // 30
          R"({"op":"pref","key":"totalmoney"})",          // 31
          R"({"op":"log"})",                              // 32
          R"({"op":"seconds","s":1})",                    // 33
          R"({"op":"ads","show":"rewarded","coins":7})",  // 34: the rotation's turn
          R"({"op":"frames","n":2})",                     // 35
          R"({"op":"state"})",                            // 36
          R"({"op":"until","log":"------ Give coins as reward","max_s":8})",  // 37
          R"({"op":"frames","n":2})",                                         // 38
          R"({"op":"pref","key":"totalmoney"})",                              // 39
      },
      dir, "--set ad_adunit_rewarded=skip --set ad_adunit_latency_s=0.75");
  ASSERT_EQ(a.size(), 40u);
  // The command line set AdUnitNetwork; the others follow ad_outcome and ad_ready_latency_s.
  EXPECT_EQ(a[0]["networks"]["AdUnitNetwork"],
            json({{"interstitial", "ready"}, {"rewarded", "skip"}, {"latency_s", 0.75}}));
  EXPECT_EQ(a[0]["networks"]["MediationNetwork"]["rewarded"], "watch");
  EXPECT_EQ(a[1]["networks"]["MediationNetwork"]["latency_s"], 0.5);
  EXPECT_FALSE(a[3]["ok"]);
  EXPECT_FALSE(a[4]["ok"]);

  // Watched to its end: the coins are paid once the video closes.
  EXPECT_TRUE(a[6]["ok"]) << a[6].dump();
  EXPECT_TRUE(Has(a[8]["popups"], "TestRewarded")) << a[8].dump();
  EXPECT_TRUE(a[9]["ok"]);
  EXPECT_EQ(a[11]["value"], 25);
  if (a[12]["exists"] == true) {
    EXPECT_TRUE(a[12]["active"]) << "the coins-added notice opens for a watched video";
  }
  EXPECT_FALSE(Has(a[13]["popups"], "TestRewarded"));

  // Skipped: nothing more.
  EXPECT_TRUE(a[17]["ok"]) << a[17].dump();
  EXPECT_EQ(a[19]["value"], 25);

  // An interstitial shows until its close control is tapped.
  EXPECT_TRUE(Has(a[22]["popups"], "TestInterstitial")) << a[22].dump();
  EXPECT_TRUE(a[23]["ok"]);
  EXPECT_TRUE(a[24]["ok"]);
  EXPECT_TRUE(a[25]["ok"]) << a[25].dump();
  EXPECT_FALSE(Has(a[26]["popups"], "TestInterstitial"));
  EXPECT_FALSE(Has(a[26]["popups"], "CoinsAddedPopUp"));
  EXPECT_TRUE(AnyLine(a[27]["lines"], "------ 25 coins added (notice 1)"));
  EXPECT_TRUE(AnyLine(a[27]["lines"], "------ PlacementNetwork interstitial result Finished"));

  // The welcome gift is paid through the same payer, without the notice.
  EXPECT_TRUE(a[29]["ok"]) << a[29].dump();
  EXPECT_EQ(a[31]["value"], 25 + 100);
  EXPECT_FALSE(AnyLine(a[32]["lines"], " coins added (notice "));

  // Without a network named, the scheduler's rotation picks the first one, MediationNetwork.
  EXPECT_TRUE(a[34]["ok"]) << a[34].dump();
  EXPECT_TRUE(Has(a[36]["popups"], "TestRewarded")) << a[36].dump();
  EXPECT_TRUE(a[37]["ok"]);
  EXPECT_EQ(a[39]["value"], 25 + 100 + 7);
  fs::remove_all(dir);
}

}  // namespace
