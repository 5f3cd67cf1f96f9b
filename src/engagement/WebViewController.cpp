/*
 * Drives the plugin's web views and tracks which one is up. Calls go out through CallPlugin, while
 * OpenLink, ExitApp and apphideWebView are registered by name to be called with a text. The two
 * show flags are set here when a view is requested, not confirmed by the plugin, and they decide
 * what the back action does.
 */
#include "engagement/WebViewController.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/WebViewPlugin.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformClasses.h"

namespace glimmerfold {

WebViewController::WebViewController() {
  RegisterMethodWithText("OpenLink", [this](std::string_view s) { OpenLink(std::string(s)); });
  RegisterMethodWithText("ExitApp", [this](std::string_view s) { ExitApp(std::string(s)); });
  RegisterMethodWithText("apphideWebView", [this](std::string_view s) { apphideWebView(std::string(s)); });
  GF_METHODS(ShowMoreGames, BackPressedAction);
}

void WebViewController::Awake() { instance = this; }

void WebViewController::Start() { SetToastObj(); }

void WebViewController::CallPlugin(const std::string& method, const std::vector<std::string>& args) {
  // A class handle for this call only; nothing comes back from the plugin.
  PlatformClasses::CallStatic(WebViewPlugin::kClass, method, args);
}

void WebViewController::SetToastObj() { CallPlugin("SetToastObj"); }

void WebViewController::LoadDummyUrls() {
  // Without an AdManager the links are empty strings, and both plugin calls are still made.
  const std::string exitLink = AdManager::instance ? AdManager::instance->ExitLink : "";
  const std::string mgLink = AdManager::instance ? AdManager::instance->MgLink : "";
  CallPlugin("LoadDummyExitView", {exitLink});
  CallPlugin("LoadDummyMoreGamesView", {mgLink});
}

void WebViewController::ShowToastMsg(const std::string& msg) { CallPlugin("ShowToastMessage", {msg}); }

void WebViewController::ShowMoreGames() {
  showWebView = true;
  CallPlugin("showMoreGamesView", {AdManager::instance ? AdManager::instance->MgLink : "", Application::identifier});
}

void WebViewController::BackPressedAction() {
  // The more-games view goes first: with both flags set, one press clears showWebView, a second
  // clears showExitView, and a third requests the exit view again.
  if (showWebView) {
    CallPlugin("hideWebView");
    showWebView = false;
  } else if (showExitView) {
    CallPlugin("hideWebView");
    showExitView = false;
  } else {
    CallPlugin("showExitView", {AdManager::instance ? AdManager::instance->ExitLink : "", Application::identifier});
    showExitView = true;
  }
}

void WebViewController::OpenLink(const std::string& str) {
  Log("------ OpenLink " + str);
  // The text is appended unchanged as the store id, so it has to be a bare package name.
  Application::OpenURL("market://details?id=" + str);
}

void WebViewController::ExitApp(const std::string& str) {
  (void)str;
  Log("------ ExitApp");
  Application::Quit();
}

void WebViewController::apphideWebView(const std::string& str) {
  (void)str;
  Log("------ apphideWebView");
  // Both flags are cleared because the text is not used to tell which view closed. A flag left set
  // would make the next back press hide a view instead of requesting the exit view.
  showWebView = false;
  showExitView = false;
}

void WebViewController::Fields(FieldTable& t) { GF_FIELDS(t, showWebView, showExitView); }

}  // namespace glimmerfold
