#include "platform/ui/Text.h"

#include "platform/base/FieldTable.h"

void Text::Fields(FieldTable& t) {
  t.Add("text", text);
  t.Add("fontSize", fontSize);
  t.Add("alpha", color.a);
  t.Add("bold", bold);
}
