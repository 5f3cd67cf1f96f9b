#pragma once
// The daily reward calendar: pays rewards[0], rewards[1], ... on successive days of play,
// one claim per day. The last claim's time and day are kept in "LastRewardTime" and
// "LastReward"; 24 to 48 hours after a claim the next day is offered (day 1 again after the
// last one), 48 hours or more after it the run of days starts again at day 1. The clock it
// judges by is the device's local time when it first checks, moved on by whole seconds of
// game time, so it stands still while the game is paused. Lives for the whole run.
#include <string>
#include <vector>

#include "engagement/RewardListeners.h"
#include "platform/base/DateTime.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class DailyRewards : public Behaviour {
 public:
  std::vector<int> rewards;                    // coins of day 1, day 2, ...; its length is the calendar's (scene data)
  DateTime timer;                              // the controller's clock (see above)
  DateTime lastRewardTime;                     // time of the last claim, read from the store
  int availableReward = 0;                     // the day that may be claimed now; 0: nothing to claim
  int lastReward = 0;                          // the day claimed last; 0: none in the current run of days
  RewardListeners<int> onClaimPrize;           // told of a successful claim (day)
  RewardListeners<int> onPrizeAlreadyClaimed;  // told of a claim for a day already taken
  float t = 0;                                 // seconds of game time gathered towards the next clock second
  bool isInitialized = false;

  static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
  static constexpr const char* LAST_REWARD = "LastReward";
  static constexpr const char* FMT = "O";  // the round-trip form of the stored times

  static inline Ref<DailyRewards> _instance;
  // The live controller; else the first one found in the loaded scenes; else a new hidden
  // object that survives scene changes, carrying a new controller.
  static DailyRewards* instance();

  DailyRewards();

  void Awake() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void Initialize();  // timer = the device's local time now
  // Works out availableReward (and lastReward) from the store and the clock.
  void CheckRewards();
  void ClaimPrize(int day);
  void Reset();  // forgets the stored claim

 private:
  void SetCloseButton(bool visible);
  bool duplicate_ = false;
};

}  // namespace glimmerfold
