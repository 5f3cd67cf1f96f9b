/*
 * Shows the coins-added notice and pays for a further video watched from it. The page hides itself
 * on waking and is switched on by Open, which sets the texts before starting the two animations.
 * The video's outcome arrives later in a callback, which goes through CallbacksController when
 * there is one and otherwise adds to the stored balance itself.
 */
#include "engagement/CoinsAddedPopUp.h"

#include <string>

#include "ads/CallbacksController.h"
#include "core/PrefKeys.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

CoinsAddedPopUp::CoinsAddedPopUp() { GF_METHODS(Close, WatchVideoClick); }

void CoinsAddedPopUp::Awake() {
  // The reference is set before the object is switched off, so that callers can still find the
  // hidden page and open it.
  instance = this;
  gameObject().SetActive(false);
}

void CoinsAddedPopUp::Open(int Coins, AdManager::RewardDescType rewardType) {
  gameObject().SetActive(true);
  using D = AdManager::RewardDescType;
  if (Desc) {
    switch (rewardType) {
      case D::WatchVideo:
        Desc->text = "Thank you for Watching!";
        break;
      case D::Sharing:
        Desc->text = "Thank you for Sharing!";
        break;
      case D::Rating:
        Desc->text = "Thank you for Rating!";
        break;
      case D::Notification:
      case D::Other:
        Desc->text = "";
        break;
      case D::WelcomeGift:
        break;  // keeps the line it had
    }
  }
  if (RewardDesc) RewardDesc->text = "Your reward " + std::to_string(Coins) + " Coins";
  if (PopUp) {
    PopUp->transform().SetLocalPosition(Vec3::zero);
    Tweener::MoveFromY(PopUp, 1000.f, 0.4f, TweenWith(Ease::Spring, 0, true));
  }
  if (CloseBtn) {
    // The close control grows in late, so the reward is read first.
    Tweener::Stop(CloseBtn);
    // Stopping a tween can leave the control part-grown, so full size is restored before the new
    // one starts from zero.
    CloseBtn->transform().SetLocalScale(Vec3::one);
    Tweener::ScaleFrom(CloseBtn, {0, 0, 1}, 0.5f, TweenWith(Ease::Spring, 2.5f, false, TweenAxes::XY));
  }
}

void CoinsAddedPopUp::Close() { gameObject().SetActive(false); }

void CoinsAddedPopUp::WatchVideoClick() {
  if (!AdManager::instance) {
    Log("------ No framework object: no video to watch");
    return;
  }
  // The answer may come after the page is gone; the Ref then reads null and Close is skipped,
  // while the coins are still paid.
  Ref<CoinsAddedPopUp> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
    if (!rewarded) return;  // a skipped video pays nothing and the notice stays
    AdManager* ads = AdManager::instance.get();
    // The amount is looked up when the video ends, and is 0 if the framework object has gone by
    // then.
    const int coins = ads ? ads->RewardToWatchAnotherVideo : 0;
    if (CallbacksController::instance)
      CallbacksController::instance->AddCoins(coins, AdManager::RewardDescType::WatchVideo,
                                              AdManager::RewardType::WatchVideoAgain);
    else
      PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + coins);
    if (ads) ads->ShowToast(std::to_string(coins) + " coins added successfully");
    // Closing comes after the payment because AddCoins opens this same notice; the other way round
    // it would stay on screen.
    if (self) self->Close();
    if (ads) ads->ShowToast(std::to_string(coins) + " Coins added successfully");
  });
}

void CoinsAddedPopUp::Fields(FieldTable& t) { GF_FIELDS(t, PopUp, CloseBtn); }

}  // namespace glimmerfold
