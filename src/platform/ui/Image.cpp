/*
 * Registers an image's settings as fields, its colour's opacity under "alpha".
 */
#include "platform/ui/Image.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

void Image::Fields(FieldTable& t) {
  GF_FIELDS(t, sprite, fillAmount);
  t.Add("alpha", color.a);
  GF_FIELDS(t, raycastTarget);
}
