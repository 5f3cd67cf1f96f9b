#include "progression/SelectLevel2.h"

#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "progression/SelectLevel.h"
#include "progression/ThemeRun.h"
#include "progression/ThemeTiles.h"

namespace glimmerfold {

namespace {
const RunState::Reset kRunState([] { SelectLevel2::levelnum = 0; });
}  // namespace

SelectLevel2::SelectLevel2() { GF_METHODS(LoadLevel); }

void SelectLevel2::Fields(FieldTable& t) { GF_FIELDS(t, locktex, buildTexPageWidth, buildTexPageHeight, levelnum); }

void SelectLevel2::Start() {
  ThemeTiles::SizePage(gameObject(), T1Levels, BG, loading, Back, LockImageForLevel, float(buildTexPageWidth),
                       float(buildTexPageHeight));
  if (PrefStore::GetInt(PrefKeys::UnlockTheme3) <= 0) PrefStore::SetInt(PrefKeys::UnlockTheme3, 1);
  ThemeTiles::Lock(T1Levels, PrefStore::GetInt(PrefKeys::UnlockTheme3), kFirstLevel, locktex);
  PrefStore::SetInt(PrefKeys::UnlockTheme3, 8);  // the next visit offers all eight
}

void SelectLevel2::Update() {
  if (PictureTap::Down(Back)) {
    SceneManager::LoadScene("ThemeSelection");
    return;
  }
  const int i = ThemeTiles::Tapped(T1Levels);
  if (i < 0) return;
  if (T1Levels[size_t(i)]->texture == locktex) {
    // A level still to come: say so; a tile locked by the theme says nothing.
    if (LockImageForLevel && !SelectLevel::LevelExists(i + kFirstLevel))
      LockImageForLevel->gameObject().SetActive(true);
    return;
  }
  levelnum = i + kFirstLevel;
  if (loading) loading->gameObject().SetActive(true);
  Invoke("LoadLevel", 0.5f);
}

void SelectLevel2::LoadLevel() {
  ThemeRun::Started(3, levelnum);
  SceneManager::LoadScene("Level" + std::to_string(levelnum));
}

}  // namespace glimmerfold
