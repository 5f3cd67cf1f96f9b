#include "gameplay/MissionText.h"

#include "platform/FieldTable.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Text.h"

void MissionText::Start() {
  Text* label = gameObject().GetComponent<Text>();
  if (!label) return;
  label->fontSize = SizeForText != 0 ? Screen::width() / SizeForText : 0;
  label->text = TextToDisplay;
}

void MissionText::Fields(FieldTable& t) {
  t.Add("TextToDisplay", TextToDisplay);
  t.Add("SizeForText", SizeForText);
}
