#include "ads/CallbacksController.h"

#include <string>

#include "core/PrefKeys.h"
#include "platform/base/Log.h"
#include "platform/services/PrefStore.h"

void CallbacksController::Awake() { instance = this; }

void CallbacksController::VideoRewardCallback(bool isRewarded) {
  if (!isRewarded || !AdManager::instance) return;
  switch (AdManager::instance->VideoRewardType) {
    case AdManager::RewardType::Coins:
      Log("------ Give coins as reward");
      AddCoins(AdManager::instance->VideoRewardCoins, AdManager::RewardDescType::WatchVideo,
               AdManager::RewardType::Coins);
      break;
    case AdManager::RewardType::DoubleCoins: Log("----- Give Double coins as reward"); break;
    case AdManager::RewardType::Resume: Log("----- Resume Game play"); break;
    default: break;
  }
}

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   AdManager::RewardType rewardType) {
  PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + coins);
  if (rewardType == AdManager::RewardType::WelcomeGift || rewardType == AdManager::RewardType::WatchVideoAgain) return;
  // The coins-added notice belongs to the engagement pages; this build reports the reward.
  Log("------ " + std::to_string(coins) + " coins added (notice " + std::to_string(int(rewardDescType)) + ")");
}
