/*
 * Slides its object left by one slot for each unlocked level past the first.
 */
#include "progression/LsContentPosition.h"

#include "core/PrefKeys.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

void LsContentPosition::Start() {
  // With 3 unlocked, 310 - 930 = -620.
  const int x = kSlotWidth - kSlotWidth * PrefStore::GetInt(PrefKeys::unlockedLevels, 0);
  Vector3 p = transform().localPosition();
  p.x = float(x);
  transform().SetLocalPosition(p);
}

}  // namespace glimmerfold
