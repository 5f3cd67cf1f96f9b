// Saved progress edited by other software, through the built game: counts out of range
// are put back into range with a log line, texts that are integers count as integers, and
// coins never wrap past the 32-bit limit.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameBinary.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

namespace fs = std::filesystem;
using gamebinary::RunScript;
using nlohmann::json;

std::string SetInt(const std::string& key, long long v) {
  return json{{"op", "setpref"}, {"key", key}, {"int", v}}.dump();
}
std::string Pref(const std::string& key) { return json{{"op", "pref"}, {"key", key}}.dump(); }

// The game's log file of the last run in the folder (the start is logged before a script runs).
std::string LogFile(const fs::path& dir) {
  std::ifstream in(dir / "glimmerfold.log");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool LogHas(const json& logAnswer, const std::string& text) {
  for (auto& l : logAnswer["lines"])
    if (l.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST(StoredValuesBinaryTest, CountsOutOfRangeArePutBackAtStartAndThePagesShowThem) {
  struct Case {
    const char* key;
    long long stored;
    int after;                 // the stored value once the game has started
    std::string levelCounter;  // the level page's counter, or "" when not looked at
  };
  // Completing the last level stores one more than there are levels: all are open.
  const int allOpen = int(LevelSelectionCs::DefaultLevelNames().size()) + 1;
  const std::string allOpenCounter = std::to_string(allOpen) + "/100";
  const std::vector<Case> cases = {
      {"unlockedLevels", 100000000, allOpen, allOpenCounter},
      {"unlockedLevels", INT_MAX, allOpen, allOpenCounter},
      {"unlockedLevels", -5, 1, "1/100"},
      {"SelectedGunNumber", INT_MIN, 1, "1/100"},
      {"totalmoney", -2147483196, 0, ""},
      {"totalScore", -1, 0, ""},
      // Each start adds one, so it stops one short of the limit.
      {"SessionCount", INT_MAX, INT_MAX, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    fs::path dir = gamebinary::FreshDir("stored-values");
    RunScript(
        {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", SetInt(c.key, c.stored), R"({"op":"quit"})"},
        dir);
    // The sign-in sheet of game services would cover the menu.
    std::vector<std::string> script = {R"({"op":"until","scene":"Menu"})", R"({"op":"state"})", Pref(c.key),
                                       R"({"op":"services","sign_in":"failure"})"};
    if (!c.levelCounter.empty())
      for (const char* s :
           {R"({"op":"seconds","s":2})", R"({"op":"tap","name":"playBtn"})", R"({"op":"seconds","s":1})",
            R"({"op":"tap","name":"gunContinueBtn"})", R"({"op":"seconds","s":1})",
            R"({"op":"find","name":"levelsRemaing"})", R"({"op":"state"})"})
        script.push_back(s);
    int status = -1;
    auto a = RunScript(script, dir, "", &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(a.size(), script.size());
    EXPECT_TRUE(a[0]["ok"]);
    EXPECT_NE(LogFile(dir).find(std::string("Saved \"") + c.key + "\" was " + std::to_string(c.stored)),
              std::string::npos);
    EXPECT_EQ(a[2]["value"], c.after);
    if (!c.levelCounter.empty()) {
      EXPECT_EQ(a[9]["text"], c.levelCounter);
      EXPECT_EQ(a[10]["page"], "levelselection");
    }
    fs::remove_all(dir);
  }
}

TEST(StoredValuesBinaryTest, TheWelcomeGiftAddsToCoinsStoredAsTextAndStopsAtTheLimit) {
  struct Case {
    std::string stored;  // the setpref command's value part
    json after;
    const char* logged;  // part of the log line about the stored value, or ""
  };
  const std::vector<Case> cases = {
      {R"("str":"5000")", 5100, "holds the text \"5000\", not an integer; read as 5000"},
      {R"("str":"lots")", 100, "held the text \"lots\"; replaced by the integer 100"},
      {R"("int":2147483600)", INT_MAX, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored);
    fs::path dir = gamebinary::FreshDir("gift-coins");
    auto a = RunScript({R"({"op":"setpref","key":"totalmoney",)" + c.stored + "}", R"({"op":"frames","n":120})",
                        R"({"op":"tap","name":"welcomeClaimBtn"})", R"({"op":"frames","n":10})", Pref("totalmoney"),
                        R"({"op":"log"})"},
                       dir);
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(a[2]["ok"]) << a[2];
    EXPECT_EQ(a[4]["value"], c.after);
    if (*c.logged) {
      EXPECT_TRUE(LogHas(a[5], c.logged)) << a[5];
    }
    fs::remove_all(dir);
  }
}

}  // namespace
