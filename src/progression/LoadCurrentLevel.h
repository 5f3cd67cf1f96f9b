#pragma once
// A level button: it reads its level number from its own object name ("Lvl(7)" is level 7,
// "Lvl(12)" level 12) and, when pressed, starts that level through the loading scene if
// it is unlocked.
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Text;

namespace glimmerfold {

class LoadCurrentLevel : public Behaviour {
 public:
  int currentLevelNum = 0;
  Ref<Text> LevelText;  // "LEVEL 7"

  // The level number an object name gives: from the character at offset 4 (counting from
  // 0), one character when the name is shorter than 6, two otherwise, dropping a closing
  // ")". 0 when that is no number.
  static int LevelNumberFromName(const std::string& name);

  LoadCurrentLevel();

  void Start() override;
  void Fields(FieldTable& t) override;

  // Bound to the button's press.
  void OnCurrentLevelLoad();
};

}  // namespace glimmerfold
