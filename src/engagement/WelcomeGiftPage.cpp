#include "engagement/WelcomeGiftPage.h"

#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "core/PrefKeys.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Button.h"

namespace glimmerfold {

WelcomeGiftPage::WelcomeGiftPage() { GF_METHODS(Open, Close, claimBtnClick); }

void WelcomeGiftPage::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

void WelcomeGiftPage::Open() {
  gameObject().SetActive(true);
  if (!PopUp) return;
  // The panel drops in from above and springs into place.
  PopUp->transform().SetLocalPosition(Vec3::zero);
  TweenOptions opts;
  opts.ease = Ease::Spring;
  opts.local = true;
  Tweener::MoveFromY(PopUp, 1000.f, 0.4f, opts);
}

void WelcomeGiftPage::claimBtnClick() {
  // Paid like every coin reward, but the gift opens no coins-added notice.
  const int reward = AdManager::instance ? AdManager::instance->WelcomeGiftReward : 0;
  if (CallbacksController::instance)
    CallbacksController::instance->AddCoins(reward, AdManager::RewardDescType::WelcomeGift,
                                            AdManager::RewardType::WelcomeGift);
  else {
    // Still paid, so the first start's gift is never lost.
    LogError("WelcomeGiftPage: no CallbacksController to pay the gift; paid into the balance directly");
    PrefStore::SetInt(PrefKeys::totalmoney, PrefStore::GetInt(PrefKeys::totalmoney, 0) + reward);
  }
  if (ClaimBtn) ClaimBtn->interactable = false;
  Close();
}

void WelcomeGiftPage::Close() {
  gameObject().SetActive(false);
  if (AdManager::instance) AdManager::instance->LoadFirstScene();
}

void WelcomeGiftPage::Fields(FieldTable& t) { GF_FIELDS(t, PopUp); }

}  // namespace glimmerfold
