#pragma once
// The quit prompt of the older picture menu: its pictures are stretched from the reference
// screen when it starts; the yes picture quits the game, the no picture hides the prompt.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class ScreenPicture;

namespace glimmerfold {

class QuitPage : public Behaviour {
 public:
  Ref<ScreenPicture> yess, nooo;                // the two answers
  std::vector<Ref<ScreenPicture>> allTextures;  // every picture under the prompt
  float ScreenWidth = 1280;                     // the reference screen (scene data)
  float ScreenHeight = 800;
  float DivideX = 0, DivideY = 0, DivideWidth = 0, DivideHeight = 0;

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
