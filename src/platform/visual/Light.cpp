#include "platform/visual/Light.h"
#include "platform/base/Reflect.h"

#include "platform/base/FieldTable.h"

void Light::Fields(FieldTable& t) {
  GF_FIELDS(t, intensity, range);
}
