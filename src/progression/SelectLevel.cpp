/*
 * Runs a paged level chooser from a stored unlocked count, the static levelnum and the page number
 * no. Start derives the page and the opening choice from the unlocked count, after drawing the
 * locks. From then on Update polls the pictures every frame: tiles go to TapTile, arrows change
 * the page, and the buttons go through StoreOfferFunction. Delayed steps run by method name
 * through Invoke, and LoadNextLevel checks the choice once more before it leaves for the loading
 * scene.
 */
#include "progression/SelectLevel.h"

#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "engagement/RatePage.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/Coroutine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/PictureTap.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/ThemeRun.h"

namespace glimmerfold {

namespace {

void Click() {
  if (SoundController::Static) SoundController::Static->PlayClickSound();
}

void Show(const Ref<ScreenPicture>& p, bool shown) {
  if (p) p->gameObject().SetActive(shown);
}

void Punch(const Ref<ScreenPicture>& p) {
  if (p) Tweener::PunchScale(Ref<GameObject>(&p->gameObject()), {-0.01f, -0.01f, 0}, 0.5f);
}

}  // namespace

std::string SelectLevel::StorePage() { return "market://details?id=" + Application::identifier; }

bool SelectLevel::LevelExists(int level) {
  return level >= 1 && SceneManager::HasScene("Level" + std::to_string(level));
}

SelectLevel::SelectLevel() {
  // Invoke schedules these by name, so a renamed method needs its string in the Invoke calls
  // changed too.
  GF_METHODS(back, LoadNextLevel, ShowPageNo);
  RegisterMethodWithText("StoreOfferFunction",
                         [this](std::string_view name) { StoreOfferFunction(std::string(name)); });
}

void SelectLevel::Fields(FieldTable& t) {
  GF_FIELDS(t, no, locktex, SelectedLevelTex, NormalTex, buildTexPageWidth, buildTexPageHeight, levelnum);
}

void SelectLevel::Start() {
  if (!PrefStore::HasKey(PrefKeys::IsClickedRate)) PrefStore::SetInt(PrefKeys::IsClickedRate, 0);

  std::vector<DesignSize> named;
  for (auto& t : T1Levels) named.push_back({t.get(), 156, 104});
  for (auto& p : LevelsImages) named.push_back({p.get(), 704, 436});
  for (auto* p : {&BG, &emptyboard}) named.push_back({p->get(), 1092, 584});
  for (auto* p : {&loading, &LevelSelBg}) named.push_back({p->get(), 1280, 800});
  named.push_back({Back.get(), 120, 76});
  named.push_back({leftarrow.get(), 76, 68});
  named.push_back({rightarrow.get(), 76, 68});
  named.push_back({SelectLevelImg.get(), 520, 96});
  named.push_back({LockImageForLevel.get(), 616, 344});
  SizeDesignPage(gameObject(), named, float(buildTexPageWidth), float(buildTexPageHeight));
  Show(LockImageForLevel, false);
  Show(loading, false);

  // A count of at least 1 opens level 1 and keeps the index unlocked - 1 below from going
  // negative.
  if (PrefStore::GetInt(PrefKeys::UnlockTheme1) < 1) PrefStore::SetInt(PrefKeys::UnlockTheme1, 1);
  const int unlocked = PrefStore::GetInt(PrefKeys::UnlockTheme1);
  levelnum = unlocked;
  PrefStore::SetInt(PrefKeys::ClickedLevel, unlocked);

  for (auto& p : LevelsImages) Show(p, false);
  Relock(unlocked);

  // Ten levels to a page: 10 opens page 1, 11 opens page 2, and 41 or more opens page 5.
  no = unlocked <= 10 ? 1 : unlocked <= 20 ? 2 : unlocked <= 30 ? 3 : unlocked <= 40 ? 4 : 5;
  ShowPage(no);

  if (RateItObj) RateItObj->SetActive(false);
  if ((unlocked == 4 || unlocked == 10) && PrefStore::GetInt(PrefKeys::IsClickedRate) == 0 && RateItObj) {
    RateItObj->SetActive(true);
    StartCoroutine(ShowRateButton());
  }

  // This follows Relock, so the opening tile gets the selected texture even if its level has no
  // scene. A count past the last tile, such as 51 with fifty tiles, selects none.
  const int selected = unlocked - 1;
  if (selected < int(T1Levels.size()) && T1Levels[size_t(selected)]) {
    T1Levels[size_t(selected)]->texture = SelectedLevelTex;
    if (selected < int(LevelsImages.size())) Show(LevelsImages[size_t(selected)], true);
  }
  // The opening tile may name a level the game does not ship yet: say so rather than offer it.
  ShowNotice(!LevelExists(levelnum), levelnum);
}

Routine SelectLevel::ShowRateButton() {
  Show(RateBtn, false);
  co_await WaitForSeconds{0.2f};
  Show(RateBtn, true);
  // A screen picture's scale adds fractions of the screen to its size: twice its own size
  // more makes it three times as large, shrinking back to its size.
  if (RateBtn) {
    // A button 256 pixels wide on a 1280-pixel screen starts with an x scale of 2 * 256 / 1280 =
    // 0.4.
    const Rect r = RateBtn->pixelInset;
    Tweener::ScaleFrom(Ref<GameObject>(&RateBtn->gameObject()),
                       {2 * r.width / float(Screen::width()), 2 * r.height / float(Screen::height()), 0}, 0.5f);
  }
  co_await WaitForSeconds{0.8f};  // one second after the prompt came up
  if (RateBtn)
    if (auto* anim = RateBtn->gameObject().GetComponent<Animator>()) anim->SetEnabled(true);
}

// With no prompt object this is false, so the page's own controls stay live.
bool SelectLevel::RateUp() const { return RateItObj && RateItObj->activeInHierarchy(); }

void SelectLevel::Relock(int unlocked) {
  for (int i = 0; i < int(T1Levels.size()); ++i) {
    // Index i stands for level i + 1: with 4 unlocked, the first tile locked by the count is index
    // 4, level 5. Open tiles are skipped and keep their texture, so a caller that wants them plain
    // must reset them first.
    const bool locked = i >= unlocked || !LevelExists(i + 1);
    if (!locked) continue;
    if (T1Levels[size_t(i)]) T1Levels[size_t(i)]->texture = locktex;
    if (i < int(AllLevelNumbers.size()) && AllLevelNumbers[size_t(i)]) AllLevelNumbers[size_t(i)]->SetActive(false);
  }
}

void SelectLevel::ShowPage(int n) {
  // Every group stays active; the ones not on show are only moved to x = 10.
  for (int i = 0; i < int(sets.size()); ++i)
    if (sets[size_t(i)]) sets[size_t(i)]->transform().SetPosition({i + 1 == n ? 0.f : 10.f, -0.03f, 0});
  Show(leftarrow, n > 1);
  Show(rightarrow, n < 5);
}

void SelectLevel::ShowNotice(bool shown, int level) {
  // The notice and the continue picture are never shown together, so a level that cannot be played
  // offers no way to start it.
  Show(LockImageForLevel, shown);
  Show(ContinueBtn, !shown);
  if (shown && lockNoticeText)
    lockNoticeText->text = LevelExists(level) ? "LEVEL " + std::to_string(level) + " IS LOCKED"
                                              : "LEVEL " + std::to_string(level) + " IS COMING SOON";
}

void SelectLevel::TapTile(int i) {
  Click();
  levelnum = i + 1;
  const int unlocked = PrefStore::GetInt(PrefKeys::UnlockTheme1);
  // A tile is refused for either reason: with 7 unlocked, level 8 is locked, and level 5 is
  // refused too if it has no scene.
  ShowNotice(unlocked < levelnum || !LevelExists(levelnum), levelnum);
  PrefStore::SetInt(PrefKeys::ClickedLevel, levelnum);
  // The order matters: all tiles are made plain, the tapped one is marked, then Relock paints the
  // locks back. A locked tile therefore ends with the lock texture even when it was tapped, while
  // its preview still comes up below.
  for (auto& t : T1Levels)
    if (t) t->texture = NormalTex;
  if (T1Levels[size_t(i)]) T1Levels[size_t(i)]->texture = SelectedLevelTex;
  for (auto& p : LevelsImages) Show(p, false);
  Relock(unlocked);
  if (i < int(LevelsImages.size())) Show(LevelsImages[size_t(i)], true);
}

void SelectLevel::Update() {
  // The back key closes an open prompt first; only without one does it leave the page.
  if (PictureTap::BackDown()) {
    if (RateUp())
      RateItObj->SetActive(false);
    else
      Invoke("back", 0.5f);
  }
  // Read after the back key was handled, so a prompt closed just above no longer blocks the tiles
  // in this frame.
  const bool noPrompt = !RateUp();
  if (noPrompt && PictureTap::Down(Back)) {
    Punch(Back);
    Invoke("back", 0.5f);
  }
  if (noPrompt)
    for (int i = 0; i < int(T1Levels.size()); ++i)
      if (PictureTap::Down(T1Levels[size_t(i)])) {
        TapTile(i);
        break;
      }
  if (PictureTap::Down(leftarrow)) {
    Punch(leftarrow);
    Click();
    // The number changes at once but the page is drawn 0.2 s later from the current value, so two
    // quick taps from page 4 go straight to page 2. The limits here and on the right arrow keep it
    // within 1 to 5.
    if (no > 1) --no;
    Invoke("ShowPageNo", 0.2f);
  }
  if (PictureTap::Down(rightarrow)) {
    Punch(rightarrow);
    Click();
    if (no <= 4) ++no;
    Invoke("ShowPageNo", 0.2f);
  }
  // The page's buttons.
  if (RateUp()) {
    if (PictureTap::Down(RateBtn))
      StoreOfferFunction("RateBtn");
    else if (PictureTap::Down(RateClose))
      StoreOfferFunction("RateClose");
  } else if (PictureTap::Down(ContinueBtn)) {
    StoreOfferFunction("ContinueBtn");
  }
}

void SelectLevel::StoreOfferFunction(const std::string& name) {
  if (name == "RateBtn") {
    // The framework's rate prompt takes over where the run has one (its four or five stars
    // open the same store page); without it the store page opens at once.
    if (RatePage::instance)
      RatePage::instance->Open();
    else
      Application::OpenURL(StorePage());
    // Stops the prompt from returning on later visits. RateClose leaves this at 0, so a closed
    // prompt comes back the next time the page starts at count 4 or 10.
    PrefStore::SetInt(PrefKeys::IsClickedRate, 1);
    if (RateItObj) RateItObj->SetActive(false);
  } else if (name == "RateClose") {
    if (RateItObj) RateItObj->SetActive(false);
  } else if (name == "ContinueBtn") {
    Invoke("LoadNextLevel", 0.5f);
  } else {
    LogWarning("SelectLevel: no page control named \"" + name + "\"");
  }
}

void SelectLevel::LoadNextLevel() {
  // Checked again because levelnum can change in the half second between the continue tap and this
  // call, for instance by a tap on a locked tile.
  if (!LevelExists(levelnum) || levelnum > PrefStore::GetInt(PrefKeys::UnlockTheme1)) {
    Log("------ Level " + std::to_string(levelnum) + " cannot be played yet; staying on the page");
    ShowNotice(true, levelnum);
    return;
  }
  Show(loading, true);
  // The origin and the target scene name are both noted before the scene change; LevelScene and
  // the failed page's retry rely on the level stored here.
  ThemeRun::Started(1, levelnum);
  Loading::LevelToLoad = "Level" + std::to_string(levelnum);
  SceneManager::LoadScene("LoadingScene");
}

void SelectLevel::back() {
  Click();
  SceneManager::LoadScene("GunSelection");
}

}  // namespace glimmerfold
