#pragma once
// The maker's Android web-view activity, simulated: the static methods of the class
// "com.brellix.webviewhandler.WebViewActivity", reached through PlatformClasses with text
// arguments, as the game calls them on a phone. Every call is one log line with the method
// name and its arguments as given.
//
// Views: "showMoreGamesView" and "showExitView" show the web view panel (SdkOverlay) with the
// page address; the exit page carries its own controls: quit ("webQuitBtn", answers ExitApp),
// stay ("webStayBtn", answers apphideWebView) and a game link ("webGameLinkBtn", answers
// OpenLink with the package identifier, then apphideWebView as the view closes). Closing a
// view (its close control or the back key) answers apphideWebView; "hideWebView" closes it
// without an answer. Answers go to the object `bridgeObject` by method name, delivered at the
// start of the next frame. Toasts ("ShowToastMessage") become the application's notices;
// "FBShare" and "shareIt" show the share sheet.
#include <string>
#include <vector>

class WebViewPlugin {
 public:
  static inline const std::string kClass = "com.brellix.webviewhandler.WebViewActivity";
  // The scene object the plugin answers (its name is set in the scene).
  static inline std::string bridgeObject = "WebViewController";

  // Registers the methods (again) and forgets the pages it was given; a new run.
  static void Install();
  // The addresses handed over by "LoadDummyExitView" and "LoadDummyMoreGamesView".
  static const std::string& preloadedExitUrl();
  static const std::string& preloadedMoreGamesUrl();
  // Every call received since Install, as logged ("showExitView(https://..., com....)").
  static const std::vector<std::string>& calls();
};
