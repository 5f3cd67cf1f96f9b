// The built game started with the command lines players and QA use: settings given with
// --set, a level given with --level, --help.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct GameRun {
  int rc = -1;
  std::vector<json> answers;  // one per script line
  std::string out, err;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for each test, removed at the end.
class CommandLineTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("gf-cmdline-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  CommandLineTest() {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~CommandLineTest() override { fs::remove_all(dir); }

  // Starts the game with `args` (and the driver script, when there are commands).
  GameRun Start(const std::string& args, const std::vector<std::string>& commands = {}) {
    std::string cmd = std::string(GF_BINARY) + " --data-dir " + (dir / "data").string() + " " + args;
    if (!commands.empty()) {
      std::ofstream script(dir / "script.jsonl");
      for (auto& c : commands) script << c << "\n";
      cmd += " --script " + (dir / "script.jsonl").string();
    }
    cmd += " 2>" + (dir / "stderr.txt").string();
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[1 << 16];
    while (fgets(buf, sizeof buf, p)) {
      r.out += buf;
      if (!commands.empty()) r.answers.push_back(json::parse(buf, nullptr, false));
    }
    int status = pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = ReadAll(dir / "stderr.txt");
    return r;
  }
};

// The level controller's field, as the driver's find reports it.
json GameManagerField(const json& found, const std::string& field) {
  for (auto& b : found["behaviours"])
    if (b["type"] == "GameManager") return b["fields"][field];
  return nullptr;
}

TEST_F(CommandLineTest, SettingsAndTheLevelOfTheCommandLineReachTheGame) {
  // A level folder of our own, whose level 1 is unlike the shipped one.
  fs::create_directories(dir / "levels");
  std::ofstream(dir / "levels" / "Level1.txt") << "levelno 1\nTgcount 7\nbtscount 9\ntime 3000\nbullets 9\n"
                                                  "camera 0 1.6 0 yaw=0\nobject BottleBlue 0 1 10\n";
  GameRun r = Start("--headless --level 1 --set welcome_gift_reward=250 --set levels_dir=" + (dir / "levels").string(),
                    {R"({"op":"frames","n":30})", R"({"op":"find","name":"WelcomeGiftDesc"})",
                     R"({"op":"tap","name":"welcomeClaimBtn"})", R"({"op":"until","scene":"Level1","max_s":30})",
                     R"({"op":"frames","n":5})", R"({"op":"find","name":"GameManager"})",
                     R"({"op":"pref","key":"totalmoney"})", R"({"op":"log"})"});
  ASSERT_EQ(r.answers.size(), 8u) << r.err;
  EXPECT_NE(r.answers[1]["text"].get<std::string>().find("250 coins"), std::string::npos) << r.answers[1];
  EXPECT_TRUE(r.answers[3]["ok"]) << "--level 1 did not start the level after boot";
  EXPECT_EQ(GameManagerField(r.answers[5], "Tgcount"), 7) << "the level came from elsewhere than levels_dir";
  EXPECT_EQ(r.answers[6]["value"], 250);
  // A player who never opened the gun page holds the first gun: nothing to warn about.
  bool started = false;
  for (auto& line : r.answers[7]["lines"]) {
    const std::string text = line.get<std::string>();
    started |= text.find("--level 1: starting Level1 after boot") != std::string::npos;
    EXPECT_EQ(text.find("SelectedGunNumber"), std::string::npos) << text;
  }
  EXPECT_TRUE(started);
  EXPECT_EQ(r.rc, 0);
}

TEST_F(CommandLineTest, ALevelTheGameDoesNotHaveLeavesThePlayerInTheMenu) {
  GameRun r = Start("--headless --level 51",
                    {R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                     R"({"op":"until","scene":"Menu","max_s":20})", R"({"op":"seconds","s":7})", R"({"op":"log"})"});
  ASSERT_EQ(r.answers.size(), 4u) << r.err;
  EXPECT_EQ(r.answers[2]["scene"], "Menu");
  EXPECT_NE(r.answers[3]["lines"].dump().find("--level 51: the game has levels 1 to 50; staying in the menu"),
            std::string::npos);
}

