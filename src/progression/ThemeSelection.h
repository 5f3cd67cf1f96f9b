#pragma once
// The older flow's theme chooser ("ThemeSelection"): three theme pictures and a way back to
// the main menu, on an 800 x 1280 design page.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class ThemeSelection : public Behaviour {
 public:
  Ref<ScreenPicture> Theme1, Theme2, Theme3;  // 300 x 283
  Ref<ScreenPicture> Back;                    // 305 x 100
  Ref<ScreenPicture> BG;                      // 800 x 1280
  int buildTexPageWidth = 800;
  int buildTexPageHeight = 1280;

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
