#include "progression/LevelSelectionCs.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "core/RayTap.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/LevelSelection.h"
#include "progression/SelectLevel.h"
#include "progression/ThemeRun.h"

namespace glimmerfold {

namespace {
// Start values at every application start.
const RunState::Reset kRunState([] {
  LevelSelectionCs::selectedLevel = 0;
  LevelSelection::level = 1;
  SelectLevel::levelnum = 0;
});
const RunState::Reset kThemeRunState([] { ThemeRun::Clear(); });
}  // namespace

namespace {

int Unlocked() { return PrefStore::GetInt(PrefKeys::unlockedLevels, 0); }
}  // namespace

LevelSelectionCs::LevelSelectionCs() {
  GF_METHODS(OnContinueGame, LoadCurrentLevel, NextBtnClick, PrevBtnClick, SecretLevelPlayclick, ReplayLastLevel);
}

void LevelSelectionCs::Start() {
  _instance = this;
  ShowBalance();
  if (Unlocked() == 0) UnLockLevels(1);  // level 1 is always open
  const int unlocked = Unlocked();
  // Completing the last level stores one more than there are levels: every mark goes.
  for (int i = 0; i < unlocked && i < int(allLevelLockIcons.size()); ++i)
    if (allLevelLockIcons[size_t(i)]) allLevelLockIcons[size_t(i)]->SetActive(false);
  indx = unlocked - 1;
  if (!allLevelIcons.empty()) indx = std::min(indx, int(allLevelIcons.size()) - 1);
  // Every level completed: the strip's start position is the slot after the last level,
  // where the final tile offers the last level again.
  const int levelCount = allLevelIcons.empty() ? int(LevelNames.size()) : int(allLevelIcons.size());
  if (finalTile) finalTile->SetActive(unlocked > levelCount);
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::LvlSelection, unlocked, 0);
}

void LevelSelectionCs::OnEnable() { ShowBalance(); }

void LevelSelectionCs::ShowBalance() {
  if (totalMoneyTxt) totalMoneyTxt->text = std::to_string(PrefStore::GetInt(PrefKeys::totalmoney, 0));
}

void LevelSelectionCs::Update() {
  if (levelsRemaing) levelsRemaing->text = std::to_string(Unlocked()) + "/" + std::to_string(kCounterTotal);
  if (auto hit = RayTap::HitName()) On3DButton(*hit);
}

void LevelSelectionCs::On3DButton(const std::string& name) {
  const int last = int(allLevelIcons.size()) - 1;
  if (name == "continueBtn") OnContinueGame();
  if (name == "nextBtn") {
    // The strip stays where it is; only the highlight moves on.
    if (indx < last) {
      ++indx;
      Highlight();
    }
    FadeContinue();
  }
  if (name == "prevBtn") {
    --indx;
    if (indx < 0) {
      indx = std::max(last, 0);
      MoveStrip(0.01f);  // the wrap jumps
    } else {
      MoveStrip(1.f);
    }
    Highlight();
    FadeContinue();
  }
}

void LevelSelectionCs::OnContinueGame() {
  if (indx < Unlocked()) Invoke("LoadCurrentLevel", kContinueDelay);
}

void LevelSelectionCs::LoadCurrentLevel() {
  if (indx < 0 || indx >= int(LevelNames.size())) {
    LogError("LevelSelectionCs: level " + std::to_string(indx + 1) + " has no scene name (the list has " +
             std::to_string(LevelNames.size()) + "); staying on the page");
    return;
  }
  selectedLevel = indx + 1;
  ThemeRun::Clear();  // a level of this page ends on the result pages, whatever was played before
  Loading::LevelToLoad = LevelNames[size_t(selectedLevel - 1)];
  SceneManager::LoadScene("LoadingScene");
}

void LevelSelectionCs::ReplayLastLevel() {
  indx = (allLevelIcons.empty() ? int(LevelNames.size()) : int(allLevelIcons.size())) - 1;
  Log("------ All levels cleared: replaying level " + std::to_string(indx + 1));
  LoadCurrentLevel();
}

void LevelSelectionCs::UnLockLevels(int UnlockNum) { PrefStore::SetInt(PrefKeys::unlockedLevels, UnlockNum); }

void LevelSelectionCs::MoveStrip(float seconds) {
  if (!levelsObj || indx >= int(levelsObjPositions.size())) return;
  // A glide of the scroll view under the strip would fight the move.
  if (Transform* holder = levelsObj->transform().parent())
    if (auto* view = holder->gameObject().GetComponent<ScrollRect>()) view->StopMovement();
  Tweener::MoveToX(levelsObj, levelsObjPositions[size_t(indx)], seconds, TweenWith(Ease::EaseOutExpo, 0, true));
}

void LevelSelectionCs::Highlight() {
  for (size_t i = 0; i < allLevelIcons.size(); ++i) {
    if (!allLevelIcons[i]) continue;
    const float s = int(i) == indx ? 1.f : 0.7f;
    Tweener::ScaleTo(allLevelIcons[i], {s, s, 1}, 1.f, TweenWith(Ease::EaseOutExpo, 0, false, TweenAxes::XY));
  }
}

void LevelSelectionCs::FadeContinue() {
  if (!continueBtn) return;
  Tweener::FadeTo(continueBtn, indx < Unlocked() ? 1.f : 0.5f, 1.f, TweenWith(Ease::Linear));
}

void LevelSelectionCs::Fields(FieldTable& t) { GF_FIELDS(t, selectedLevel, indx, levelsObj, continueBtn, finalTile); }

}  // namespace glimmerfold
