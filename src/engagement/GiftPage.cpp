/*
 * Slides the gift panel in when it is enabled, watches for a tap on the claim button each frame,
 * and pays a won gift into the stored coin total. ClaimReward clears the won flag, pays, then
 * starts the slide out, whose end deactivates the panel. Enabling it again repeats the cycle.
 */
#include "engagement/GiftPage.h"

#include <random>
#include <string>

#include "core/PrefKeys.h"
#include "core/RayTap.h"
#include "engagement/FreeGiftTimer.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"
#include "platform/visual/TextMesh.h"

namespace glimmerfold {

namespace {

// The upper bound is exclusive, while the distribution includes both ends, hence the - 1: (10, 40)
// draws 10 to 39. The generator is seeded once, at the first draw.
int RandomDraw(int from, int toExclusive) {
  static std::mt19937 rng{std::random_device{}()};
  return std::uniform_int_distribution<int>(from, toExclusive - 1)(rng);
}

}  // namespace

GiftPage::GiftPage() { GF_METHODS(OpenPopUp, ClosePopUp, ClaimReward); }

// Each time a gift is offered (the first start included) the panel slides in.
void GiftPage::OnEnable() { OpenPopUp(); }

void GiftPage::Update() {
  if (auto hit = RayTap::HitName(); hit && *hit == "claimBtn") ClaimReward();
}

void GiftPage::OpenPopUp() { Tweener::MoveToY(&gameObject(), 0.f, 0.8f, TweenWith(Ease::EaseOutExpo, 0, true)); }

void GiftPage::ClosePopUp() {
  Ref<GameObject> self(&gameObject());
  TweenOptions opts = TweenWith(Ease::EaseOutExpo, 0, true);
  // Hidden only when the slide ends, or the movement would not be seen.
  opts.onComplete = [self] {
    if (self) self->SetActive(false);
  };
  Tweener::MoveToY(&gameObject(), 1.5f, 0.5f, opts);
}

void GiftPage::GiveRandomGift() {
  randomCoins = RandomDraw(10, 40);
  // A draw of 23 pays 115 coins.
  const int coins = randomCoins * 5;
  PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + coins);
  if (giftText)
    giftText->text = "Congratulations! \n You Earned \n" + std::to_string(coins) +
                     " Free Coins \n (keep playing to earn free coins \n every 10 minutes)";
}

void GiftPage::ClaimReward() {
  // One payment per gift won: the panel stays tappable while it slides away.
  if (!FreeGiftTimer::FreeGiftWon) {
    Log("------ Free gift already claimed");
    return;
  }
  // Update can call this again on a later frame of the slide, so the flag must be down by then.
  FreeGiftTimer::FreeGiftWon = false;
  GiveRandomGift();
  ClosePopUp();
  // Read back from the store after the payment, so the number includes the gift.
  if (coinsText) coinsText->text = std::to_string(PrefStore::GetInt(PrefKeys::totalmoney, 0));
}

void GiftPage::Fields(FieldTable& t) { GF_FIELDS(t, randomCoins); }

}  // namespace glimmerfold
