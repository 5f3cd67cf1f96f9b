#pragma once

class GameObject;

namespace glimmerfold {

// One builder per scene; each fills the scene being built and returns false (after one
// log line) when the scene's data is unusable.

bool BuildBootScene();
bool BuildMenuScene();
bool BuildLoadingScene();
bool BuildResultScene();
// The free-gift countdown the menu scenes create (kept from the first one of the run on).
void BuildFreeGiftTimer();
// The same countdown on a given object (the camera-flight menu makes it from a template).
void BuildFreeGiftTimer(GameObject& root);
// "DailyRewards": the daily reward calendar page.
bool BuildDailyRewardsScene();
// The older picture-based flow.
bool BuildMainMenuScene();
bool BuildThemeSelectionScene();
bool BuildLevelSelection1Scene();
bool BuildLevelSelection2Scene();
bool BuildLevelSelection3Scene();
bool BuildLevelCompleteScene();
bool BuildLevelFailedScene();
// The camera-flight form of "Menu" (menu_form = flight).
bool BuildMenuFlightScene();
// Its own result scenes: "LevelComplete" and "LevelFailedd" with 3D buttons, which a level
// started from it ends in.
bool BuildFlightLevelComplete();
bool BuildFlightLevelFailed();
// "GunSelection", the gun carousel of the older flow.
bool BuildGunSelectionScene();
// "Level<n>", from data/levels/Level<n>.txt.
bool BuildLevelScene(int levelNumber);

// The level kinds of the level loop itself ("TestTarget").
void RegisterCoreLevelKinds();
// The templates the game loads by name at run time ("RuntimeCanvas").
void RegisterRuntimeTemplates();

}  // namespace glimmerfold
