/*
 * Stands in for an Android activity by registering named text methods with PlatformClasses and
 * turning them into overlay panels, notices and share sheets. Install must run first, as it resets
 * the shared state and registers the methods. Each call passes through the wrapper in Method,
 * which records and logs it before running its body. What the player does on a web view goes back
 * to the game as messages to the bridge object, and the set of hidden ids decides whether a
 * closing view still sends one.
 */
#include "platform/sdk/WebViewPlugin.h"

#include <set>

#include "platform/base/Log.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformClasses.h"

namespace {

struct PluginState {
  std::string exitUrl, moreGamesUrl;
  std::vector<std::string> calls;
  // ShowView takes this value and then raises it, so when it stands at 4 the latest view is 3;
  // hideWebView relies on that.
  int nextView = 1;
  std::set<int> hidden;  // views closed by "hideWebView": their closing answers nothing
};

PluginState& S() {
  static PluginState s;
  return s;
}

// A missing argument reads as empty text, so a call with too few arguments still runs.
std::string Arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? args[i] : ""; }

void Answer(const char* method, const std::string& argument) {
  PlatformClasses::SendMessageToObject(WebViewPlugin::bridgeObject, method, argument);
}

// One web view on the panel. The exit page has the quit / stay / game-link controls.
void ShowView(const std::string& title, const std::string& url, const std::string& package, bool exitPage) {
  // Without an engine there is no overlay to show, so the call is logged but opens nothing and
  // sends no answer.
  if (!Engine::Exists()) return;
  const int id = S().nextView++;
  SdkOverlay::Request rq;
  rq.kind = SdkOverlay::Kind::WebViewPanel;
  rq.title = title;
  rq.text = url + (exitPage ? "\n\nLeaving already? Try one of our other games before you go."
                            : "\n\nMore games from the makers of this one.");
  rq.choices = {{"webGameLinkBtn", "Get the game"}};
  if (exitPage) rq.choices.insert(rq.choices.end(), {{"webQuitBtn", "Quit"}, {"webStayBtn", "Stay"}});
  rq.onChoice = [id, package](const std::string& choice) {
    // Marking the id first keeps the closing callback below from sending a second apphideWebView
    // after the one sent here, or any at all after ExitApp.
    S().hidden.insert(id);  // a choice answers for itself below
    if (choice == "webQuitBtn") {
      Answer("ExitApp", "");
      return;
    }
    if (choice == "webGameLinkBtn") Answer("OpenLink", package);
    Answer("apphideWebView", "");
  };
  SdkOverlay::Get().Show(std::move(rq), [id](SdkOverlay::Result) {
    // erase returns 1 when the id was marked, so the mark is used up and the closing stays silent;
    // 0 means the player closed the view without a choice, which still has to be answered.
    if (S().hidden.erase(id)) return;
    Answer("apphideWebView", "");
  });
}

void Method(const std::string& name, PlatformClasses::Method body) {
  PlatformClasses::Register(WebViewPlugin::kClass, name, [name, body](const std::vector<std::string>& args) {
    std::string line = name + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    line += ")";
    // Recorded before the body runs, so a call counts even when its body does nothing. Arguments
    // "a" and "b" to showExitView give "showExitView(a, b)".
    S().calls.push_back(line);
    Log("WebViewActivity." + line);
    return body(args);
  });
}

}  // namespace

void WebViewPlugin::Install() {
  S() = PluginState{};
  PlatformClasses::Clear(kClass);
  Method("SetToastObj", [](const auto&) { return std::string(); });
  Method("LoadDummyExitView", [](const auto& a) {
    S().exitUrl = Arg(a, 0);
    return std::string();
  });
  Method("LoadDummyMoreGamesView", [](const auto& a) {
    S().moreGamesUrl = Arg(a, 0);
    return std::string();
  });
  Method("ShowToastMessage", [](const auto& a) {
    Application::PostNotice(Arg(a, 0));
    return std::string();
  });
  Method("showMoreGamesView", [](const auto& a) {
    ShowView("More Games", Arg(a, 0), Arg(a, 1), false);
    return std::string();
  });
  Method("showExitView", [](const auto& a) {
    ShowView("Exit", Arg(a, 0), Arg(a, 1), true);
    return std::string();
  });
  Method("hideWebView", [](const auto&) {
    SdkOverlay* overlay = SdkOverlay::Find();
    // A share sheet or any other kind of overlay is left open.
    if (overlay && overlay->IsShowing() && overlay->current()->kind == SdkOverlay::Kind::WebViewPanel) {
      // The view on screen is ours (only the plugin shows web pages): close it quietly.
      S().hidden.insert(S().nextView - 1);
      // The id has to be marked before this call, because the view's closing callback looks it up
      // to decide whether to answer.
      overlay->Dismiss();
    }
    return std::string();
  });
  Method("FBShare", [](const auto& a) {
    if (!Engine::Exists()) return std::string();
    SdkOverlay::Request rq;
    rq.kind = SdkOverlay::Kind::ShareSheet;
    rq.title = "Share on Facebook";
    rq.text = Arg(a, 0);
    SdkOverlay::Get().Show(std::move(rq), [](SdkOverlay::Result r) {
      Log(std::string("------ Share sheet ") + (r == SdkOverlay::Result::Confirmed ? "shared" : "cancelled"));
    });
    return std::string();
  });
  Method("shareIt", [](const auto& a) {
    if (!Engine::Exists()) return std::string();
    SdkOverlay::Request rq;
    rq.kind = SdkOverlay::Kind::ShareSheet;
    rq.title = "Share with friends";
    rq.text = "market://details?id=" + Application::identifier + " (share kind " + Arg(a, 0) + ")";
    SdkOverlay::Get().Show(std::move(rq), [](SdkOverlay::Result) {});
    return std::string();
  });
}

const std::string& WebViewPlugin::preloadedExitUrl() { return S().exitUrl; }
const std::string& WebViewPlugin::preloadedMoreGamesUrl() { return S().moreGamesUrl; }
const std::vector<std::string>& WebViewPlugin::calls() { return S().calls; }
