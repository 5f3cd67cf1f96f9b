/*
 * Turns a rewarded video's result or a direct request into coins in the stored balance. A
 * successful video passes through VideoRewardCallback, which takes what was promised from
 * AdManager and sends a coin reward on to AddCoins, the one place here that writes the balance.
 */
#include "ads/CallbacksController.h"

#include <algorithm>
#include <climits>

#include "core/PrefKeys.h"
#include "engagement/CoinsAddedPopUp.h"
#include "platform/base/Log.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {

void OpenCoinsAddedNotice(int coins, AdManager::RewardDescType rewardDescType) {
  Log("------ " + std::to_string(coins) + " coins added (notice " + std::to_string(int(rewardDescType)) + ")");
  if (CoinsAddedPopUp::instance) {
    CoinsAddedPopUp::instance->Open(coins, rewardDescType);
    return;
  }
  Log("------ No coins-added notice in this run");
}

}  // namespace

void CallbacksController::Awake() { instance = this; }

void CallbacksController::VideoRewardCallback(bool isRewarded) {
  // Type and amount are read from AdManager only now, so they must still be those of the video
  // that has just ended.
  if (!isRewarded || !AdManager::instance) return;
  AdManager& ads = *AdManager::instance;
  switch (ads.VideoRewardType) {
    case AdManager::RewardType::Coins:
      Log("------ Give coins as reward");
      AddCoins(ads.VideoRewardCoins, AdManager::RewardDescType::WatchVideo, AdManager::RewardType::Coins);
      break;
    case AdManager::RewardType::DoubleCoins:
      Log("----- Give Double coins as reward");
      break;
    case AdManager::RewardType::Resume:
      Log("----- Resume Game play");
      break;
    default:
      break;
  }
}

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   AdManager::RewardType rewardType) {
  // A balance that would pass the stored integer's range stays at its largest value.
  const long long balance = (long long)PrefStore::GetInt(PrefKeys::totalmoney, 0) + coins;
  // The sum is made in long long, so it cannot overflow before the clamp: 2147483600 + 100 gives
  // 2147483700, stored as 2147483647.
  PrefStore::SetInt(PrefKeys::totalmoney, int(std::clamp<long long>(balance, INT_MIN, INT_MAX)));
  if (rewardType == AdManager::RewardType::WelcomeGift || rewardType == AdManager::RewardType::WatchVideoAgain) return;
  OpenCoinsAddedNotice(coins, rewardDescType);
}

}  // namespace glimmerfold
