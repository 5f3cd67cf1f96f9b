/*
 * Shows the share prompt and starts the delayed payment for using it. Open resets and animates the
 * panel and the close control; ShareClick stores the flag, asks AdManager to share, and closes.
 * Closing without sharing leaves the flag as it was.
 */
#include "engagement/SharePage.h"

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/anim/Tweener.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

SharePage::SharePage() { GF_METHODS(Open, Close, ShareClick); }

void SharePage::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

void SharePage::Open() {
  gameObject().SetActive(true);
  if (AdManager::instance && !AdManager::instance->ShareDesc.empty() && Desc)
    Desc->text = AdManager::instance->ShareDesc;
  if (PopUp) {
    PopUp->transform().SetLocalPosition(Vec3::zero);
    Tweener::MoveFromY(PopUp, 1000.f, 0.4f, TweenWith(Ease::Spring, 0, true));
  }
  if (CloseBtn) {
    // Full scale is set before the tween, so a showing cut short cannot leave the control small
    // for the next one.
    CloseBtn->transform().SetLocalScale({1, 1, 1});
    Tweener::ScaleFrom(CloseBtn, {0, 0, 1}, 0.5f, TweenWith(Ease::Spring, 2.5f, false, TweenAxes::XY));
  }
}

void SharePage::ShareClick() {
  PrefStore::SetString(PrefKeys::IsFBShared, "true");
  if (AdManager::instance) {
    AdManager::instance->FacebookShare(0);
    // The coroutine belongs to AdManager, as this page is deactivated right after; with ShareCoins
    // at 0 none is started.
    if (AdManager::instance->ShareCoins > 0)
      AdManager::instance->StartCoroutine(AdManager::instance->AddCoinsWithDelay(2, AdManager::instance->ShareCoins,
                                                                                 AdManager::RewardDescType::Sharing));
  }
  Close();
}

void SharePage::Close() { gameObject().SetActive(false); }

void SharePage::Fields(FieldTable& t) { GF_FIELDS(t, PopUp, CloseBtn); }

}  // namespace glimmerfold
