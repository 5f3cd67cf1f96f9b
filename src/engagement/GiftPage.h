#pragma once
// The free gift panel: it slides in, and its 3D claim button "claimBtn" (hit by a ray from
// the main camera through the pointer) pays 5 x a random 10..39 coins (50 to 195) into
// "totalmoney", shows what was earned and slides away. It pays once per gift won: taps
// while it slides away, or with no gift waiting, pay nothing.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Text;
class TextMesh;

namespace glimmerfold {

class GiftPage : public Behaviour {
 public:
  Ref<TextMesh> giftText;  // the claim message ("giftText")
  int randomCoins = 0;     // the last random draw (coins = draw x 5)
  // The level complete page's coin number, brought up to date after a claim.
  Ref<Text> coinsText;

  GiftPage();

  void OnEnable() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void OpenPopUp();   // slides to local y 0 in 0.8 s
  void ClosePopUp();  // slides to local y 1.5 in 0.5 s, then hides
  void GiveRandomGift();
  void ClaimReward();
};

}  // namespace glimmerfold
