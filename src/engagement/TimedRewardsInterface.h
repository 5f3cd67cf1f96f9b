#pragma once
// The timed reward page: the time left as "HH:MM:SS", then "You prize is ready to be
// claimed!" with the claim button live; a claim starts the next period, pays claimCoins
// and shows the "you got" panel.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Button;
class GameObject;
class Text;

namespace glimmerfold {

class TimedRewardsInterface : public Behaviour {
 public:
  Ref<Button> btnClaim;         // "timedClaimBtn"
  Ref<Text> txtTimer;           // "timedTimerTxt"
  Ref<GameObject> panelReward;  // the "you got" panel
  Ref<Text> txtReward;          // its text ("timedRewardTxt")
  int claimCoins = 100;         // coins of one claim (scene preset)

  TimedRewardsInterface();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(FieldTable& t) override;

  void OnCanClaim();
  void OnClaimClick();
  void OnResetClick();
  void OnCloseRewardClick();

 private:
  void Reset();  // no text, claim button not interactable
  int listener_ = 0;
};

}  // namespace glimmerfold
