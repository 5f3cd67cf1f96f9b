/*
 * Publishes sprite, fill, alpha and raycast flag; the colour exposes only alpha.
 */
#include "platform/Image.h"

#include "platform/FieldTable.h"

void Image::Fields(FieldTable& t) {
  t.Add("sprite", sprite);
  t.Add("fillAmount", fillAmount);
  t.Add("alpha", color.a);
  t.Add("raycastTarget", raycastTarget);
}
