#include "platform/ui/GuiTextureSizer.h"

#include <cstdio>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/services/Screen.h"

void GuiTextureSizer(ScreenPicture& picture, float width, float height, float designWidth, float designHeight) {
  if (designWidth <= 0 || designHeight <= 0) {
    char size[64];
    std::snprintf(size, sizeof size, "%g x %g", double(designWidth), double(designHeight));
    LogWarning("GuiTextureSizer: '" + picture.gameObject().name + "' needs a design size above 0, got " + size +
               "; left as it is");
    return;
  }
  picture.pixelInset = {0, 0, width / designWidth * float(Screen::width()),
                        height / designHeight * float(Screen::height())};
}
