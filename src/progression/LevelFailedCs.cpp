/*
 * Explains a failed level. Start picks its words from GameManager::failReason, so the reason must
 * be set before the page starts, and it shows the stored score without changing it. It then raises
 * adType, lets the shared counter step see the new value, and runs the ad scheduler with 0 where
 * the complete page passes the balance.
 */
#include "progression/LevelFailedCs.h"

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "gameplay/GameManager.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"
#include "progression/ResultPageCounter.h"

namespace glimmerfold {

namespace {

void SlideFromY(const Ref<GameObject>& obj, float y) {
  if (obj) Tweener::MoveFromY(obj, y, 1.f, TweenWith(Ease::EaseOutExpo, 0.1f, true));
}
}  // namespace

LevelFailedCs::LevelFailedCs() { GF_METHODS(ShowAd, NormalVideo, CheckAdType); }

// The pointers refer to string literals, which last for the whole run, so a Words can be copied
// and kept freely.
LevelFailedCs::Words LevelFailedCs::WordsFor(GameManager::FailReason why) {
  using R = GameManager::FailReason;
  // There is no default label: a reason without a case of its own falls through to the general
  // words after the switch.
  switch (why) {
    case R::Time:
      return {"TIME'S UP", "Go for the near bottles first; the special bottle adds time."};
    case R::Bullets:
      return {"OUT OF BULLETS", "Every miss costs a bullet; a box gives two more."};
    case R::PersonHit:
      return {"YOU HIT A PERSON", "Never shoot the people: wait until the bottle is clear."};
    case R::BottleLanded:
      return {"A BOTTLE HIT THE GROUND", "Shoot thrown bottles before they land."};
    case R::None:
      break;
  }
  return {"SO CLOSE!", "Steady your aim and try again."};
}

void LevelFailedCs::Start() {
  const Words words = WordsFor(GameManager::failReason);
  if (reasonTxt) reasonTxt->text = words.reason;
  if (hintTxt) hintTxt->text = words.hint;
  PlayEntryAnimations();
  if (totalScoreTxt) totalScoreTxt->text = std::to_string(PrefStore::GetInt(PrefKeys::totalScore, 0));
  GameManager::adType += 1;
  CheckAdType();
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::LF, PrefStore::GetInt(PrefKeys::unlockedLevels), 0);
}

void LevelFailedCs::PlayEntryAnimations() {
  // All four share one timing here, a 0.1 s delay and a 1 s slide, so they arrive together at 1.1
  // s.
  SlideFromY(lcTitle, 700);
  SlideFromY(nextBtn, -700);
  SlideFromY(homeBtn, -700);
  SlideFromY(mgBtn, -700);
}

void LevelFailedCs::CheckAdType() { ResultPageCounter::CheckAdType(*this); }

void LevelFailedCs::Fields(FieldTable& t) { t.Add("adType", GameManager::adType); }

}  // namespace glimmerfold
