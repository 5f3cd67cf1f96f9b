#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformClasses.h"
#include "platform/services/Screen.h"

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    // The sink writes into this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Each line arrives as a view and is copied into a string to keep it.
    sink = gf::log::AddSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    gf::log::SetStderr(false);
  }
  void TearDown() override {
    Application::Reset();
    // A test may install a clock that refers to one of its local variables, which is gone by now,
    // so the clock must not stay installed.
    Application::SetNoticeClock(nullptr);
    PlatformClasses::Clear();
    BuildSettings::Reset();
    Application::isHeadless = false;
    gf::log::RemoveSink(sink);
    gf::log::SetStderr(true);
  }
  int sink = 0;
  std::vector<std::string> logLines;
};

TEST_F(ApplicationTest, LinksAreRecordedLoggedAndNoticed) {
  double now = 12.5;
  Application::SetNoticeClock([&] { return now; });
  Application::OpenURL("market://details?id=" + Application::identifier);
  now = 14;
  Application::OpenURL("https://social.example/quorvane");

  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=com.quorvane.glimmerfold",
                                                                 "https://social.example/quorvane"}));
  EXPECT_EQ(logLines, (std::vector<std::string>{"Open link: market://details?id=com.quorvane.glimmerfold",
                                                "Open link: https://social.example/quorvane"}));
  ASSERT_EQ(Application::notices().size(), 2u);
  EXPECT_EQ(Application::notices()[1].text, "Open link: https://social.example/quorvane");
  EXPECT_EQ(Application::notices()[0].time, 12.5);
  EXPECT_EQ(Application::notices()[1].time, 14);

  // With the two links this makes 42 notices, of which 32 are kept; the newest, n39, has to be
  // among them.
  for (int i = 0; i < 40; ++i) Application::PostNotice("n" + std::to_string(i));
  EXPECT_EQ(Application::notices().size(), 32u);
  EXPECT_EQ(Application::notices().back().text, "n39");
}

TEST_F(ApplicationTest, WebLinksGoToTheOpenerAsOneArgumentWhenAllowed) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(::testing::TempDir()) / "gf-opener-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The braces close the stream, so the script is completely written before anything runs it. It
    // ends each argument with a bar, which makes argument boundaries visible in the calls file.
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$@\" >> '" << (dir / "calls").string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // The test directory goes first so that this xdg-open is found before an installed one. The old
  // value is restored before the checks.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  // A shell would split this text at the semicolon and run touch, creating the pwned file.
  // Arriving whole as one argument, it creates nothing.
  const std::string tricky = "https://x.example/?a=1;touch$IFS" + (dir / "pwned").string() + "&b='2'";
  Application::OpenURL(tricky);  // not allowed yet: recorded only
  BuildSettings::Override("open_links_externally=true");
  Application::isHeadless = true;
  Application::OpenURL(tricky);  // no window: recorded only
  Application::isHeadless = false;
  Application::OpenURL("market://search?q=pub:Quorvane Entertainment");  // not a web link
  Application::OpenURL("https://has a space.example/");                  // refused
  Application::OpenURL(tricky);

  std::string calls;
  // The opener runs as a separate process, so the test polls for its output for up to 200 × 10 ms,
  // about two seconds, and stops at the first text.
  for (int i = 0; i < 200 && calls.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "calls");
    std::stringstream text;
    text << in.rdbuf();
    calls = text.str();
  }
  setenv("PATH", oldPath.c_str(), 1);
  // One address and one bar mean a single call with a single argument, although all five links
  // were recorded.
  EXPECT_EQ(calls, tricky + "|");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_EQ(Application::openedUrls().size(), 5u);
  fs::remove_all(dir);
}

TEST_F(ApplicationTest, QuitAndScreenState) {
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(logLines.size(), 1u);

  EXPECT_EQ(Application::targetFrameRate, -1);
  // The change list is static too, so earlier entries are dropped before the two assignments are
  // compared.
  Screen::fullScreen.changes.clear();
  Screen::fullScreen = false;
  Screen::fullScreen = true;
  EXPECT_TRUE(Screen::fullScreen);
  EXPECT_EQ(Screen::fullScreen.changes, (std::vector<bool>{false, true}));
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  EXPECT_EQ(Screen::sleepTimeout, -1);
}

TEST_F(ApplicationTest, StaticCallsToPlatformClasses) {
  std::vector<std::string> seen;
  PlatformClasses::Register("com.quorvane.webview.WebViewPlugin", "ShowExitPopup",
                            [&](const std::vector<std::string>& args) {
                              seen = args;
                              return std::string("shown");
                            });
  EXPECT_EQ(PlatformClasses::CallStatic("com.quorvane.webview.WebViewPlugin", "ShowExitPopup", {"url", "Bridge"}),
            "shown");
  EXPECT_EQ(seen, (std::vector<std::string>{"url", "Bridge"}));

  // A missing method and a missing class both return an empty string and log one line each, while
  // the successful call above logs nothing; index 1 is therefore the class.
  EXPECT_EQ(PlatformClasses::CallStatic("com.quorvane.webview.WebViewPlugin", "Hide"), "");
  EXPECT_EQ(PlatformClasses::CallStatic("NoSuchClass", "ShowExitPopup"), "");
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_NE(logLines[1].find("NoSuchClass.ShowExitPopup"), std::string::npos);
}

}  // namespace
