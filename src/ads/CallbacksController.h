#pragma once
// Pays the framework's coin rewards: the result of a rewarded video started by
// AdManager::ShowRewardVideo, and every other coin reward (welcome gift, rating, sharing,
// another video). An object of the boot scene kept for the whole run.
#include "ads/AdManager.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class CallbacksController : public Behaviour {
 public:
  static inline Ref<CallbacksController> instance;

  void Awake() override;

  // Pays a finished rewarded video by AdManager::VideoRewardType; nothing when not rewarded.
  void VideoRewardCallback(bool isRewarded);
  // Adds the coins to "totalmoney" and, unless the reward is the welcome gift or another
  // video from the coins-added notice, opens that notice.
  void AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType);
};

}  // namespace glimmerfold
