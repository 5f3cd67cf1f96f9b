#include "core/MenuForm.h"

#include "platform/base/BuildSettings.h"

namespace glimmerfold {

bool MenuForm::Flight() {
  // A build without the setting has only the page menu.
  for (const BuildSettings::Definition& d : BuildSettings::Definitions())
    if (d.key == "menu_form") return BuildSettings::GetString("menu_form") == "flight";
  return false;
}

}  // namespace glimmerfold
