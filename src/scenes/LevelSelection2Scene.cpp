// "LevelSelection2": theme 2 of the older flow, levels 9 to 16.
#include "progression/SelectLevel1.h"
#include "scenes/FixedThemePage.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

bool BuildLevelSelection2Scene() {
  BuildFixedThemePage<SelectLevel1>(2, {0.45f, 0.8f, 0.5f, 1});
  return true;
}

}  // namespace glimmerfold
