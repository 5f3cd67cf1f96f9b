/*
 * Opens theme 3 with its stored unlocked count and registers a reset of its static level choice.
 */
#include "progression/SelectLevel2.h"

#include "core/PrefKeys.h"
#include "platform/object/RunState.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {
const RunState::Reset kRunState([] { SelectLevel2::levelnum = 0; });
}  // namespace

void SelectLevel2::Start() {
  if (PrefStore::GetInt(PrefKeys::UnlockTheme3) <= 0) PrefStore::SetInt(PrefKeys::UnlockTheme3, 1);
  // Must run before 8 is stored, or the first visit would pass 8 instead of 1.
  SizeAndLock(PrefStore::GetInt(PrefKeys::UnlockTheme3));
  PrefStore::SetInt(PrefKeys::UnlockTheme3, 8);  // the next visit offers all eight
}

}  // namespace glimmerfold
