#include "gameplay/GameManager.h"

#include <algorithm>
#include <string>

#include "ads/AdManager.h"
#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "menus/MenuCs.h"
#include "platform/anim/Tweener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/ui/GuiTextureSizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"
#include "progression/LevelSelection.h"
#include "progression/LevelSelectionCs.h"
#include "progression/SelectLevel.h"
#include "progression/ThemeRun.h"

namespace glimmerfold {

namespace {
// Start values at every application start.
const RunState::Reset kRunState([] {
  GameManager::score = GameManager::bulletcount = GameManager::Targetcount = 0;
  GameManager::adType = GameManager::videoAdType = 0;
});
const RunState::Reset kFailReasonRunState([] { GameManager::failReason = GameManager::FailReason::None; });
}  // namespace

namespace {

// A scene object the level needs; a missing one is logged, and the controller carries on
// without it.
GameObject* Need(const char* name) {
  GameObject* g = GameObject::Find(name);
  if (!g) LogError(std::string("GameManager: the level has no active object named \"") + name + "\"");
  return g;
}

template <class T>
T* NeedComponent(const char* name) {
  GameObject* g = Need(name);
  if (!g) return nullptr;
  T* c = g->GetComponent<T>();
  if (!c) LogError(std::string("GameManager: \"") + name + "\" lacks the expected " + "component");
  return c;
}

void SetText(const Ref<Text>& t, int value) {
  if (t) t->text = std::to_string(value);
}

}  // namespace

GameManager::GameManager() {
  GF_METHODS(wait, Check, CheckforFail, LevelCompleted, LevelFailed, lvlFailed, HideScorePop, ReduceBullets,
             IncreaseBullets, IncreaseScore, IncreaseScorebybonus, DecreaseTgcount, increaseTime, LevelFailedCall,
             ReStart, Resume, GamePause, HomePage, levelnum, MakeTimeZero, RefillBullets, DecreaseScore,
             decreasetargetcount);
}

void GameManager::Awake() {
  // The level runs for half a second (its countdown ticking), then freezes under the
  // mission panel until the player closes it.
  Invoke("wait", 0.5f);
}

void GameManager::Start() {
  if (Template canvas = Resources::Load("RuntimeCanvas"))
    Instantiate(canvas, Vec3::zero, Quat::identity);
  else
    LogWarning("GameManager: no \"RuntimeCanvas\" template is registered; the level goes on without it");
  instance = this;
  failReason = FailReason::None;

  if (auto* pop = NeedComponent<Text>("ScorePopText")) {
    ScorePopText = pop;
    ScorePopRect = &RectTransform::Of(pop->gameObject());
    pop->text = "";
    pop->gameObject().SetActive(false);
  }
  AlertImage = Need("AlertImage");
  if (pausePageCanvas) pausePageCanvas->SetActive(false);

  score = PrefStore::GetInt(PrefKeys::Score);

  const float W = float(Screen::width()), H = float(Screen::height());
  if (auto* t = NeedComponent<ScreenPicture>("transp")) {
    transp = t;
    t->pixelInset = {-W / 2, -H / 2, 1.2f * W, 1.2f * H};
    t->gameObject().SetActive(false);
  }

  Pausebutton = NeedComponent<ScreenPicture>("Pausebutton");
  touchpad = NeedComponent<ScreenPicture>("touchpad");
  shootbutton = NeedComponent<ScreenPicture>("shoot-button");
  TopImage = NeedComponent<ScreenPicture>("TopImage");
  ScoreText = NeedComponent<Text>("ScoreText");
  TargetText = NeedComponent<Text>("TargetText");
  TimeText = NeedComponent<Text>("TimeText");
  BulletText = NeedComponent<Text>("BulletText");
  HUD = Need("HUD");

  // The screen-space pictures are drawn for a 1280 x 720 page and stretched to the screen.
  const float dw = float(buildTexPageWidth), dh = float(buildTexPageHeight);
  if (shootbutton) GuiTextureSizer(*shootbutton, 158, 170, dw, dh);
  if (TopImage) GuiTextureSizer(*TopImage, 1280, 176, dw, dh);
  if (touchpad) GuiTextureSizer(*touchpad, 700, 800, dw, dh);
  if (Pausebutton) GuiTextureSizer(*Pausebutton, 100, 100, dw, dh);
  for (ScreenPicture* p : gameObject().GetComponentsInChildren<ScreenPicture>(true))
    GuiTextureSizer(*p, p->pixelInset.width, p->pixelInset.height, dw, dh);

  const int entry = LevelSelection::level - 1;
  if (entry >= 0 && entry < int(bullets.size())) {
    bulletcount = bullets[size_t(entry)];
  } else {
    LogError("GameManager: the level's shot allowance has " + std::to_string(bullets.size()) + " entries, entry " +
             std::to_string(entry) + " was asked for; using the HUD bullets " + std::to_string(btscount));
    bulletcount = btscount;
  }

  SetText(ScoreText, score);
  SetText(TargetText, Tgcount);
  SetText(BulletText, btscount);

  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::InGame, PrefStore::GetInt(PrefKeys::unlockedLevels), 0);
}

