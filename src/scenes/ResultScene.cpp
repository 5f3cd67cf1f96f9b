// "ResultScene": where a finished level hands over. It carries the menu scene's page
// controller and pages, so the controller's start opens the level complete or level failed
// page from the flag the level set, and every page works here as in "Menu".
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

bool BuildResultScene() { return BuildMenuScene(); }

}  // namespace glimmerfold
