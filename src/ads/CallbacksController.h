#pragma once
// Pays coin rewards into the saved balance ("totalmoney"): a watched rewarded video by
// AdManager's VideoRewardType, and the framework's other rewards. Every reward but the
// welcome gift and a second video opens the coins-added notice. A singleton of the boot
// scene, alive for the whole run.
#include "ads/AdManager.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class CallbacksController : public Behaviour {
 public:
  static inline Ref<CallbacksController> instance;

  void Awake() override;

  // Pays a rewarded video started by AdManager::ShowRewardVideo; nothing when it was not watched.
  void VideoRewardCallback(bool isRewarded);
  void AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType);
};
