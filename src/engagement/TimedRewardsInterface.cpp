/*
 * Displays the state of the TimedRewards controller and pays out its claims. Start registers for
 * the controller's event, Update writes the remaining time each frame, and OnClaimClick restarts
 * the period before adding the coins to the stored balance. The controller owns the timer; this
 * page holds only its listener id and widgets.
 */
#include "engagement/TimedRewardsInterface.h"

#include <string>

#include "core/PrefKeys.h"
#include "engagement/DailyRewardsInterface.h"
#include "engagement/TimedRewards.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

TimedRewardsInterface::TimedRewardsInterface() { GF_METHODS(OnClaimClick, OnResetClick, OnCloseRewardClick); }

void TimedRewardsInterface::Start() {
  TimedRewards* rewards = TimedRewards::instance();
  Ref<TimedRewardsInterface> self(this);
  listener_ = rewards->onCanClaim.Add([self] {
    if (self) self->OnCanClaim();
  });
  // Must come before the canClaim check, or it would wipe the ready text and disable the button
  // again.
  Reset();
  // A period that ran out before the page opened told nobody: read it now.
  if (rewards->canClaim) OnCanClaim();
}

void TimedRewardsInterface::OnDestroy() {
  // Reads _instance rather than calling instance(), which could create a new controller during
  // teardown.
  if (TimedRewards::_instance) TimedRewards::_instance->onCanClaim.Remove(listener_);
}

void TimedRewardsInterface::Update() {
  TimedRewards* rewards = TimedRewards::instance();
  // Stopping at zero keeps the ready text from being overwritten. The division drops the fraction,
  // so 2.9 s left is passed on as 2.
  if (txtTimer && rewards->timer.ticks > 0)
    txtTimer->text = DailyRewardsInterface::Clock(rewards->timer.ticks / TimeSpan::kTicksPerSecond);
}

void TimedRewardsInterface::Reset() {
  if (txtTimer) txtTimer->text = "";
  if (btnClaim) btnClaim->interactable = false;
}

void TimedRewardsInterface::OnCanClaim() {
  if (btnClaim) btnClaim->interactable = true;
  if (txtTimer) txtTimer->text = "You prize is ready to be claimed!";
}

void TimedRewardsInterface::OnClaimClick() {
  TimedRewards* rewards = TimedRewards::instance();
  if (!rewards->canClaim) {
    Log("------ Timed reward not ready yet");
    return;
  }
  // Clears canClaim before the payment, so another click in the new period ends at the check above
  // and pays nothing.
  rewards->Claim();
  Reset();
  PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + claimCoins);
  if (txtReward) txtReward->text = "You got " + std::to_string(claimCoins) + " coins!";
  if (panelReward) panelReward->SetActive(true);
}

void TimedRewardsInterface::OnResetClick() {
  Reset();
  TimedRewards::instance()->Reset();
}

void TimedRewardsInterface::OnCloseRewardClick() {
  if (panelReward) panelReward->SetActive(false);
}

void TimedRewardsInterface::Fields(FieldTable& t) { GF_FIELDS(t, claimCoins, panelReward); }

}  // namespace glimmerfold
