#include "engagement/WebViewController.h"

#include "ads/AdManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/base/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformClasses.h"

namespace {
const char* const kPluginClass = "com.brellix.webviewhandler.WebViewActivity";
}

void WebViewController::Awake() { instance = this; }

void WebViewController::CallPlugin(const std::string& method, const std::vector<std::string>& args) {
  std::string line = "WebViewPlugin " + method;
  for (const std::string& a : args) line += " " + a;
  Log(line);
  PlatformClasses::CallStatic(kPluginClass, method, args);
}

void WebViewController::BackPressedAction() {
  if (showWebView) {
    CallPlugin("hideWebView");
    showWebView = false;
  } else if (showExitView) {
    CallPlugin("hideWebView");
    showExitView = false;
  } else {
    CallPlugin("showExitView", {AdManager::instance ? AdManager::instance->ExitLink : std::string(),
                                Application::identifier});
    showExitView = true;
  }
}

void WebViewController::Fields(FieldTable& t) {
  GF_FIELDS(t, showWebView, showExitView);
}
