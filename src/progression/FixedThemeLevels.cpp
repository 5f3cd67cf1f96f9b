/*
 * Turns a tap on a level tile into a scene load. SizeAndLock hands locktex to the tile locking,
 * and Update later tells a locked tile by that same texture. A playable tile stores its level and
 * schedules LoadLevel by name.
 */
#include "progression/FixedThemeLevels.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "progression/SelectLevel.h"
#include "progression/ThemeRun.h"
#include "progression/ThemeTiles.h"

namespace glimmerfold {

// levelnum is held by reference, so a choice lands in the caller's variable, which must outlive
// this object.
FixedThemeLevels::FixedThemeLevels(int theme, int firstLevel, int& levelnum)
    : theme_(theme), firstLevel_(firstLevel), levelnum_(levelnum) {
  GF_METHODS(LoadLevel);
}

void FixedThemeLevels::Fields(FieldTable& t) {
  GF_FIELDS(t, locktex, buildTexPageWidth, buildTexPageHeight);
  t.Add("levelnum", levelnum_);
}

void FixedThemeLevels::SizeAndLock(int offered) {
  ThemeTiles::SizePage(gameObject(), T1Levels, BG, loading, Back, LockImageForLevel, float(buildTexPageWidth),
                       float(buildTexPageHeight));
  ThemeTiles::Lock(T1Levels, offered, firstLevel_, locktex);
}

void FixedThemeLevels::Update() {
  if (PictureTap::Down(Back)) {
    SceneManager::LoadScene("ThemeSelection");
    return;
  }
  const int i = ThemeTiles::Tapped(T1Levels);
  if (i < 0) return;
  if (T1Levels[size_t(i)]->texture == locktex) {
    // A level still to come: say so; a tile locked by the theme says nothing.
    if (LockImageForLevel && !SelectLevel::LevelExists(i + firstLevel_))
      LockImageForLevel->gameObject().SetActive(true);
    return;
  }
  // With a firstLevel_ of 9, tile 2 gives level 11, and LoadLevel opens "Level11".
  levelnum_ = i + firstLevel_;
  if (loading) loading->gameObject().SetActive(true);
  Invoke("LoadLevel", 0.5f);
}

void FixedThemeLevels::LoadLevel() {
  ThemeRun::Started(theme_, levelnum_);
  SceneManager::LoadScene("Level" + std::to_string(levelnum_));
}

}  // namespace glimmerfold
