/*
 * Counts game time down in one-second steps and turns each finished period into a won gift. Awake
 * keeps a single timer, Start begins the Wait loop, and Wait calls CountDown. A won gift goes
 * through ShowFreeGift and, half a second later, ShowPopUp to the current FreeGiftOffer.
 * FreeGiftWon is the state shared with the offer and the gift panel.
 */
#include "engagement/FreeGiftTimer.h"

#include <charconv>

#include "engagement/FreeGiftOffer.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

// A won gift waits for the rest of the run only.
const RunState::Reset kRunState([] { FreeGiftTimer::FreeGiftWon = false; });

FreeGiftTimer::FreeGiftTimer() {
  GF_METHODS(CountDown, MinusMinute, StopTimer, ShowFreeGift, ShowPopUp);
  RegisterRoutine("Wait", [this] { return Wait(); });
}

void FreeGiftTimer::Awake() {
  // The first timer of the run keeps counting; the menu scene's copy on a later visit goes.
  if (instance && instance.get() != this) {
    // The flag stops OnEnable and Start from adding a listener or a second countdown for the copy
    // being destroyed.
    duplicate_ = true;
    Destroy(&gameObject());
    return;
  }
  instance = this;
}

void FreeGiftTimer::OnEnable() {
  if (duplicate_) return;
  Ref<FreeGiftTimer> self(this);
  sceneLoadedListener_ = SceneManager::AddSceneLoaded([self](const Scene& scene, LoadSceneMode) {
    if (!self) return;
    self->PlaceDisplay(scene.name);
    if (scene.name == "LevelComplete") self->ShowFreeGift();
  });
}

void FreeGiftTimer::OnDisable() {
  if (sceneLoadedListener_) SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
  sceneLoadedListener_ = 0;
}

void FreeGiftTimer::Start() {
  if (duplicate_) return;
  ::DontDestroyOnLoad(&gameObject());
  // The scene already active gets its display state here; later ones get it from the scene-loaded
  // listener.
  PlaceDisplay(SceneManager::GetActiveScene().name);
  StartCoroutine(Wait());
}

void FreeGiftTimer::PlaceDisplay(const std::string& scene) {
  if (!display) return;
  bool shown = shownIn.empty();
  for (const std::string& name : shownIn) shown |= name == scene;
  display->SetActive(shown);
}

Routine FreeGiftTimer::Wait() {
  for (;;) {
    co_await WaitForSeconds{1.f};
    CountDown();
  }
}

void FreeGiftTimer::CountDown() {
  // Borrows a minute before the second is taken: 10:00 becomes 9 and 60, then MinusSeconds makes
  // it "9:59".
  if (Seconds <= 0) {
    Minutes -= 1;
    Seconds = 60;
  }
  if (Minutes >= 0) MinusSeconds();
  if (Minutes <= 0 && Seconds <= 0) {
    Log("Time Up");
    Minutes = 10;
    Seconds = 0;
    // A flag, not a count: further periods that end before the claim add no second gift.
    FreeGiftWon = true;
    // The older flow shows it in its own scene; the page-based flow on the level complete page.
    if (SceneManager::GetActiveScene().name == "LevelComplete" || FreeGiftOffer::current) ShowFreeGift();
  }
}

void FreeGiftTimer::MinusSeconds() {
  Seconds -= 1;
  if (!TimerGui) return;
  if (Seconds < 10) TimerGui->text = Shortest(Minutes) + ":0" + Shortest(Seconds);
  if (Seconds > 9) TimerGui->text = Shortest(Minutes) + ":" + Shortest(Seconds);
}

void FreeGiftTimer::MinusMinute() { Minutes -= 1; }

// The next CountDown borrows to -1 minutes and 60 seconds, where neither of its later conditions
// holds, so the count stands still and no gift is won.
void FreeGiftTimer::StopTimer() { Minutes = Seconds = 0; }

void FreeGiftTimer::ShowFreeGift() {
  if (!FreeGiftWon) return;
  Log("you won free gift");
  Invoke("ShowPopUp", 0.5f);
}

void FreeGiftTimer::ShowPopUp() {
  // The page is looked up again because it may have closed during the delay; the gift then stays
  // won.
  if (FreeGiftOffer::current) FreeGiftOffer::current->Offer();
}

// Whole floats print without a fraction, 9 as "9", which the "m:ss" text relies on.
std::string FreeGiftTimer::Shortest(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

void FreeGiftTimer::Fields(FieldTable& t) { GF_FIELDS(t, Minutes, Seconds, FreeGiftWon); }

}  // namespace glimmerfold
