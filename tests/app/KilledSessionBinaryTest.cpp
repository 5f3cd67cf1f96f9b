// The built game killed (SIGKILL) at a random moment of a session that buys a gun: the next
// start finds the store whole and the purchase either made in full or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using gamebinary::RunScript;
using nlohmann::json;

TEST(KilledSessionBinaryTest, AKillAnywhereKeepsAPurchaseWholeOrUndone) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // The whole session takes a quarter to half a second headless; kills fall all over it.
  std::uniform_int_distribution<int> killAfterMs(20, 600);
  const std::vector<std::string> session = {R"({"op":"services","sign_in":"failure"})",
                                            R"({"op":"until","scene":"Menu"})",
                                            R"({"op":"seconds","s":2})",
                                            R"({"op":"tap","name":"playBtn"})",
                                            R"({"op":"seconds","s":1})",
                                            R"({"op":"tap","name":"gunNextBtn"})",
                                            R"({"op":"tap","name":"gunContinueBtn"})",
                                            R"({"op":"seconds","s":1})",
                                            R"({"op":"quit"})"};
  int bought = 0;
  for (int round = 0; round < 10; ++round) {
    fs::path dir = gamebinary::FreshDir("killed-" + std::to_string(round));
    RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
               R"({"op":"setpref","key":"totalmoney","int":100000})", R"({"op":"quit"})"},
              dir);
    const int ms = killAfterMs(random);
    SCOPED_TRACE("killed after " + std::to_string(ms) + " ms");
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "exec timeout -s KILL %.3f ", ms / 1000.0);
    RunScript(session, dir, "", nullptr, prefix);

    auto after = RunScript({R"({"op":"pref","key":"totalmoney"})", R"({"op":"pref","key":"gununlocked1"})"}, dir);
    ASSERT_EQ(after.size(), 2u);
    const bool owned = after[1]["value"] == "true";
    bought += owned;
    EXPECT_EQ(after[0]["value"], owned ? 99000 : 100000) << "coins and the gun disagree";
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".broken-"), std::string::npos) << "the store was damaged";
    fs::remove_all(dir);
  }
  std::printf("killed sessions: %d of 10 had bought the gun\n", bought);
}

}  // namespace
