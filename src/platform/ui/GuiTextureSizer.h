#pragma once
// Sizes a screen picture drawn for a design page: its pixel rectangle becomes
// (0, 0, width ÷ designWidth × screen width, height ÷ designHeight × screen height).
// A design size of 0 leaves the picture as it is (and logs).
class ScreenPicture;

void GuiTextureSizer(ScreenPicture& picture, float width, float height, float designWidth, float designHeight);

#include <vector>

class GameObject;

// One picture of a design page with the size it was drawn at.
struct DesignSize {
  ScreenPicture* picture = nullptr;  // null entries are skipped (a scene without that picture)
  float width = 0, height = 0;
};

// Sizes a design page once: the named pictures with their design sizes, then every other
// picture under `root` (inactive ones too) with its own current pixel size as the design
// size. A picture is never sized twice, so none grows with the square of the screen.
// Pictures under an object of `leaveTo` belong to a part that sizes its own and are skipped.
void SizeDesignPage(GameObject& root, const std::vector<DesignSize>& named, float designWidth, float designHeight,
                    const std::vector<const GameObject*>& leaveTo = {});
