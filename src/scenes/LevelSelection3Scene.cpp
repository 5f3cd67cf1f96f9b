// "LevelSelection3": theme 3 of the older flow, levels 17 to 24.
#include "progression/SelectLevel2.h"
#include "scenes/FixedThemePage.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

bool BuildLevelSelection3Scene() {
  BuildFixedThemePage<SelectLevel2>(3, {0.55f, 0.6f, 0.95f, 1});
  return true;
}

}  // namespace glimmerfold
