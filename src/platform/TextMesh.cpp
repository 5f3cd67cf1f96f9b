/*
 * Publishes the text and its two size settings through the FieldTable.
 */
#include "platform/TextMesh.h"

#include "platform/FieldTable.h"

void TextMesh::Fields(FieldTable& t) {
  t.Add("text", text);
  t.Add("characterSize", characterSize);
  t.Add("fontSize", fontSize);
}
