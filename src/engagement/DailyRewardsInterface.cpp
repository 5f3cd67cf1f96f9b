/*
 * Runs the daily reward page on top of the DailyRewards controller. The controller holds the
 * state; this page asks it to check or claim and then rebuilds the tiles from its fields with
 * UpdateUI. Success comes back through listeners added in Start and removed in OnDestroy, because
 * the controller outlives the page. While nothing is due, Update shows a countdown and checks
 * again when it runs out. The reset and advance handlers change the controller's clock or store,
 * then follow the same check-and-redraw order.
 */
#include "engagement/DailyRewardsInterface.h"

#include <cstdio>

#include "core/Loading.h"
#include "engagement/DailyRewardUI.h"
#include "engagement/DailyRewards.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

DailyRewardsInterface::DailyRewardsInterface() {
  GF_METHODS(OnClaimClick, CloseRewardPage, OnCloseRewardsClick, OnResetClick, OnAdvanceDayClick, OnAdvanceHourClick);
}

void DailyRewardsInterface::Start() {
  // Has to precede CheckRewards, which shows or hides the close button through this reference.
  _instance = this;
  DailyRewards* rewards = DailyRewards::instance();
  if (rewards->rewards.empty()) LogWarning("DailyRewards: the calendar has no days; the page offers nothing");
  rewards->CheckRewards();
  Ref<DailyRewardsInterface> self(this);
  // The returned handle is kept for OnDestroy, and the Ref makes a call that arrives after the
  // page is gone do nothing.
  claimListener_ = rewards->onClaimPrize.Add([self](int day) {
    if (self) self->OnClaimPrize(day);
  });
  alreadyListener_ = rewards->onPrizeAlreadyClaimed.Add([self](int day) {
    if (self) self->OnPrizeAlreadyClaimed(day);
  });
  UpdateUI();
}

void DailyRewardsInterface::OnDestroy() {
  // Tests the reference directly, because instance() would create a new controller when none is
  // left.
  if (DailyRewards::_instance) {
    DailyRewards::_instance->onClaimPrize.Remove(claimListener_);
    DailyRewards::_instance->onPrizeAlreadyClaimed.Remove(alreadyListener_);
  }
  // Cleared only if it still points here, so a page that has started since keeps its registration.
  if (_instance.get() == this) _instance = nullptr;
}

// Throws the old tiles away and builds new ones from the controller's fields. It does not check
// the clock itself, so callers that changed the state run CheckRewards first.
void DailyRewardsInterface::UpdateUI() {
  DailyRewards* rewards = DailyRewards::instance();
  if (dailyRewardsGroup) {
    const std::vector<Transform*> old = dailyRewardsGroup->transform().children();
    for (Transform* tile : old) {
      tile->gameObject().SetActive(false);  // gone at the end of the frame; out of sight now
      Destroy(&tile->gameObject());
    }
  }
  bool anyAvailable = false;
  const int count = int(rewards->rewards.size());
  // Rounds up: 7 days at 4 per row give (7 + 3) / 4 = 2 rows.
  const int rows = (count + tilesPerRow - 1) / std::max(1, tilesPerRow);
  for (int i = 0; i < count; ++i) {
    if (!dailyRewardPrefab || !dailyRewardsGroup) break;
    GameObject* tile = Instantiate(dailyRewardPrefab, &dailyRewardsGroup->transform());
    tile->name = "dailyTile" + std::to_string(i + 1);
    tile->transform().SetLocalScale({1, 1, 0});
    // Rows of tilesPerRow, centred in the grid, the last row centred on its own.
    const int row = i / tilesPerRow, col = i % tilesPerRow;
    // With 7 days at 4 per row the second row holds min(4, 7 - 4) = 3 tiles. They sit at -1, 0 and
    // 1 steps across, the full row at -1.5 to 1.5, and the two rows at +0.5 and -0.5 steps
    // vertically.
    const int inRow = std::min(tilesPerRow, count - row * tilesPerRow);
    RectTransform::Of(*tile).SetAnchoredPosition(
        {(float(col) - float(inRow - 1) / 2) * tileStep.x, (float(rows - 1) / 2 - float(row)) * tileStep.y});
    auto* ui = tile->GetComponent<DailyRewardUI>();
    if (!ui) continue;
    ui->day = i + 1;
    ui->reward = rewards->rewards[size_t(i)];
    ui->isAvailable = ui->day == rewards->availableReward;
    // All days up to the last claimed count as taken; when a run restarts, CheckRewards has set
    // lastReward to 0 and no tile is marked.
    ui->isClaimed = ui->day <= rewards->lastReward;
    if (ui->txtDay) ui->txtDay->gameObject().name = "dailyTileDay" + std::to_string(i + 1);
    if (ui->txtReward) ui->txtReward->gameObject().name = "dailyTileReward" + std::to_string(i + 1);
    // Every text of the page has a name of its own; the tile template's others too.
    for (Transform* part : tile->transform().children())
      if (part->gameObject().name == "txtCoins") part->gameObject().name = "dailyTileCoins" + std::to_string(i + 1);
    ui->Refresh();
    if (ui->isAvailable) anyAvailable = true;
  }
  // The claim button and the countdown exclude each other. Hiding the text also stops the
  // countdown in Update, which returns early while it is inactive.
  if (btnClaim) btnClaim->SetActive(anyAvailable);
  if (txtTimeDue) txtTimeDue->gameObject().SetActive(!anyAvailable);
}