void GameManager::Update() {
  // The alert fires once; time added later does not switch it off.
  if (!Alerted && time <= 599) {
    Alerted = true;
    SetAlert(true);
  }

  if (Input::BackReleased() && Time::timeScale == 1.f && HUD && HUD->activeInHierarchy()) GamePause();
  if (PausePressed()) GamePause();

  // The countdown is in ticks: one per frame headless, in the window as many as the real
  // time owes, so a slow frame takes several and the level lasts its seconds in real time.
  int before = time;
  if (Time::timeScale == 1.f) {
    time -= Time::frameTicks();
    if (before > 0 && time < 0) time = 0;  // a slow frame's ticks stop where the level runs out
  }
  SetText(TimeText, time / 60);
  if (time == 0 && (before != 0 || Time::timeScale != 1.f)) Invoke("LevelFailed", 0.5f);

  Check();
}

bool GameManager::PausePressed() const {
  // The pause picture answers whenever it is shown, whatever the time scale.
  return Input::GetMouseButtonDown(0) && Pausebutton && Pausebutton->HitTest(Input::mousePosition());
}

void GameManager::wait() { Time::timeScale = 0.f; }

// ---------------------------------------------------------------- counters

void GameManager::ReduceBullets() {
  bulletcount -= 1;
  btscount = std::max(0, btscount - 1);
  SetText(BulletText, btscount);
  Invoke("CheckforFail", 0.f);
}

void GameManager::IncreaseBullets() {
  btscount += 2;
  bulletcount += 2;
  SetText(BulletText, btscount);
}

void GameManager::IncreaseScore() {
  score += 10;
  SetText(ScoreText, score);
}

void GameManager::IncreaseScorebybonus() {
  score += 30;
  SetText(ScoreText, score);
}

void GameManager::DecreaseTgcount() {
  Tgcount -= 1;
  SetText(TargetText, Tgcount);
  CancelInvoke("HideScorePop");
  if (ScorePopText) Tweener::Stop(Ref<GameObject>(&ScorePopText->gameObject()));
  PlayScorePop(0.8f);
}

void GameManager::increaseTime() {
  time += 500;
  SetText(TimeText, time / 60);
}

void GameManager::LevelFailedCall(FailReason why) {
  if (!IsInvoking("lvlFailed")) lateFailReason_ = why;
  Invoke("lvlFailed", 3.f);
}

// The "+ 10" rises from the centre of the HUD to 800 pixels above the bottom edge, whatever
// the target paid.
void GameManager::PlayScorePop(float moveSeconds) {
  if (!ScorePopText) return;
  GameObject& pop = ScorePopText->gameObject();
  if (ScorePopRect) ScorePopRect->SetAnchoredPosition({0, 0});
  pop.SetActive(true);
  ScorePopText->text = "+ 10";
  TweenOptions opts;
  opts.ease = Ease::EaseInBack;
  Tweener::MoveToY(Ref<GameObject>(&pop), 800.f, moveSeconds, opts);
  Invoke("HideScorePop", 1.f);
}

void GameManager::HideScorePop() {
  if (ScorePopText) ScorePopText->gameObject().SetActive(false);
}

void GameManager::SetAlert(bool on) {
  if (!AlertImage) return;
  for (auto* p : AlertImage->GetComponents<ScreenPicture>()) p->SetEnabled(on);
  for (auto* i : AlertImage->GetComponents<Image>()) i->SetEnabled(on);
  // The beeps are an effect: with effects off the red wash comes alone.
  const bool effectsOn = PrefStore::GetInt(PrefKeys::soundKey, 0) == 0;
  for (auto* a : AlertImage->GetComponents<AudioSource>()) a->SetEnabled(on && effectsOn);
}

void GameManager::ShowBullets() { SetText(BulletText, btscount); }

// ---------------------------------------------------------------- pause

void GameManager::GamePause() {
  if (HUD) HUD->SetActive(false);
  if (SoundController::Static) SoundController::Static->PlayClickSound();
  if (pausePageCanvas) pausePageCanvas->SetActive(true);
  Time::timeScale = 0.f;
}

