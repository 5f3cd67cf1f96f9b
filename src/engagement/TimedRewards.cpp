/*
 * Counts one reward period down in game time and keeps it across restarts through a single stored
 * date. Awake settles which object is the live one and restores the timer, Update counts down and
 * raises the event once, and Claim or Reset starts a full period. While canClaim is set, Update
 * stands still.
 */
#include "engagement/TimedRewards.h"

#include <string>

#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

static_assert(std::string_view(TimedRewards::TIMED_REWARDS_TIME) == PrefKeys::TimedRewardsTime);

TimedRewards* TimedRewards::instance() {
  if (_instance) return _instance.get();
  // The comma expression stores the found object in _instance, then returns the raw pointer.
  if (auto* found = GameObject::FindObjectOfType<TimedRewards>()) return _instance = found, found;
  GameObject* holder = GameObject::Create("TimedRewards");
  ::DontDestroyOnLoad(holder);
  return holder->AddComponent<TimedRewards>();
}

TimedRewards::TimedRewards() { GF_METHODS(Claim, Reset); }

void TimedRewards::Awake() {
  ::DontDestroyOnLoad(&gameObject());
  if (!_instance) {
    _instance = this;
  } else if (_instance.get() != this) {
    // Keeps Update of the surplus object from counting down or writing the shared key, should it
    // still run before the object is gone.
    duplicate_ = true;
    Destroy(&gameObject());
    return;
  }
  InitializeTimer();
}

void TimedRewards::InitializeTimer() {
  const std::string stored = PrefStore::GetString(TIMED_REWARDS_TIME, "");
  std::optional<DateTime> start;
  if (!stored.empty()) {
    start = DateTime::ParseRoundTrip(stored);
    if (!start)
      LogWarning("TimedRewards: stored \"" + std::string(TIMED_REWARDS_TIME) + "\" is not a round-trip date-time ('" +
                 stored.substr(0, 64) + "'); a full period starts");
  }
  if (!start) {
    timer = MaxSpan();
    timerSeconds_ = timer.TotalSeconds();
    return;
  }
  lastRewardTime = *start;
  // With a 3600 s period, a start 1000 s ago leaves 2600 s. A start 5000 s ago gives -1400 s, and
  // the first Update then makes the reward claimable.
  timer = MaxSpan() - (DeviceClock::Now() - lastRewardTime);
  // A start dated after the device's clock (the clock was set back) waits one period, not more.
  if (timer > MaxSpan()) timer = MaxSpan();
  timerSeconds_ = timer.TotalSeconds();
}

void TimedRewards::Update() {
  if (duplicate_ || canClaim) return;
  timer -= TimeSpan::FromSeconds(Time::deltaTime());
  timerSeconds_ = timer.TotalSeconds();
  if (timer.ticks > 0) {
    // Stores the start that matches the time left: 2600 s left of 3600 s is written as 1000 s ago,
    // which InitializeTimer turns back into 2600 s.
    PrefStore::SetString(TIMED_REWARDS_TIME, (DeviceClock::Now() + timer - MaxSpan()).ToRoundTrip());
  } else {
    canClaim = true;
    onCanClaim.Invoke();
  }
}

void TimedRewards::Claim() {
  PrefStore::SetString(TIMED_REWARDS_TIME, DeviceClock::Now().ToRoundTrip());
  timer = MaxSpan();
  timerSeconds_ = timer.TotalSeconds();
  canClaim = false;
}

void TimedRewards::Reset() {
  // Unlike Claim, this leaves no start stored; the next Update with time left writes one.
  PrefStore::DeleteKey(TIMED_REWARDS_TIME);
  canClaim = false;
  timer = MaxSpan();
  timerSeconds_ = timer.TotalSeconds();
}

void TimedRewards::Fields(FieldTable& t) {
  GF_FIELDS(t, maxTime, canClaim);
  t.Add("timer", timerSeconds_);
}

}  // namespace glimmerfold
