#pragma once
// The picture-based sound toggle of the older main menu's settings panel: a press on the
// face that is shown swaps the faces and pauses (or resumes) the whole audio output for the
// rest of the run. It stores nothing and is independent of the sound and music switches.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class Sounds : public Behaviour {
 public:
  Ref<ScreenPicture> Soundbg;        // 157 x 55
  Ref<ScreenPicture> SoundONdummy;   // 73 x 46, shown while sound plays
  Ref<ScreenPicture> SoundOFFdummy;  // 73 x 46, shown while the output is paused
  std::vector<Ref<ScreenPicture>> allTextures;
  int buildTexPageWidth = 0;  // the design page, 1280 x 800 from Awake
  int buildTexPageHeight = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
