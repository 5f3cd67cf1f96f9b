/*
 * Decides which day of the calendar may be claimed and pays it out. CheckRewards reads the stored
 * claim, compares it with timer and sets availableReward, lastReward and the page's close button.
 * ClaimPrize pays, writes the store and runs CheckRewards again, so the fields follow from what
 * was saved. Update moves timer on but judges nothing; a caller has to run CheckRewards for a new
 * day to be noticed.
 */
#include "engagement/DailyRewards.h"

#include <cmath>
#include <string>

#include "core/PrefKeys.h"
#include "engagement/DailyRewardsInterface.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

// The header spells these two keys out itself; if either drifted from PrefKeys the build stops
// here, before code using the two spellings could read and write different entries.
static_assert(std::string_view(DailyRewards::LAST_REWARD_TIME) == PrefKeys::LastRewardTime);
static_assert(std::string_view(DailyRewards::LAST_REWARD) == PrefKeys::LastReward);

DailyRewards* DailyRewards::instance() {
  if (_instance) return _instance.get();
  if (auto* found = GameObject::FindObjectOfType<DailyRewards>()) return _instance = found, found;
  GameObject* holder = GameObject::Create("DailyRewards");
  ::DontDestroyOnLoad(holder);
  return holder->AddComponent<DailyRewards>();
}

DailyRewards::DailyRewards() { GF_METHODS(CheckRewards, Reset); }

void DailyRewards::Awake() {
  ::DontDestroyOnLoad(&gameObject());
  if (!_instance) {
    _instance = this;
  } else if (_instance.get() != this) {
    // Destruction waits for the end of the frame, so the flag keeps a surplus controller from
    // counting time meanwhile.
    duplicate_ = true;
    Destroy(&gameObject());
  }
}

void DailyRewards::Update() {
  if (duplicate_) return;
  // At most one clock second per frame, and none while the game stands still.
  t += Time::deltaTime();
  if (t >= 1) {
    timer = timer.AddSeconds(1);
    // Counting restarts from zero, so the overshoot is dropped: 1.02 s gathered moves the clock by
    // one second.
    t = 0;
  }
}

void DailyRewards::Initialize() {
  // Read from the device once; later checks reuse the running clock, as isInitialized is then set.
  timer = DeviceClock::Now();
  isInitialized = true;
}

void DailyRewards::SetCloseButton(bool visible) {
  if (DailyRewardsInterface::_instance && DailyRewardsInterface::_instance->closeBtn)
    DailyRewardsInterface::_instance->closeBtn->SetActive(visible);
}

void DailyRewards::CheckRewards() {
  if (!isInitialized) Initialize();
  const std::string lastClaim = PrefStore::GetString(LAST_REWARD_TIME, "");
  lastReward = PrefStore::GetInt(LAST_REWARD, 0);

  std::optional<DateTime> parsed;
  if (!lastClaim.empty()) {
    parsed = DateTime::ParseRoundTrip(lastClaim);
    if (!parsed) {
      LogWarning("DailyRewards: stored \"" + std::string(LAST_REWARD_TIME) + "\" is not a round-trip date-time ('" +
                 lastClaim.substr(0, 64) + "'); treating the calendar as never claimed");
      lastReward = 0;
    }
  }
  if (!parsed) {
    Log("reward available, close btn deactivate here");
    // A calendar without days offers nothing: its page must still let the player leave.
    SetCloseButton(rewards.empty());
    availableReward = 1;
    return;
  }
  const int days = int(rewards.size());
  if (lastReward < 0 || lastReward > days) {
    // A day the calendar does not have: read it as the calendar finished, day 1 comes next.
    LogWarning("DailyRewards: stored \"" + std::string(LAST_REWARD) + "\" is " + std::to_string(lastReward) +
               ", outside the " + std::to_string(days) + " days of the calendar; the calendar counts as finished");
    lastReward = days;
  }

  lastRewardTime = *parsed;
  // Measured on the controller's own clock, the one ClaimPrize stamps claims with.
  const double hours = (timer - lastRewardTime).TotalHours();
  Log("Last claim was " + std::to_string(int64_t(hours)) + " hours ago.");
  // A claim dated after the clock (the device clock was set back) leaves nothing due yet.
  const int daysSince = hours < 0 ? 0 : int(std::fabs(hours) / 24);

  // Whole days are counted by truncation: 30 hours gives 1, 47 gives 1, 48 gives 2. With day 3
  // claimed last, 30 hours offers day 4, and 48 hours falls through to the last branch and offers
  // day 1.
  if (daysSince == 1) {
    if (lastReward == days) {
      availableReward = 1;
      // Clearing the last day makes the page show the whole calendar as unclaimed for the new run.
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      Log("Player can claim prize " + std::to_string(availableReward));
    }
    SetCloseButton(false);
  } else if (daysSince == 0) {
    Log("No claim for you. Try tomorrow ");
    SetCloseButton(true);
    availableReward = 0;
  } else {
    availableReward = 1;
    lastReward = 0;
    Log("Prize reset ");
    SetCloseButton(false);
  }
  // This overrides the branches above: with no days there is nothing to claim, and a hidden close
  // button would hold the player on the page.
  if (rewards.empty()) SetCloseButton(true);
}

void DailyRewards::ClaimPrize(int day) {
  // Guards the index into rewards, since availableReward is 1 even for an empty calendar.
  const bool onCalendar = day >= 1 && day <= int(rewards.size());
  if (onCalendar && availableReward == day) {
    // Listeners run before anything is stored, so during this call the coin balance and the last
    // claim still have their old values.
    onClaimPrize.Invoke(day);
    const int coins = rewards[size_t(day - 1)];
    Log("Reward [" + std::to_string(coins) + "] Claimed!");
    PrefStore::SetInt(LAST_REWARD, availableReward);
    PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + coins);
    Log("money added ");
    PrefStore::SetString(LAST_REWARD_TIME, timer.ToRoundTrip());
  } else if (lastReward >= day) {
    onPrizeAlreadyClaimed.Invoke(day);
    Log("Reward already claimed. Try again tomorrow");
  } else {
    Log("Cannot Claim this reward! Can only claim reward #" + std::to_string(availableReward));
  }
  // Right after a claim the stored time equals timer, so this finds 0 days passed, sets
  // availableReward to 0 and shows the close button.
  CheckRewards();
}

// Only the store is changed; availableReward and lastReward keep their values until the next
// CheckRewards. Coins already paid stay.
void DailyRewards::Reset() {
  PrefStore::DeleteKey(LAST_REWARD);
  PrefStore::DeleteKey(LAST_REWARD_TIME);
}

void DailyRewards::Fields(FieldTable& table) {
  GF_FIELDS(table, rewards, availableReward, lastReward, isInitialized, t);
}

}  // namespace glimmerfold
