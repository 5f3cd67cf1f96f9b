/*
 * Start rescales the pictures, then settles the stored level count; neither step depends on the
 * other. As level is static, its value outlives the page.
 */
#include "progression/LevelSelection.h"

#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/ReferenceRescale.h"

namespace glimmerfold {

void LevelSelection::Fields(FieldTable& t) {
  GF_FIELDS(t, ScreenWidth, ScreenHeight, DivideX, DivideY, DivideWidth, DivideHeight, level);
}

void LevelSelection::Start() {
  ReferenceRatios r;
  if (RescaleAllFromReference(gameObject(), ScreenWidth, ScreenHeight, &r) > 0) {
    DivideX = r.DivideX;
    DivideY = r.DivideY;
    DivideWidth = r.DivideWidth;
    DivideHeight = r.DivideHeight;
  }
  // This key is UnlockedLevels, separate from the unlockedLevels that LevelSelectionCs uses.
  // Raising it to 1 keeps level - 1 from going negative.
  if (PrefStore::GetInt(PrefKeys::UnlockedLevels) < 1) PrefStore::SetInt(PrefKeys::UnlockedLevels, 1);
  level = PrefStore::GetInt(PrefKeys::UnlockedLevels);
}

}  // namespace glimmerfold
