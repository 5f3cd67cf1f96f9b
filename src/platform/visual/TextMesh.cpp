/*
 * Lists text, characterSize and fontSize in the field table, without the layout fields.
 */
#include "platform/visual/TextMesh.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"

void TextMesh::Fields(FieldTable& t) { GF_FIELDS(t, text, characterSize, fontSize); }
