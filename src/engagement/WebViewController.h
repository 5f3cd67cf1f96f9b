#pragma once
// The bridge to the maker's web-view plugin, as far as the back key needs it: the two web
// views' flags and the back action (close the view that is up, otherwise open the exit view).
// A framework object of the boot scene, alive for the whole run.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/base/Ref.h"

class WebViewController : public Behaviour {
 public:
  bool showWebView = false;   // the more-games web view is up
  bool showExitView = false;  // the exit web view is up

  static inline Ref<WebViewController> instance;

  void Awake() override;
  void Fields(FieldTable& t) override;

  // The back key on the menu: closes the web view that is up, otherwise opens the exit view.
  void BackPressedAction();

 private:
  static void CallPlugin(const std::string& method, const std::vector<std::string>& args = {});
};
