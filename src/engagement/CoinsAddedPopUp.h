#pragma once
// The coins-added notice, opened by CallbacksController::AddCoins after a watched video, a
// rating or a share: a thank-you line by the kind of reward and "Your reward N Coins", the
// panel dropping in and its close control growing 2.5 s later. It offers another video for
// AdManager::RewardToWatchAnotherVideo more coins. A framework page of the boot scene,
// alive for the whole run.
#include "ads/AdManager.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class CoinsAddedPopUp : public Behaviour {
 public:
  Ref<GameObject> PopUp;     // the animated panel
  Ref<GameObject> CloseBtn;  // "coinsCloseBtn"
  Ref<Text> Desc;            // the thank-you line ("coinsDesc")
  Ref<Text> RewardDesc;      // the reward line ("coinsRewardDesc")

  static inline Ref<CoinsAddedPopUp> instance;

  CoinsAddedPopUp();

  void Awake() override;
  void Fields(FieldTable& t) override;

  void Open(int Coins, AdManager::RewardDescType rewardType);
  void Close();
  // "coinsWatchVideoBtn": another rewarded video; a watched one pays, closes the notice and
  // shows two on-screen messages; a skipped one leaves the notice as it is.
  void WatchVideoClick();
};

}  // namespace glimmerfold
