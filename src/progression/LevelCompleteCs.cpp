/*
 * Pays the reward of the level just played and shows the result. Start takes the level number from
 * LevelSelectionCs, looks up its reward, adds it to both stored totals and then fills the texts.
 * After that it steps the advert counter and runs the ad scheduler. Each start of the page pays, a
 * replayed level included.
 */
#include "progression/LevelCompleteCs.h"

#include <array>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "core/StoredCounts.h"
#include "gameplay/GameManager.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"
#include "progression/LevelSelectionCs.h"
#include "progression/ResultPageCounter.h"

namespace glimmerfold {

namespace {

// Levels 1 to 20.
constexpr std::array<int, 20> kRewards{500,  600,  800,  1000, 2000, 2500, 3000, 3500, 4000, 4500,
                                       5000, 5000, 5000, 5000, 6000, 5500, 5500, 6000, 7000, 10000};
constexpr int kOtherLevelReward = 12000;

// An unset object is skipped, so a page may leave out some of the controls.
void SlideFromY(const Ref<GameObject>& obj, float y, float time, float delay) {
  if (obj) Tweener::MoveFromY(obj, y, time, TweenWith(Ease::EaseOutExpo, delay, true));
}

}  // namespace

int LevelCompleteCs::RewardOf(int level) {
  // Level 1 reads entry 0 (500) and level 20 entry 19 (10000); levels 0 and 21 are both outside
  // the table and pay 12000.
  if (level < 1 || level > int(kRewards.size())) return kOtherLevelReward;
  return kRewards[size_t(level - 1)];
}

LevelCompleteCs::LevelCompleteCs() { GF_METHODS(ShowAd, NormalVideo, Check, ShareOnFB, ShareOnFb, CheckAdType); }

void LevelCompleteCs::Start() {
  _instance = this;
  currentLevel = LevelSelectionCs::selectedLevel;
  PlayEntryAnimations();
  // Has to follow currentLevel, which picks the reward, and precede the sums below, which add
  // levelScore.
  AssignCurrentScore();
  const int totalScore = StoredCounts::Add(PrefStore::GetInt(PrefKeys::totalScore, 0), levelScore);
  const int totalMoney = StoredCounts::Add(PrefStore::GetInt(PrefKeys::totalmoney, 0), levelScore);
  PrefStore::SetInt(PrefKeys::totalScore, totalScore);
  PrefStore::SetInt(PrefKeys::totalmoney, totalMoney);
  if (scoreTxt) scoreTxt->text = std::to_string(levelScore);
  if (totalScoreTxt) totalScoreTxt->text = std::to_string(totalScore);
  if (moneyTxt) moneyTxt->text = std::to_string(totalMoney);
  // Counted before CheckAdType, so the shared step already sees this page in the counter.
  GameManager::adType += 1;
  CheckAdType();
  Invoke("Check", 0.3f);
  // The balance after the reward goes to the scheduler as the score.
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::LC, PrefStore::GetInt(PrefKeys::unlockedLevels), totalMoney);
  // Each level complete page shows the next promoted game.
  if (AdManager::instance) AdManager::instance->ShowLCMoreGames();
}

void LevelCompleteCs::OnDisable() {
  if (AdManager::instance) AdManager::instance->HideLCMoreGames();
}

void LevelCompleteCs::AssignCurrentScore() { levelScore = RewardOf(currentLevel); }

void LevelCompleteCs::PlayEntryAnimations() {
  // Delay plus duration sets when each piece is in place: next and home at 0.3 s, the title at 1.1
  // s, share at 2 s and mgBtn at 2.2 s.
  SlideFromY(lcTitle, 700, 1.f, 0.1f);
  SlideFromY(nextBtn, -700, 0.2f, 0.1f);
  SlideFromY(homeBtn, -700, 0.2f, 0.1f);
  SlideFromY(shareBtn, -700, 1.f, 1.f);
  SlideFromY(mgBtn, -700, 1.f, 1.2f);
}

void LevelCompleteCs::CheckAdType() { ResultPageCounter::CheckAdType(*this); }

void LevelCompleteCs::Fields(FieldTable& t) {
  GF_FIELDS(t, currentLevel, levelScore);
  t.Add("adType", GameManager::adType);
}

}  // namespace glimmerfold