// Hours are not wrapped at 24: 90061 seconds gives 25:01:01. Update calls this only with time
// remaining, so the parts are not negative.
std::string DailyRewardsInterface::Clock(int64_t totalSeconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", (long long)(totalSeconds / 3600), int(totalSeconds / 60 % 60),
                int(totalSeconds % 60));
  return buf;
}

void DailyRewardsInterface::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
  if (!txtTimeDue || !txtTimeDue->gameObject().activeSelf()) return;
  DailyRewards* rewards = DailyRewards::instance();
  // Only a claim on record counts down (a calendar without days has nothing to wait for).
  if (rewards->availableReward != 0) return;
  // Claim time plus 24 hours minus the clock: claimed at 10:00 with the clock at 15:30, this is
  // -5:30 + 24:00 = 18:30:00.
  const TimeSpan remaining = (rewards->lastRewardTime - rewards->timer) + TimeSpan{TimeSpan::kTicksPerDay};
  if (remaining.TotalSeconds() <= 0) {
    // At zero a full day has passed, so the check sets availableReward to a day other than 0 and
    // this branch is not entered again on the next frame.
    rewards->CheckRewards();
    UpdateUI();
    return;
  }
  // Whole hours: right after a claim this reads 24:00:00, not the hour of the day 00.
  txtTimeDue->text = "Return in " + Clock(remaining.ticks / TimeSpan::kTicksPerSecond) + " to claim your reward";
}

void DailyRewardsInterface::OnClaimClick() {
  DailyRewards* rewards = DailyRewards::instance();
  // Before this returns, the listener has opened the "you got" panel and the controller has
  // checked the store again, so UpdateUI draws the state after the claim. With nothing due the day
  // passed is 0, which pays nothing.
  rewards->ClaimPrize(rewards->availableReward);
  UpdateUI();
}

void DailyRewardsInterface::CloseRewardPage() {
  // Set before the scene change, since the loading scene reads the name when it starts.
  Loading::LevelToLoad = "Menu";
  SceneManager::LoadScene("LoadingScene");
}

void DailyRewardsInterface::OnBackKey() {
  // One press does what the control on top does: the "you got" panel's OK first, then the
  // page's close control while it shows. A waiting reward hides the close control, so the
  // key, like the page, asks for the claim first.
  if (panelReward && panelReward->activeSelf()) {
    OnCloseRewardsClick();
    return;
  }
  if (closeBtn && closeBtn->activeInHierarchy()) {
    CloseRewardPage();
    return;
  }
  Log("------ DailyRewards: back key ignored, today's reward waits to be claimed");
}

void DailyRewardsInterface::OnCloseRewardsClick() {
  if (panelReward) panelReward->SetActive(false);
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  DailyRewards* rewards = DailyRewards::instance();
  if (panelReward) panelReward->SetActive(true);
  // The day is checked before it indexes the list; outside the calendar the panel keeps its
  // previous text.
  if (txtReward && day >= 1 && day <= int(rewards->rewards.size()))
    txtReward->text = "You got " + std::to_string(rewards->rewards[size_t(day - 1)]) + " coins!";
}

void DailyRewardsInterface::OnPrizeAlreadyClaimed(int day) {
  Log("Daily reward of day " + std::to_string(day) + " was claimed already");
}

void DailyRewardsInterface::OnResetClick() {
  DailyRewards* rewards = DailyRewards::instance();
  rewards->Reset();
  // The clock is read from the device again, which also undoes any hours or days added by the two
  // advance handlers.
  rewards->timer = DeviceClock::Now();
  rewards->CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() {
  DailyRewards* rewards = DailyRewards::instance();
  // Only the controller's clock moves. One step after a fresh claim offers the next day; two steps
  // without claiming make 48 hours and start again at day 1.
  rewards->timer = rewards->timer.AddHours(24);
  rewards->CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
  DailyRewards* rewards = DailyRewards::instance();
  // After a fresh claim, 24 such steps make the next day due; fewer just shorten the countdown.
  rewards->timer = rewards->timer.AddHours(1);
  rewards->CheckRewards();
  UpdateUI();
}

void DailyRewardsInterface::Fields(FieldTable& t) { GF_FIELDS(t, panelReward, closeBtn, btnClaim); }

}  // namespace glimmerfold
