#pragma once
// The timed reward: a period of maxTime seconds of game time counts down, then the reward
// may be claimed (onCanClaim); a claim starts the next period. The start of the period is
// kept in "TimedRewardsTime" and moves with the countdown, so a period resumes after a
// restart with what was left minus the real time the game was closed. Lives for the whole run.
#include "engagement/RewardListeners.h"
#include "platform/base/DateTime.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class TimedRewards : public Behaviour {
 public:
  DateTime lastRewardTime;       // the stored start of the period
  TimeSpan timer;                // time left
  float maxTime = 3600;          // seconds of one period
  RewardListeners<> onCanClaim;  // told once when the period has run out
  bool canClaim = false;

  static constexpr const char* TIMED_REWARDS_TIME = "TimedRewardsTime";
  static constexpr const char* FMT = "O";

  static inline Ref<TimedRewards> _instance;
  // The live controller; else the first one found; else a new hidden surviving one.
  static TimedRewards* instance();

  TimedRewards();

  void Awake() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void InitializeTimer();
  // A new period from now (pays nothing by itself).
  void Claim();
  void Reset();

 private:
  TimeSpan MaxSpan() const { return TimeSpan::FromSeconds(maxTime); }
  bool duplicate_ = false;
  double timerSeconds_ = 0;  // timer, for tools
};

}  // namespace glimmerfold
