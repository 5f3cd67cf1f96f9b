#include "platform/visual/Light.h"

#include "platform/base/FieldTable.h"

void Light::Fields(FieldTable& t) {
  t.Add("intensity", intensity);
  t.Add("range", range);
}
