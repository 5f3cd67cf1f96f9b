/*
 * Checks that a setting takes its value from the built-in defaults, then from a settings file,
 * then from the command line, and that bad entries are logged and skipped. The table behind
 * BuildSettings is static, so the fixture resets it before and after every test. It also collects
 * log lines in a list, which the tests read as proof of what was refused, or that nothing was. The
 * last test covers the paths under the data directory, whose root is shared in the same way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/BuildSettings.h"
#include "platform/base/DataDir.h"
#include "platform/base/Log.h"

namespace {

class BuildSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildSettings::Reset();
    // The callback writes to logLines through this, so TearDown has to remove it before the
    // fixture is destroyed.
    sink = gf::log::AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    gf::log::SetStderr(false);
  }
  void TearDown() override {
    BuildSettings::Reset();
    gf::log::RemoveSink(sink);
    gf::log::SetStderr(true);
  }
  int sink = 0;
  std::vector<std::string> logLines;
};

TEST_F(BuildSettingsTest, DefaultsOfTheTable) {
  // The document addresses come from the host unless a full address is set.
  EXPECT_EQ(BuildSettings::GetString("remote_host"), "https://config.quorvane.example");
  EXPECT_EQ(BuildSettings::GetString("common_xml_url"), "");
  EXPECT_EQ(BuildSettings::GetString("menu_ad_xml_base"), "");
  EXPECT_EQ(BuildSettings::GetString("game_category"), "Action");
  EXPECT_EQ(BuildSettings::GetString("share_host"), "https://lnk.quorvane.example");
  EXPECT_EQ(BuildSettings::GetString("network"), "auto");
  EXPECT_EQ(BuildSettings::GetInt("welcome_gift_reward"), 100);
  EXPECT_EQ(BuildSettings::GetInt("window_width"), 1280);
  EXPECT_EQ(BuildSettings::GetInt("window_height"), 720);
  EXPECT_EQ(BuildSettings::GetInt("target_fps"), 60);
  EXPECT_FLOAT_EQ(BuildSettings::GetFloat("web_timeout_s"), 10.0f);
  EXPECT_FLOAT_EQ(BuildSettings::GetFloat("ad_ready_latency_s"), 1.0f);
  EXPECT_EQ(BuildSettings::GetString("ad_outcome"), "watched");
  EXPECT_FALSE(BuildSettings::GetBool("open_links_externally"));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(BuildSettingsTest, FileThenCommandLineWithBadValuesIgnored) {
  // Line numbers in the messages count comments and blank lines too: the entry with "soon" is the
  // sixth line of this text and the one without '=' the tenth.
  const char* file =
      "# a comment = not a setting\n"
      "\n"
      "  target_fps = 30  \n"
      "window_width=800\n"
      "network = carrier\n"
      "web_timeout_s = soon\n"  // bad: not a number
      "ad_outcome = clicked\n"  // bad: not a choice
      "window_height = 0\n"     // bad: out of range
      "mystery = 1\n"           // unknown
      "just some words\n"       // no '='
      "common_xml_url = http://x.example/a.xml#top\n";
  // False reports that some entry was bad; the good ones still apply, even common_xml_url after
  // the bad lines.
  EXPECT_FALSE(BuildSettings::LoadText(file, "settings.ini"));
  // Both spellings, "--set key=value" and "--set=key=value", are read, and the other arguments
  // pass without an error.
  EXPECT_TRUE(BuildSettings::ApplyCommandLine(
      {"--headless", "--set", "target_fps=120", "--set=open_links_externally=yes", "--script", "-"}));
  EXPECT_FALSE(BuildSettings::Override("window_width=wide"));

  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"target_fps", "120"},    // the command line wins over the file
      {"window_width", "800"},  // the bad command-line value left the file's
      {"network", "carrier"},
      {"web_timeout_s", "10"},  // defaults where the file was bad
      {"ad_outcome", "watched"},
      {"window_height", "720"},
      {"common_xml_url", "http://x.example/a.xml#top"},
      {"open_links_externally", "yes"},
  };
  // GetString gives the text as it was written, so a yes stays "yes" while GetBool reads it as
  // true.
  for (auto& c : cases) EXPECT_EQ(BuildSettings::GetString(c.key), c.value) << c.key;
  EXPECT_EQ(BuildSettings::GetInt("target_fps"), 120);
  EXPECT_TRUE(BuildSettings::GetBool("open_links_externally"));

  ASSERT_EQ(logLines.size(), 6u);  // one line per bad entry
  EXPECT_EQ(logLines[0],
            "settings.ini:6: setting \"web_timeout_s\" expects a number from 0.01 to 3600, got \"soon\"; "
            "the default \"10\" applies");
  EXPECT_NE(logLines[3].find("unknown setting \"mystery\""), std::string::npos);
  EXPECT_NE(logLines[4].find("settings.ini:10: expected \"key = value\""), std::string::npos);
}

TEST_F(BuildSettingsTest, ShippedFileListsEveryDefault) {
  std::ifstream in(DataDir::GameData() + "/settings.ini");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  // Compared as exact text, so a changed default, order or spacing needs the file written again.
  EXPECT_EQ(text.str(), BuildSettings::DefaultsText())
      << "regenerate data/settings.ini from BuildSettings::DefaultsText()";
  EXPECT_TRUE(BuildSettings::LoadText(text.str(), "settings.ini"));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(BuildSettingsTest, DataDirPaths) {
  std::string root = ::testing::TempDir() + "gf-data-test";
  DataDir::Set(root);
  EXPECT_EQ(DataDir::PrefsPath(), root + "/prefs.db");
  EXPECT_EQ(DataDir::LogPath(), root + "/glimmerfold.log");
  EXPECT_EQ(DataDir::ScreenshotsDir(), root + "/screenshots/");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/screenshots"));
  DataDir::Set("");
  std::filesystem::remove_all(root);
}

}  // namespace
