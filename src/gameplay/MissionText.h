#pragma once
// A text whose font size follows the screen width: width / SizeForText.
#include <string>

#include "platform/object/Behaviour.h"

namespace glimmerfold {

class MissionText : public Behaviour {
 public:
  std::string TextToDisplay;
  int SizeForText = 20;  // screen widths per font unit; 0 gives font size 0

  void Start() override;
  void Fields(FieldTable& t) override;
};

}  // namespace glimmerfold
