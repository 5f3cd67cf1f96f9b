/*
 * Converts picture sizes from a design page to screen pixels. SizeDesignPage() passes the named
 * pictures to GuiTextureSizer() first and the rest under the root afterwards, with a shared list
 * of handled pictures keeping the passes apart.
 */
#include "platform/ui/GuiTextureSizer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"

void GuiTextureSizer(ScreenPicture& picture, float width, float height, float designWidth, float designHeight) {
  if (designWidth <= 0 || designHeight <= 0) {
    char size[64];
    std::snprintf(size, sizeof size, "%g x %g", double(designWidth), double(designHeight));
    LogWarning("GuiTextureSizer: '" + picture.gameObject().name + "' needs a design size above 0, got " + size +
               "; left as it is");
    return;
  }
  // A 320 wide picture of a 1280 wide page becomes 480 wide on a 1920 wide screen. The inset's x
  // and y are reset to 0.
  picture.pixelInset = {0, 0, width / designWidth * float(Screen::width()),
                        height / designHeight * float(Screen::height())};
}

void SizeDesignPage(GameObject& root, const std::vector<DesignSize>& named, float designWidth, float designHeight,
                    const std::vector<const GameObject*>& leaveTo) {
  // Pictures under `leaveTo` are entered first, as if already sized, so both later loops pass over
  // them, even over a named one.
  std::vector<const ScreenPicture*> sized;
  for (const GameObject* part : leaveTo)
    if (part)
      for (ScreenPicture* p : part->GetComponentsInChildren<ScreenPicture>(true)) sized.push_back(p);
  for (const DesignSize& d : named) {
    if (!d.picture) continue;
    if (std::find(sized.begin(), sized.end(), d.picture) != sized.end()) continue;
    GuiTextureSizer(*d.picture, d.width, d.height, designWidth, designHeight);
    sized.push_back(d.picture);
  }
  for (ScreenPicture* p : root.GetComponentsInChildren<ScreenPicture>(true)) {
    if (std::find(sized.begin(), sized.end(), p) != sized.end()) continue;
    // The current inset is read as the design size and then overwritten, so a second call for the
    // same page would scale these pictures again.
    GuiTextureSizer(*p, p->pixelInset.width, p->pixelInset.height, designWidth, designHeight);
    sized.push_back(p);
  }
}
