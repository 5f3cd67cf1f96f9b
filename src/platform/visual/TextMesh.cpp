#include "platform/visual/TextMesh.h"

#include "platform/base/FieldTable.h"

void TextMesh::Fields(FieldTable& t) {
  t.Add("text", text);
  t.Add("characterSize", characterSize);
  t.Add("fontSize", fontSize);
}
