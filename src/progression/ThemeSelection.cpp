/*
 * Sizes a page of theme pictures once at start, then polls them each frame and loads the scene
 * that belongs to the one pressed. It keeps no choice of its own: the loaded scene is the only
 * result.
 */
#include "progression/ThemeSelection.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

void ThemeSelection::Fields(FieldTable& t) { GF_FIELDS(t, buildTexPageWidth, buildTexPageHeight); }

void ThemeSelection::Start() {
  SizeDesignPage(gameObject(),
                 {{Theme1.get(), 300, 283},
                  {Theme2.get(), 300, 283},
                  {Theme3.get(), 300, 283},
                  {Back.get(), 305, 100},
                  {BG.get(), 800, 1280}},
                 float(buildTexPageWidth), float(buildTexPageHeight));
}

void ThemeSelection::Update() {
  // One chain, so a press loads a single scene even if pictures overlap; the earlier test wins.
  if (PictureTap::Down(Theme1))
    SceneManager::LoadScene("LevelSelection1");
  else if (PictureTap::Down(Theme2))
    SceneManager::LoadScene("LevelSelection2");
  else if (PictureTap::Down(Theme3))
    SceneManager::LoadScene("LevelSelection3");
  else if (PictureTap::Down(Back))
    SceneManager::LoadScene("MainMenu");
}

}  // namespace glimmerfold
