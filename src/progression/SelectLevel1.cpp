/*
 * Opens theme 2 with a fixed count of eight, stores that count, and registers a reset of its
 * static level choice.
 */
#include "progression/SelectLevel1.h"

#include "core/PrefKeys.h"
#include "platform/object/RunState.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {
const RunState::Reset kRunState([] { SelectLevel1::levelnum = 0; });
}  // namespace

void SelectLevel1::Start() {
  SizeAndLock(8);
  PrefStore::SetInt(PrefKeys::UnlockTheme2, 8);
}

}  // namespace glimmerfold
