// The built game over one data folder, launched three times with the automation driver:
// game-services sign-in interactive at the first menu visit, silent at later launches (also
// after signing out), and what the web view and services screens show.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Writes the commands one per line, runs the game to its end and parses each output line as one
// answer, so answer i belongs to command i. The folder is created but not emptied, which lets a
// later launch find what an earlier one saved. A line that is not JSON becomes a discarded value
// instead of throwing, so the answer count still holds.
std::vector<json> Launch(const std::vector<std::string>& commands, const fs::path& dataDir) {
  fs::create_directories(dataDir);
  fs::path script = dataDir / "script.jsonl";
  {
    // The inner scope closes the stream, so the whole script is on disk before the game starts.
    std::ofstream out(script);
    for (auto& c : commands) out << c << "\n";
  }
  // Error output is dropped so that only standard output reaches the pipe.
  std::string cmd = std::string(GF_BINARY) + " --headless --script " + script.string() + " --data-dir " +
                    dataDir.string() + " 2>/dev/null";
  std::vector<json> answers;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return answers;
  char buf[1 << 16];
  while (fgets(buf, sizeof buf, p)) answers.push_back(json::parse(buf, nullptr, false));
  pclose(p);
  return answers;
}

// A null value has no elements to walk, so it gives false just like an empty list.
bool Has(const json& list, const std::string& name) {
  for (auto& e : list)
    if (e == name) return true;
  return false;
}

TEST(DriverEngagementBinaryTest, SignInIsInteractiveOnceThenSilentAcrossLaunches) {
  // The process id keeps parallel runs apart. The folder is cleared here and then kept for all
  // three launches, since each depends on the sign-in state the previous one left.
  fs::path dir = fs::temp_directory_path() / ("gf-driver-services-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // First launch: the welcome gift, then the menu asks for a sign-in; the player accepts
  // and opens the leaderboard, which the back key closes.
  auto a = Launch(
      {R"({"op":"until","active":"welcomeClaimBtn","max_s":3})", R"({"op":"seconds","s":1})",
       R"({"op":"tap","name":"welcomeClaimBtn"})", R"({"op":"until","active":"sheetConfirmBtn","max_s":12})",
       R"({"op":"state"})", R"({"op":"tap","name":"sheetConfirmBtn"})", R"({"op":"seconds","s":2})",
       R"({"op":"tap","name":"lb"})", R"({"op":"state"})", R"({"op":"key","key":"back"})", R"({"op":"frames","n":2})",
       R"({"op":"state"})", R"({"op":"services"})", R"({"op":"pref","key":"IsGoogleAuthenticate"})"},
      dir);
  // One answer for each of the 14 commands; the fixed indexes below rely on it, for example a[4]
  // is the state taken while the sheet is up.
  ASSERT_EQ(a.size(), 14u);
  EXPECT_TRUE(a[3]["ok"]) << a[3].dump();
  EXPECT_TRUE(Has(a[4]["popups"], "SignInSheet")) << a[4].dump();
  EXPECT_TRUE(Has(a[8]["popups"], "ServicesScreen")) << a[8].dump();
  EXPECT_FALSE(Has(a[11]["popups"], "ServicesScreen"));
  EXPECT_EQ(a[12]["signed_in"], true);
  EXPECT_EQ(a[12]["interactive_attempts"], 1);
  // The preference comes back as the string "true", not as a JSON boolean.
  EXPECT_EQ(a[13]["value"], "true");
  EXPECT_TRUE(fs::exists(dir / "game_services.txt"));

  // Second launch: a silent sign-in, no sheet; then the player signs out.
  auto b = Launch({R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"seconds","s":1})", R"({"op":"state"})",
                   R"({"op":"services","signed_in":false})"},
                  dir);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_FALSE(Has(b[2]["popups"], "SignInSheet"));
  // The attempt counts start afresh with each launch: the first one ended with one interactive
  // attempt on this same folder.
  EXPECT_EQ(b[3]["interactive_attempts"], 0);
  EXPECT_EQ(b[3]["silent_attempts"], 1);

  // Third launch, signed out: still only a silent attempt, which now fails.
  auto c = Launch({R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"seconds","s":1})", R"({"op":"state"})",
                   R"({"op":"services"})", R"({"op":"services","sign_in":"maybe"})"},
                  dir);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_FALSE(Has(c[2]["popups"], "SignInSheet"));
  EXPECT_EQ(c[3]["interactive_attempts"], 0);
  EXPECT_EQ(c[3]["silent_attempts"], 1);
  EXPECT_EQ(c[3]["signed_in"], false);
  // An unknown sign-in mode is refused, yet still answered, so the count of five holds.
  EXPECT_FALSE(c[4]["ok"]);
  fs::remove_all(dir);
}

TEST(DriverEngagementBinaryTest, MoreGamesShowsTheWebViewAndEveryPluginCallIsLogged) {
  fs::path dir = fs::temp_directory_path() / ("gf-driver-webview-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto a =
      Launch({R"({"op":"setpref","key":"IsGotWelcomeGift","str":"true"})", R"({"op":"services","sign_in":"failure"})",
              R"({"op":"until","scene":"Menu","max_s":10})", R"({"op":"seconds","s":2})", R"({"op":"log"})",
              R"({"op":"tap","name":"mgBtn"})", R"({"op":"state"})", R"({"op":"find","name":"WebViewController"})",
              R"({"op":"tap","name":"webCloseBtn"})", R"({"op":"frames","n":2})",
              R"({"op":"find","name":"WebViewController"})", R"({"op":"log"})"},
             dir);
  ASSERT_EQ(a.size(), 12u);
  EXPECT_TRUE(Has(a[6]["popups"], "WebViewPanel")) << a[6].dump();
  // Looks up one field of the WebViewController behaviour. Without that behaviour it gives null,
  // which equals neither true nor false, so both checks below would fail. The field itself must
  // exist, because the lookup is on a const object.
  auto field = [](const json& found, const char* name) {
    for (auto& b : found["behaviours"])
      if (b["type"] == "WebViewController") return b["fields"][name];
    return json();
  };
  EXPECT_EQ(field(a[7], "showWebView"), true);
  EXPECT_EQ(field(a[10], "showWebView"), false);
  // Reading the log also empties it, so these lines start after the earlier "log" command at a[4]
  // and cover just the opening and closing of the view.
  const json& lines = a[11]["lines"];
  int calls = 0;
  for (auto& l : lines)
    if (l.get<std::string>().rfind("WebViewActivity.", 0) == 0) ++calls;
  // Opening accounts for the single call; the closing line begins with dashes and does not match
  // the prefix.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Has(lines, "WebViewActivity.showMoreGamesView(, com.quorvane.glimmerfold)")) << lines.dump();
  EXPECT_TRUE(Has(lines, "------ apphideWebView"));
  fs::remove_all(dir);
}

}  // namespace
