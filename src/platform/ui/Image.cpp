#include "platform/ui/Image.h"

#include "platform/base/FieldTable.h"

void Image::Fields(FieldTable& t) {
  t.Add("sprite", sprite);
  t.Add("fillAmount", fillAmount);
  t.Add("alpha", color.a);
  t.Add("raycastTarget", raycastTarget);
}
