#pragma once
// The picture-based settings pop-up of the older main menu: inactive until its opener shows
// it. When it starts, every picture under it is stretched from the reference screen it was
// laid out for, the background overfills the screen, the panel grows in and the close
// control fades in. The back key (released) or a tap on the close control closes it and
// puts the game's time scale back to 1.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class ScreenPicture;

namespace glimmerfold {

class SettingsNew : public Behaviour {
 public:
  Ref<ScreenPicture> bg;     // full-screen background
  Ref<GameObject> popbg;     // the panel
  Ref<ScreenPicture> close;  // the close control
  float ScreenWidth = 1280;  // the reference screen (scene data; 0 leaves the pictures as they are)
  float ScreenHeight = 800;
  float DivideX = 0, DivideY = 0, DivideWidth = 0, DivideHeight = 0;  // ratios of the last picture
  std::vector<Ref<ScreenPicture>> allTextures;  // every picture under the pop-up, collected at start

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void Close();
};

}  // namespace glimmerfold
