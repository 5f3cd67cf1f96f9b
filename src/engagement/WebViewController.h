#pragma once
// The bridge to the maker's web-view plugin: the full-screen more-games and exit web views,
// platform toasts, and the plugin's answers (a store page to open, quit, the view closed).
// A framework object of the boot scene, alive for the whole run; the plugin reaches it by
// its object name, "WebViewController".
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class WebViewController : public Behaviour {
 public:
  bool showWebView = false;   // the more-games web view is up
  bool showExitView = false;  // the exit web view is up

  static inline Ref<WebViewController> instance;

  WebViewController();

  void Awake() override;
  void Start() override;
  void Fields(FieldTable& t) override;

  void SetToastObj();
  // Hands the exit and more-games addresses to the plugin ahead of their showing.
  void LoadDummyUrls();
  void ShowToastMsg(const std::string& msg);
  void ShowMoreGames();
  // The back key on the menu: closes the web view that is up, otherwise opens the exit view.
  void BackPressedAction();

  // The plugin's answers, each with one text.
  void OpenLink(const std::string& str);  // a package identifier: its store page opens
  void ExitApp(const std::string& str);
  void apphideWebView(const std::string& str);  // the plugin closed its view by itself

 private:
  static void CallPlugin(const std::string& method, const std::vector<std::string>& args = {});
};

}  // namespace glimmerfold
