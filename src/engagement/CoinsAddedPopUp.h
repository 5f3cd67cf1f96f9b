#pragma once
// The coins-added notice: a thank-you line by the kind of reward and "Your reward N Coins",
// the panel dropping in and its close control growing 2.5 s later.
#include "ads/AdManager.h"
#include "platform/object/Behaviour.h"
#include "platform/base/Ref.h"

class GameObject;
class Text;

class CoinsAddedPopUp : public Behaviour {
 public:
  Ref<GameObject> PopUp;     // the animated panel
  Ref<GameObject> CloseBtn;  // "coinsCloseBtn"
  Ref<Text> Desc;            // the thank-you line
  Ref<Text> RewardDesc;      // the reward line

  static inline Ref<CoinsAddedPopUp> instance;

  CoinsAddedPopUp();

  void Awake() override;
  void Fields(FieldTable& t) override;

  void Open(int Coins, AdManager::RewardDescType rewardType);
  void Close();
};
