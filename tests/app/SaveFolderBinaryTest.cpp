// Saved progress under faults of the save folder, through the built game: a folder that
// cannot be written, a full disk, and two copies of the game on one folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameBinary.h"

namespace {

namespace fs = std::filesystem;
using gamebinary::RunScript;
using nlohmann::json;

const std::string kNotSaving = "Progress cannot be saved right now";

// A player who has claimed the welcome gift and holds 1,234 coins.
void SaveProgress(const fs::path& dir) {
  auto a = RunScript({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})",
                      R"({"op":"setpref","key":"totalmoney","int":1234})", R"({"op":"quit"})"},
                     dir);
  ASSERT_EQ(a.size(), 3u);
}

bool Mentions(const json& notices, const std::string& text) {
  for (auto& n : notices)
    if (n.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

// Makes every file in the folder and the folder itself read-only for the game's user.
void WriteProtect(const fs::path& dir, bool on) {
  auto mode = on ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                 : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  for (auto& e : fs::directory_iterator(dir)) fs::permissions(e.path(), mode);
  fs::permissions(dir, mode | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
}

TEST(SaveFolderBinaryTest, AFolderThatCannotBeWrittenStillLoadsTheProgressAndTellsThePlayer) {
  struct Case {
    const char* name;
    bool writeProtect;
    std::string prefix;  // how the game is started
  };
  // Root writes anywhere, so the read-only folder is met as another user.
  const std::string asPlayer = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::vector<Case> cases = {
      {"read-only folder", true, asPlayer},
      // Files may not grow past 8 blocks: the store's side files cannot be made, as on a full disk.
      {"full disk", false, "trap '' XFSZ; ulimit -f 8; "},
  };
  if (!asPlayer.empty() && std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no setpriv";
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = gamebinary::FreshDir("save-folder");
    SaveProgress(dir);
    if (c.writeProtect) WriteProtect(dir, true);
    int status = -1;
    auto a = RunScript({R"({"op":"pref","key":"totalmoney"})", R"({"op":"frames","n":120})", R"({"op":"state"})",
                        R"({"op":"notices"})", R"({"op":"setpref","key":"totalmoney","int":99})",
                        R"({"op":"pref","key":"totalmoney"})", R"({"op":"quit"})"},
                       dir, "", &status, c.prefix);
    if (c.writeProtect) WriteProtect(dir, false);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0]["value"], 1234) << "the saved progress was not loaded";
    EXPECT_EQ(a[2]["popups"], json::array()) << "the welcome gift was offered again";
    EXPECT_TRUE(Mentions(a[3]["notices"], kNotSaving)) << a[3];
    EXPECT_EQ(a[5]["value"], 99) << "the game plays on with its changes in memory";
    // Nothing was written: the file keeps the progress it had.
    auto after = RunScript({R"({"op":"pref","key":"totalmoney"})", R"({"op":"notices"})"}, dir);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]["value"], 1234);
    EXPECT_EQ(after[1]["notices"], json::array());
    fs::remove_all(dir);
  }
}

TEST(SaveFolderBinaryTest, ASecondCopyOnTheSameFolderSavesNothingAndSaysSo) {
  fs::path dir = gamebinary::FreshDir("two-copies");
  SaveProgress(dir);
  // The first copy runs until it is told to quit.
  fs::path firstOut = dir.string() + ".first";
  std::string cmd = std::string(GF_BINARY) + " --headless --script - --data-dir " + dir.string() +
                    " --set remote_host=http://127.0.0.1:1 >" + firstOut.string() + " 2>/dev/null";
  FILE* first = popen(cmd.c_str(), "w");
  ASSERT_NE(first, nullptr);
  std::fputs("{\"op\":\"setpref\",\"key\":\"totalmoney\",\"int\":1734}\n", first);
  std::fflush(first);
  // Its answer says it holds the store.
  auto answered = [&] {
    std::error_code ec;
    return fs::file_size(firstOut, ec) > 0 && !ec;
  };
  for (int i = 0; i < 600 && !answered(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(answered());

  auto second = RunScript({R"({"op":"pref","key":"totalmoney"})", R"({"op":"frames","n":1})", R"({"op":"notices"})",
                           R"({"op":"setpref","key":"totalmoney","int":9999})", R"({"op":"quit"})"},
                          dir);
  std::fputs("{\"op\":\"quit\"}\n", first);
  EXPECT_EQ(pclose(first), 0);
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[0]["value"], 1734) << "the second copy reads what the first saved";
  EXPECT_TRUE(Mentions(second[2]["notices"], "Another copy of the game")) << second[2];
  // The second copy's change, made on a picture of the progress the first copy may still
  // change, overwrote nothing.
  auto after = RunScript({R"({"op":"pref","key":"totalmoney"})"}, dir);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]["value"], 1734);
  fs::remove(firstOut);
  fs::remove_all(dir);
}

}  // namespace
