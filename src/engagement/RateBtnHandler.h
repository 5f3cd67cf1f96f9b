#pragma once
// On a rate button: a click opens the rate prompt. Once the game is rated ("IsRated") the
// button stays non-interactive; it listens for the prompt's success while enabled.
#include "platform/object/Behaviour.h"

namespace glimmerfold {

class RateBtnHandler : public Behaviour {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnClick();
  void OnRateSuccess();

 private:
  int listener_ = 0;  // id in RatePage::RateSuccessCallBack while enabled
};

}  // namespace glimmerfold
