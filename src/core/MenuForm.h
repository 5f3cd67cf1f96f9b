#pragma once

namespace glimmerfold {

// Which form the build's "Menu" scene carries: the page menu (the default) or the older
// camera-flight menu, chosen by the setting "menu_form" (pages or flight). The older
// result scenes leave their back key to the flight menu's own back handler in that form.
class MenuForm {
 public:
  static bool Flight();
};

}  // namespace glimmerfold
