/*
 * Fills the label on its own object once at start, so later screen width changes leave the font
 * size alone.
 */
#include "gameplay/MissionText.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

void MissionText::Start() {
  Text* label = gameObject().GetComponent<Text>();
  if (!label) return;
  // Integer division: 1280 / 20 gives 64; a 0 divisor is caught first.
  label->fontSize = SizeForText != 0 ? Screen::width() / SizeForText : 0;
  label->text = TextToDisplay;
}

void MissionText::Fields(FieldTable& t) { GF_FIELDS(t, TextToDisplay, SizeForText); }

}  // namespace glimmerfold
