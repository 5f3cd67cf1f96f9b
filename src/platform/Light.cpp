/*
 * Publishes the light's intensity and range by name through the FieldTable.
 */
#include "platform/Light.h"

#include "platform/FieldTable.h"

void Light::Fields(FieldTable& t) {
  t.Add("intensity", intensity);
  t.Add("range", range);
}
