/*
 * Rotates one follow button through the networks whose used flag is not set. Enabling the object
 * runs Open, which refreshes the coin texts, hides the buttons and lets GetBtnDisplay choose one.
 * The stored index is the only memory of the rotation, and it moves on at each choice, whether a
 * showing or a click caused it.
 */
#include "engagement/SocialBtnsController.h"

#include <array>
#include <string>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"

namespace glimmerfold {

namespace {

// The follow keys by network index.
constexpr std::array<const char*, 4> kUsedKeys{PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed, PrefKeys::TwitterUsed,
                                               PrefKeys::InstagramUsed};

// A missing key reads as unused, and a stored value other than "false" counts as used. The index
// must be 0 to 3, as nothing here checks it.
bool Unused(int network) { return PrefStore::GetString(kUsedKeys[size_t(network)], "false") == "false"; }

}  // namespace

SocialBtnsController::SocialBtnsController() {
  GF_METHODS(Open, Close, FacebookBtnClick, YoutubeBtnClick, TwitterBtnClick, InstagramBtnClick);
}

void SocialBtnsController::Awake() { instance = this; }

// Each showing of the page it sits on turns the button once.
void SocialBtnsController::OnEnable() { Open(); }

void SocialBtnsController::Open() {
  if (!gameObject().activeSelf()) {
    // Showing it turns it (OnEnable); a hidden page above leaves that for when the page shows.
    gameObject().SetActive(true);
    // Going on after SetActive would turn the button twice, because OnEnable has already called
    // Open.
    return;
  }
  if (FBCoinsTxt) FBCoinsTxt->text = std::to_string(FBRewardCoins);
  if (YoutubeCoinsTxt) YoutubeCoinsTxt->text = std::to_string(YoutubeRewardCoins);
  if (TwitterCoinsTxt) TwitterCoinsTxt->text = std::to_string(TwitterRewardCoins);
  if (InstagramCoinsTxt) InstagramCoinsTxt->text = std::to_string(InstagramRewardCoins);
  BtnType = PrefStore::GetInt(PrefKeys::ScocialBtnType, 0);
  for (auto* b : {&FacebookBtn, &YoutubeBtn, &TwitterBtn, &InstagramBtn})
    if (*b) (*b)->SetActive(false);
  GetBtnDisplay();
}

void SocialBtnsController::GetBtnDisplay() {
  const std::array<Ref<GameObject>*, 4> buttons{&FacebookBtn, &YoutubeBtn, &TwitterBtn, &InstagramBtn};
  // At most one full turn past every network (and the out-of-range start) finds the button.
  for (int pass = 0; pass < 6; ++pass) {
    for (auto* b : buttons)
      if (*b) (*b)->SetActive(false);
    IsFoundPossibility = false;
    if (!Unused(0) && !Unused(1) && !Unused(2) && !Unused(3)) return;
    BtnType = PrefStore::GetInt(PrefKeys::ScocialBtnType, 0);
    // The range test comes first because it guards both array lookups. The value can be 4 here,
    // since showing Instagram stores 3 + 1; the step below then wraps it to 0 for the next pass.
    if (BtnType >= 0 && BtnType <= 3 && Unused(BtnType)) {
      if (*buttons[size_t(BtnType)]) (*buttons[size_t(BtnType)])->SetActive(true);
      IsFoundPossibility = true;
      PrefStore::SetInt(PrefKeys::ScocialBtnType, BtnType + 1);
      return;
    }
    BtnType += 1;
    if (BtnType > 3 || BtnType < 0) BtnType = 0;
    // Example: with 2 stored, Twitter used and Instagram unused, the first pass stores 3, and the
    // second shows Instagram and stores 4.
    PrefStore::SetInt(PrefKeys::ScocialBtnType, BtnType);
  }
}

void SocialBtnsController::FacebookBtnClick() {
  if (AdManager::instance) AdManager::instance->FBLike(FBRewardCoins);
  // The rotation also moves on without an AdManager. If this is the only unused network left, the
  // passes come round to the same button.
  GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
  if (AdManager::instance) AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
  if (AdManager::instance) AdManager::instance->TwitterFollow(TwitterRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
  if (AdManager::instance) AdManager::instance->InstagramFollow(InstagramRewardCoins);
  GetBtnDisplay();
}

void SocialBtnsController::Close() { gameObject().SetActive(false); }

void SocialBtnsController::Fields(FieldTable& t) {
  GF_FIELDS(t, FBRewardCoins, YoutubeRewardCoins, TwitterRewardCoins, InstagramRewardCoins, BtnType,
            IsFoundPossibility);
}

}  // namespace glimmerfold
