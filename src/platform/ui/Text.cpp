/*
 * Lists the text's reflected fields; the colour contributes just its alpha, named "alpha".
 */
#include "platform/ui/Text.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

void Text::Fields(FieldTable& t) {
  GF_FIELDS(t, text, fontSize);
  t.Add("alpha", color.a);
  GF_FIELDS(t, bold);
}
