/*
 * Shows the score of the lost level beside the stored total and offers a retry or the way home.
 * Update schedules fail by name, and fail asks RetryScene where to go. That answer rests on
 * statics left by the earlier pages: ThemeRun::level first, then SelectLevel::levelnum.
 */
#include "progression/levelfail.h"

#include "core/MenuForm.h"
#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "gameplay/GameManager.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/SelectLevel.h"
#include "progression/ThemeRun.h"

namespace glimmerfold {

namespace {
void Click() {
  if (SoundController::Static) SoundController::Static->PlayClickSound();
}
}  // namespace

levelfail::levelfail() { GF_METHODS(PreviousPage, fail); }

void levelfail::Fields(FieldTable& t) { GF_FIELDS(t, buildTexPageWidth, buildTexPageHeight); }

void levelfail::Start() {
  SizeDesignPage(gameObject(), {{bg.get(), 736, 732}, {Retry.get(), 276, 112}, {home.get(), 120, 76}},
                 float(buildTexPageWidth), float(buildTexPageHeight));
  const int font = Screen::width() * 3 / 100;
  if (scoretext) {
    scoretext->fontSize = font;
    scoretext->text = std::to_string(GameManager::score);
  }
  if (Totalscoretext) {
    Totalscoretext->fontSize = font;
    Totalscoretext->text = std::to_string(PrefStore::GetInt(PrefKeys::TotalScore));
  }
}

void levelfail::Update() {
  // In the camera-flight form this page leaves the back key alone.
  if (PictureTap::BackDown() && !MenuForm::Flight()) Invoke("PreviousPage", 0.5f);
  if (PictureTap::Held(Retry)) {
    Click();
    Invoke("fail", 0.5f);
  }
  if (PictureTap::Held(home)) {
    Click();
    // Home loads at once, without the half-second wait of the retry.
    SceneManager::LoadScene("MainMenu");
  }
}

void levelfail::PreviousPage() { SceneManager::LoadScene("LevelSelection1"); }

std::string levelfail::RetryScene() {
  // A run started at level 12 gives "Level12" if that scene exists. Level 0 means no theme page
  // started the run, so the theme 1 choice is tried next; a levelnum still at 0 fails LevelExists,
  // which leaves the level page.
  if (ThemeRun::level > 0 && SelectLevel::LevelExists(ThemeRun::level)) return ThemeRun::LevelScene();
  if (SelectLevel::LevelExists(SelectLevel::levelnum)) return "Level" + std::to_string(SelectLevel::levelnum);
  return "LevelSelection1";
}

void levelfail::fail() {
  const std::string scene = RetryScene();
  if (scene == "LevelSelection1") Log("------ No level to replay; back to the theme 1 page");
  SceneManager::LoadScene(scene);
}

}  // namespace glimmerfold
