/*
 * Pays a bonus into the stored total as the scene wakes, then shows both numbers and waits for a
 * choice. Awake does the paying and Start reads the total back from the store, so the total on
 * show already includes the bonus. Update turns taps into delayed scene changes by method name.
 */
#include "progression/levelComplete.h"

#include <string>

#include "core/MenuForm.h"
#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"

namespace glimmerfold {

namespace {
void Click() {
  if (SoundController::Static) SoundController::Static->PlayClickSound();
}
}  // namespace

int levelComplete::BonusFor(int unlockTheme1) {
  // Limits are inclusive and the first that fits wins: 10 gives 3000, 11 gives 8000 and 46 falls
  // through to 0.
  if (unlockTheme1 <= 10) return 3000;
  if (unlockTheme1 <= 20) return 8000;
  if (unlockTheme1 <= 30) return 10000;
  if (unlockTheme1 <= 45) return 15000;
  return 0;
}

levelComplete::levelComplete() { GF_METHODS(NextPage, HomePage); }

void levelComplete::Fields(FieldTable& t) { GF_FIELDS(t, totalscore, buildTexPageWidth, buildTexPageHeight); }

void levelComplete::Awake() {
  Screen::sleepTimeout = SleepTimeout::NeverSleep;
  totalscore = PrefStore::GetInt(PrefKeys::TotalScore);
  const int bonus = BonusFor(PrefStore::GetInt(PrefKeys::UnlockTheme1));
  if (bonus == 0) return;  // past the last band: the text stays as it is and nothing is stored
  // A stored total of 5000 with 12 levels unlocked becomes 13000, while scoretext shows just the
  // 8000. Nothing marks the bonus as paid, so each Awake of this scene adds it again.
  totalscore += bonus;
  if (scoretext) scoretext->text = std::to_string(bonus);
  PrefStore::SetInt(PrefKeys::TotalScore, totalscore);
}

void levelComplete::Start() {
  SizeDesignPage(
      gameObject(),
      {{nextbtn.get(), 276, 112}, {MoreGames.get(), 276, 112}, {HOMEbtn.get(), 120, 76}, {Bg.get(), 736, 732}},
      float(buildTexPageWidth), float(buildTexPageHeight));
  // Three percent of the screen width in whole pixels: 1280 gives 38.
  const int font = Screen::width() * 3 / 100;
  if (scoretext) scoretext->fontSize = font;
  if (Totalscoretext) {
    Totalscoretext->fontSize = font;
    Totalscoretext->text = std::to_string(PrefStore::GetInt(PrefKeys::TotalScore));
  }
}

void levelComplete::Update() {
  // In the camera-flight form the flight menu's back handler takes the key (to "Menu").
  if (PictureTap::BackDown() && !MenuForm::Flight()) Invoke("NextPage", 0.5f);
  // Placed after the back key test, so that key works while the HUD is down.
  if (!HUD || !HUD->activeInHierarchy()) return;
  if (PictureTap::Down(nextbtn)) {
    Click();
    Invoke("NextPage", 0.5f);
  } else if (PictureTap::Down(HOMEbtn)) {
    Click();
    Invoke("HomePage", 0.5f);
  } else if (PictureTap::Down(MoreGames)) {
    Click();
    Application::OpenURL(kPublisherGames);
  }
}

void levelComplete::NextPage() { SceneManager::LoadScene("GunSelection"); }

void levelComplete::HomePage() { SceneManager::LoadScene("MainMenu"); }

}  // namespace glimmerfold
