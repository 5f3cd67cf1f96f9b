/*
 * Lists the light's intensity and range as its reflected fields.
 */
#include "platform/visual/Light.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

void Light::Fields(FieldTable& t) { GF_FIELDS(t, intensity, range); }
