/*
 * Runs the picture menu: Start stores the first gun values and sizes the pictures, and Update
 * turns the back key and taps into page moves, mostly through delayed calls. Where hud, OPtions
 * and HELP stand is the only record of which of them is open, so the moves and the checks in
 * Update depend on each other. SettingsPage and MenuPage are opposite moves, as are helpPage and
 * MoveHelpBack; each has to be undone by its partner for a group to return to its place.
 */
#include "menus/MainMenu.h"

#include "core/PrefKeys.h"
#include "core/SceneQuitPrompt.h"
#include "core/SoundController.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"

namespace glimmerfold {

namespace {

// Steps of one whole unit between whole positions are exact in floating point, so a group moved
// away and back lands on exactly the 0 that OnScreen compares with.
void Shift(const Ref<GameObject>& g, float dy) {
  if (g) g->transform().SetPosition(g->transform().position() + Vector3{0, dy, 0});
}

// Writes only a missing key, so values stored in earlier runs survive each start of the menu.
void StoreDefault(const std::string& key, int value) {
  if (!PrefStore::HasKey(key)) PrefStore::SetInt(key, value);
}

}  // namespace

MainMenu::MainMenu() {
  GF_METHODS(ShowQuitPage, HideQuitPage, SettingsPage, MenuPage, helpPage, MoveHelpBack, gototheme, ShowMenu);
}

void MainMenu::Fields(FieldTable& t) {
  GF_FIELDS(t, hud, OPtions, HELP, quitpage, settingsNew, sounds, buildTexPageWidth, buildTexPageHeight);
}

// A group that is not assigned counts as off screen.
bool MainMenu::OnScreen(const Ref<GameObject>& group) { return group && group->transform().position().y == 0.f; }

void MainMenu::Awake() {
  if (quitpage) quitpage->SetActive(false);
}

void MainMenu::Start() {
  // Gun numbers count from 1 here: on a first run gun 1 is selected and gets 1, and guns 2 to 10
  // get 0.
  StoreDefault(PrefKeys::SelectedGunNumber, 1);
  StoreDefault(PrefKeys::GunUnLocked(1), 1);
  for (int n = 2; n <= 10; ++n) StoreDefault(PrefKeys::GunUnLocked(n), 0);

  std::vector<DesignSize> named;
  for (auto* p : {&achievements, &leaderboard, &Back}) named.push_back({p->get(), 120, 76});
  for (auto* p : {&Loading, &BG}) named.push_back({p->get(), 1280, 800});
  named.push_back({tittle.get(), 700, 412});
  named.push_back({play.get(), 128, 128});
  for (auto* p : {&Settingsbtn, &MoreGames, &MoreGames1, &helpbtn}) named.push_back({p->get(), 276, 112});
  named.push_back({Settingsbg.get(), 918, 637});
  named.push_back({helpbg.get(), 696, 672});
  named.push_back({helpcloseback.get(), 92, 88});
  // The sound toggle sizes its own pictures; each picture is sized once.
  SizeDesignPage(gameObject(), named, float(buildTexPageWidth), float(buildTexPageHeight), {sounds.get()});
  if (Loading) Loading->gameObject().SetActive(false);
  if (settingsNew) settingsNew->SetActive(false);
  // Announces that this scene has its own quit prompt, which ExitPopUp checks for before it takes
  // the back key.
  SceneQuitPrompt::owner = &gameObject();
}

// More than a query: a hit also animates the picture and plays the click. Update therefore asks in
// an either-or chain that stops at the first hit.
bool MainMenu::Tapped(const Ref<ScreenPicture>& picture) {
  if (!PictureTap::Down(picture)) return false;
  Tweener::PunchScale(Ref<GameObject>(&picture->gameObject()), {-0.01f, -0.01f, 0}, 0.5f);
  if (SoundController::Static) SoundController::Static->PlayClickSound();
  return true;
}

void MainMenu::Update() {
  // Read before the back key is handled. The calls below are delayed, so the rest of this frame
  // still works with the same state.
  const bool quitShown = quitpage && quitpage->activeInHierarchy();
  // While the settings pop-up is up, the back key is ignored here.
  if (PictureTap::BackDown() && !(settingsNew && settingsNew->activeInHierarchy())) {
    if (OnScreen(hud) && !quitShown) Invoke("ShowQuitPage", 0.5f);
    if (OnScreen(hud) && quitShown) Invoke("HideQuitPage", 0.5f);
    if (OnScreen(OPtions) && !OnScreen(HELP)) Invoke("MenuPage", 0.5f);
    if (OnScreen(OPtions) && OnScreen(HELP)) Invoke("MoveHelpBack", 0.5f);
  }
  // The prompt and the settings pop-up each take the taps while they are up.
  if (quitShown || (settingsNew && settingsNew->activeInHierarchy())) return;

  // While the help panel is up, its close picture is the only one that responds.
  if (OnScreen(HELP)) {
    if (Tapped(helpcloseback)) Shift(HELP, +1);
    return;
  }
  if (Tapped(achievements) || Tapped(leaderboard)) return;
  if (Tapped(play)) {
    // The loading picture appears at once and the scene change follows 0.5 s later, so the picture
    // covers the wait.
    if (!OnScreen(OPtions) && Loading) Loading->gameObject().SetActive(true);
    Invoke("gototheme", 0.5f);
  } else if (Tapped(Settingsbtn)) {
    Invoke("SettingsPage", 0.5f);
  } else if (Tapped(Back)) {
    Invoke("MenuPage", 0.5f);
  } else if (Tapped(helpbtn)) {
    Invoke("helpPage", 0.4f);
  } else if (Tapped(MoreGames) || Tapped(MoreGames1)) {
    Application::OpenURL(kPublisherGames);
  } else if (Tapped(settingsNewBtn)) {
    if (settingsNew) settingsNew->SetActive(true);
  }
}

void MainMenu::ShowQuitPage() {
  if (quitpage) quitpage->SetActive(true);
}
void MainMenu::HideQuitPage() {
  if (quitpage) quitpage->SetActive(false);
}
// From the main view, hud goes from 0 to -1 and OPtions from 1 to 0, so OnScreen now holds for
// OPtions and no longer for hud.
void MainMenu::SettingsPage() {
  Shift(hud, -1);
  Shift(OPtions, -1);
}
void MainMenu::MenuPage() {
  Shift(hud, +1);
  Shift(OPtions, +1);
}
void MainMenu::helpPage() { Shift(HELP, -1); }
void MainMenu::MoveHelpBack() { Shift(HELP, +1); }
void MainMenu::gototheme() { SceneManager::LoadScene("GunSelection"); }
void MainMenu::ShowMenu() { SceneManager::LoadScene("MainMenu"); }

}  // namespace glimmerfold