TEST_F(CommandLineTest, ABadSettingStopsTheStartNamingTheKeyAndWhatItExpects) {
  struct Case {
    const char* set;
    const char* says;
  };
  const Case cases[] = {
      {"no_such_setting=1", "unknown setting \"no_such_setting\""},
      {"welcome_gift_reward=lots", "setting \"welcome_gift_reward\" expects an integer from 0 to 1000000000"},
      {"web_timeout_s=soon", "setting \"web_timeout_s\" expects a number"},
      {"show_fps=maybe", "setting \"show_fps\" expects true or false"},
      {"network=wifi", "setting \"network\" expects one of auto none carrier lan"},
      {"target_fps", "--set expects KEY=VALUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    GameRun r = Start(std::string("--headless --frames 1 --set ") + c.set);
    EXPECT_EQ(r.rc, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("headless run ended"), std::string::npos) << "the game started anyway";
  }
}

TEST_F(CommandLineTest, HelpListsTheControls) {
  GameRun r = Start("--help");
  EXPECT_EQ(r.rc, 0);
  for (const char* control : {"--level N", "aim", "fire", "Esc", "pause", "F11", "quit"})
    EXPECT_NE(r.out.find(control), std::string::npos) << control;
}

// Seconds the bot reports for a completed level, or -1.
double BotSeconds(const std::string& out) {
  std::smatch m;
  if (!std::regex_search(out, m, std::regex("completed level [0-9]+ in ([0-9.]+) s with ([0-9]+) shots"))) return -1;
  return std::stod(m[1]);
}

TEST_F(CommandLineTest, ThePacedBotWaitsBeforeEverySpotAndShot) {
  // Three bottles on a table with 20 s on the clock.
  fs::create_directories(dir / "levels");
  std::ofstream(dir / "levels" / "Level1.txt")
      << "levelno 1\nTgcount 3\nbtscount 4\ntime 1200\nbullets 5\n"
         "object BottleBlue -1 1 9\nobject BottleBlue 0 1 9\nobject BottleBlue 1 1 9\n";
  const std::string level = " --headless --bot --level 1 --set levels_dir=" + (dir / "levels").string();
  GameRun quick = Start(level);
  GameRun paced = Start(level + " --pace 2.5");
  GameRun tooSlow = Start(level + " --pace 8");
  EXPECT_EQ(quick.rc, 0) << quick.out;
  EXPECT_EQ(paced.rc, 0) << paced.out;
  EXPECT_LT(BotSeconds(quick.out), 3) << quick.out;
  // Three shots each 2.5 s after the one before, the first 2.5 s after the panel closed.
  EXPECT_GE(BotSeconds(paced.out), 7.5) << paced.out;
  EXPECT_LT(BotSeconds(paced.out), 9.5) << paced.out;
  EXPECT_EQ(tooSlow.rc, 1);
  EXPECT_EQ(tooSlow.out, "failed level 1: the time ran out with 1 targets left\n");

  struct Case {
    const char* args;
    const char* says;
  };
  for (Case c :
       {Case{"--bot --pace soon", "--pace expects seconds above 0 and at most 30, got 'soon'"},
        Case{"--bot --pace 0", "--pace expects seconds above 0 and at most 30, got '0'"},
        Case{"--pace 2", "--pace goes with --bot"}, Case{"--headless --seed 4", "--seed goes with --bot"},
        Case{"--bot --levels 1-3", "--levels goes with --difficulty-table"},
        Case{"--difficulty-table --levels 5-2", "--levels expects FIRST-LAST with 1 <= FIRST <= LAST, got '5-2'"}}) {
    GameRun bad = Start(c.args);
    EXPECT_NE(bad.rc, 0) << c.args;
    EXPECT_NE((bad.out + bad.err).find(c.says), std::string::npos) << c.args << ": " << bad.out << bad.err;
  }
}

TEST_F(CommandLineTest, TheDifficultyTableMeasuresTheShippedLevels) {
  GameRun r = Start("--difficulty-table --levels 1-2");
  EXPECT_EQ(r.rc, 0) << r.err.substr(0, 2000);
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 4u) << r.out;
  EXPECT_EQ(rows[0], "| level | slowest pace (s) | spare bullets | spare seconds | one rung slower fails by |");
  // A new player at about 3 s a shot gets through the first two levels, and the countdown is
  // what stops a slower one.
  for (int level : {1, 2}) {
    std::smatch m;
    const std::string& row = rows[size_t(level) + 1];
    ASSERT_TRUE(
        std::regex_match(row, m, std::regex("\\| ([0-9]+) \\| ([0-9.]+) \\| ([0-9]+) \\| ([0-9]+) \\| (time) \\|")))
        << row;
    EXPECT_EQ(std::stoi(m[1]), level);
    EXPECT_GE(std::stod(m[2]), 3.0) << row;
    EXPECT_GE(std::stoi(m[3]), 3) << row << ": the first levels leave bullets to spare";
    // The table kept beside the levels says the same.
    EXPECT_NE(ReadAll(fs::path(GF_SOURCE_DIR) / "data" / "levels" / "README.md").find("\n" + row + "\n"),
              std::string::npos)
        << row << " is not in data/levels/README.md: regenerate it";
  }
  // The bot completed levels, yet the player's saved progress knows nothing of it.
  GameRun after = Start("--headless --frames 1", {R"({"op":"pref","key":"unlockedLevels"})"});
  ASSERT_EQ(after.answers.size(), 1u) << after.err;
  EXPECT_TRUE(after.answers[0]["value"].is_null()) << after.answers[0];
}

}  // namespace