void GameManager::Resume() {
  if (SoundController::Static) SoundController::Static->PlayClickSound();
  Time::timeScale = 1.f;
  if (pausePageCanvas) pausePageCanvas->SetActive(false);
  if (HUD) HUD->SetActive(true);
}

void GameManager::ReStart() {
  Time::timeScale = 1.f;
  Go("LoadingScene");
  Loading::LevelToLoad = SceneManager::GetActiveScene().name;
}

// ---------------------------------------------------------------- outcome

void GameManager::Check() {
  if (Tgcount > 0) return;
  Tgcount = 0;
  Log("Completed");
  Invoke("LevelCompleted", 0.f);
  if (btscount == 0) Invoke("LevelCompleted", 1.f);
}

void GameManager::CheckforFail() {
  if (btscount == 0 && Tgcount >= 1) {
    Log("fail");
    Invoke("LevelFailed", 0.5f);
  }
}

void GameManager::LevelCompleted() {
  SetAlert(false);
  if (ThemeRun::theme != 0) {
    // A level of the older theme pages: only theme 1 counts its progress, and the older
    // level complete scene pays the bonus.
    if (ThemeRun::theme == 1 && PrefStore::GetInt(PrefKeys::UnlockTheme1) == SelectLevel::levelnum)
      PrefStore::SetInt(PrefKeys::UnlockTheme1, SelectLevel::levelnum + 1);
    Go("LevelComplete");
    return;
  }
  // Only the highest unlocked level opens the next one; a second completion of the same
  // level finds it already below the stored count.
  const int unlocked = PrefStore::GetInt(PrefKeys::unlockedLevels);
  if (LevelSelectionCs::selectedLevel >= unlocked) PrefStore::SetInt(PrefKeys::unlockedLevels, unlocked + 1);
  if (ThemeRun::FromFlightMenu()) {
    Go("LevelComplete");  // its result script pays the reward there
    return;
  }
  MenuCs::fromLevelComplete = true;
  Go("ResultScene");
}

void GameManager::LevelFailed() {
  // Due half a second after the countdown reached 0 or after the last bullet missed; a
  // countdown at or below 0 says which.
  if (requestFrame_ != Time::frameCount()) failReason = time <= 0 ? FailReason::Time : FailReason::Bullets;
  SetAlert(false);
  if (ThemeRun::theme != 0 || ThemeRun::FromFlightMenu()) {
    Go("LevelFailedd");
    return;
  }
  MenuCs::fromLevelFailed = true;
  Go("ResultScene");
}

void GameManager::lvlFailed() {
  if (requestFrame_ != Time::frameCount()) failReason = lateFailReason_;
  // The camera-flight menu has no failed page of its own: its failed scene says so.
  if (ThemeRun::theme != 0 || ThemeRun::FromFlightMenu()) {
    Go("LevelFailedd");
    return;
  }
  MenuCs::fromLevelFailed = true;
  Go("Menu");
}

void GameManager::Go(const std::string& scene) {
  // Outcomes due in the same frame: the first one's scene stands (its flags are all set).
  if (requestFrame_ == Time::frameCount()) return;
  requestFrame_ = Time::frameCount();
  SceneManager::LoadScene(scene);
}

// ---------------------------------------------------------------- bound in older scenes

void GameManager::HomePage() { Go("MainMenu"); }

void GameManager::levelnum() {
  // The theme pages are "LevelSelection1" to "LevelSelection3"; a level number past them
  // goes back to the theme page the level came from (theme 1 when it came from none).
  const std::string page = "LevelSelection" + std::to_string(levelno);
  if (SceneManager::HasScene(page)) return Go(page);
  const std::string back = "LevelSelection" + std::to_string(ThemeRun::theme == 0 ? 1 : ThemeRun::theme);
  Log("------ No scene \"" + page + "\"; back to " + back);
  Go(back);
}

void GameManager::MakeTimeZero() { Time::timeScale = 0.f; }

void GameManager::RefillBullets() { bulletcount = 6; }

void GameManager::DecreaseScore() {
  score -= 1;
  SetText(ScoreText, score);
}

void GameManager::decreasetargetcount() {
  Targetcount -= 1;
  ShowBullets();
  PlayScorePop(1.f);
}

void GameManager::Fields(FieldTable& t) {
  GF_FIELDS(t, levelno, Tgcount, btscount, time, bullets, pausePageCanvas, shootDown, shootUp, AlertImage, HUD, Alerted,
            buildTexPageWidth, buildTexPageHeight, score, bulletcount, Targetcount);
}

}  // namespace glimmerfold
