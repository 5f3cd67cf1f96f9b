/*
 * Runs the gun page around `indx`, the 0-based gun on show, which browsing, buying and continuing
 * all work from. Browsing wraps round the list and ends in Refresh, which shows the gun's objects,
 * stores the selection and then updates the price and buttons. Input comes from tapped 3D objects,
 * polled in Update, or through methods registered by name. Ownership, coins and the selected gun
 * are kept in PrefStore, where the gun number is 1-based.
 */
#include "guns/GunSelectionCs.h"

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "core/RayTap.h"
#include "menus/Menu.h"
#include "menus/MenuCs.h"
#include "platform/anim/Tweener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/LevelSelectionCs.h"

namespace glimmerfold {

namespace {

void SetActive(const Ref<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Hides the whole list before showing one entry, so an index outside the list leaves everything
// hidden.
void ShowAt(const std::vector<Ref<GameObject>>& list, int index) {
  for (auto& obj : list) SetActive(obj, false);
  if (index >= 0 && index < int(list.size())) SetActive(list[size_t(index)], true);
}

// Closes a share of the remaining gap per call, 5% at 60 frames per second, so it has to be called
// every frame.
void EaseBar(const Ref<Image>& bar, float target) {
  if (bar) bar->fillAmount = Mathf::Lerp(bar->fillAmount, target, 3.f * Time::deltaTime());
}

}  // namespace

// Ownership is the exact string "true"; a missing key and the "false" written by LockGuns both
// mean locked.
bool GunSelectionCs::IsOwned(int index) { return PrefStore::GetString(PrefKeys::gununlocked(index), "") == "true"; }

GunSelectionCs::GunSelectionCs() {
  GF_METHODS(OnNextBtn, OnPreBtn, ContinueBtnFun, ContinueToGame, AfterSharedSuccessfully, LockGuns, CheckNextPreBtns,
             FbShareToUnlock, NormalVideo, HideCoinsShortNotice);
}

void GunSelectionCs::Start() {
  _instance = this;
  if (totalMoneyTxt) totalMoneyTxt->text = std::to_string(PrefStore::GetInt(PrefKeys::totalmoney, 0));
  PrefStore::SetString(PrefKeys::gununlocked(0), "true");  // the first gun is always owned
  // 0 stands for no selection stored yet. The number is 1-based, so a stored 3 becomes index 2
  // below.
  if (PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0) == 0) PrefStore::SetInt(PrefKeys::SelectedGunNumber, 1);
  indx = PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0) - 1;
  if (indx < 0 || indx >= GunCount()) {
    Log("GunSelectionCs: \"SelectedGunNumber\" expected 1 to " + std::to_string(GunCount()) + ", found " +
        std::to_string(indx + 1) + "; showing gun 1");
    // Refresh then stores gun 1 through SelectCurrentGun, replacing the number that was out of
    // range.
    indx = 0;
  }
  // Set before Refresh, because ShowPrice compares `indx` with it to choose the equipped text.
  equipped_ = indx;
  Refresh();
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::Upgrade, PrefStore::GetInt(PrefKeys::unlockedLevels), 0);
}

void GunSelectionCs::Update() {
  if (auto hit = RayTap::HitName()) On3DButton(*hit);
}

void GunSelectionCs::On3DButton(const std::string& name) {
  if (name == "nextBtnGun") OnNextBtn();
  if (name == "prevBtnGun") OnPreBtn();
  if (name == "gunBtn" && IsOwned(indx)) ShowLevelSelection();
  // The same button buys a locked gun and goes on with an owned one. A purchase stays on this
  // page, so it takes another tap to leave, and the level page's coin text is updated here as
  // well.
  if (name == "continueGsBtn") {
    if (IsOwned(indx)) {
      ShowLevelSelection();
    } else if (TryBuy() && LevelSelectionCs::_instance && LevelSelectionCs::_instance->totalMoneyTxt) {
      LevelSelectionCs::_instance->totalMoneyTxt->text = std::to_string(PrefStore::GetInt(PrefKeys::totalmoney, 0));
    }
  }
}

void GunSelectionCs::Refresh() {
  CheckGunsVisibleIndx();
  SelectCurrentGun();
  CheckGunIndx();
}

// With ten guns, index 9 steps to 10 and wraps to 0; OnPreBtn wraps the other way, from 0 to 9.
void GunSelectionCs::OnNextBtn() {
  if (indx < GunCount()) ++indx;
  if (indx >= GunCount()) indx = 0;
  Refresh();
}

void GunSelectionCs::OnPreBtn() {
  if (indx > 0)
    --indx;
  else
    indx = GunCount() - 1;
  Refresh();
}

void GunSelectionCs::CheckGunsVisibleIndx() {
  ShowAt(guns, indx);
  ShowAt(gunNames, indx);
  ShowAt(GunStats, indx);
}

void GunSelectionCs::SelectCurrentGun() { PrefStore::SetInt(PrefKeys::SelectedGunNumber, indx + 1); }

void GunSelectionCs::ShowPrice() {
  // An owned gun has no price left to show: it is in hand, or ready to be picked.
  const bool owned = IsOwned(indx);
  // An owned gun shows a status text instead of a price. A locked gun beyond the end of
  // `gunsCostsString` leaves the text as it was.
  if (gunCost) {
    if (owned)
      gunCost->text = indx == equipped_ ? kEquippedText : kOwnedText;
    else if (indx >= 0 && indx < int(gunsCostsString.size()))
      gunCost->text = gunsCostsString[size_t(indx)];
  }
  SetActive(gunPriceLabel, !owned);
}

void GunSelectionCs::CheckGunIndx() {
  ShowPrice();
  // A notice still on screen would refer to the gun shown before.
  HideCoinsShortNotice();
  const bool owned = IsOwned(indx);
  // Stays visible for a locked gun too, because pressing it then tries to buy.
  SetActive(continueBtn, true);
  SetActive(BUYBTN, !owned);
  SetActive(sharebtn, false);
}

void GunSelectionCs::ContinueBtnFun() {
  // The click sounds when the stored value is 0, which is also the default for a key never
  // written.
  if (PrefStore::GetInt(PrefKeys::soundKey, 0) == 0 && MenuCs::_instance && MenuCs::_instance->buttonSnd)
    MenuCs::_instance->buttonSnd->Play();
  if (IsOwned(indx)) {
    Equip();
    if (MenuCs::_instance) MenuCs::_instance->ShowPage("levelselection");
    return;
  }
  TryBuy();
}

// Callers check IsOwned first; a call for an owned gun would charge for it again. True is returned
// only after the coins are taken and the ownership key is stored.
bool GunSelectionCs::TryBuy() {
  if (indx < 0 || indx >= int(gunsCosts.size())) {
    LogError("GunSelectionCs: gun " + std::to_string(indx + 1) + " has no price (the list has " +
             std::to_string(gunsCosts.size()) + "); it cannot be bought");
    return false;
  }
  const int balance = PrefStore::GetInt(PrefKeys::totalmoney, 0);
  const int price = gunsCosts[size_t(indx)];
  // A balance equal to the price is enough. With 1200 coins and a price of 1500 the notice asks
  // for 300 more.
  if (balance < price) {
    // Coins short: nothing is stored and the buy marker stays; the player is told how many.
    ShowCoinsShort(price - balance);
    return false;
  }
  PrefStore::SetInt(PrefKeys::totalmoney, balance - price);
  if (totalMoneyTxt) totalMoneyTxt->text = std::to_string(balance - price);
  PrefStore::SetString(PrefKeys::gununlocked(indx), "true");
  PrefStore::SetInt(PrefKeys::SelectedGunNumber, indx + 1);
  SetActive(continueBtn, true);
  SetActive(BUYBTN, false);
  Equip();
  // Must follow the ownership write above, since ShowPrice reads that key to drop the price.
  ShowPrice();
  HideCoinsShortNotice();
  Log("------ Gun " + std::to_string(indx + 1) + " bought for " + std::to_string(price) + " coins");
  return true;
}

void GunSelectionCs::ShowCoinsShort(int missing) {
  Log("------ Not enough coins for gun " + std::to_string(indx + 1) + ": " + std::to_string(missing) + " more needed");
  if (coinsShortTxt) coinsShortTxt->text = "YOU NEED " + std::to_string(missing) + " MORE COINS";
  SetActive(coinsShortNotice, true);
  // Drops the hide still pending from an earlier notice, which would otherwise cut this one short.
  CancelInvoke("HideCoinsShortNotice");
  Invoke("HideCoinsShortNotice", kNoticeSeconds);
}

void GunSelectionCs::HideCoinsShortNotice() {
  // Browsing or buying can hide the notice early, so the pending timed call is cancelled too.
  CancelInvoke("HideCoinsShortNotice");
  SetActive(coinsShortNotice, false);
}

void GunSelectionCs::ContinueToGame() {
  if (!IsOwned(indx)) return;
  Equip();
  if (MenuCs::_instance) MenuCs::_instance->ShowPage("levelselection");
}

void GunSelectionCs::ShowLevelSelection() {
  Equip();
  // The camera-flight form of the menu flies to its level selection; the page form shows
  // its level page.
  if (Menu::_instance)
    Menu::_instance->ShowLevelSelection();
  else if (MenuCs::_instance)
    MenuCs::_instance->ShowPage("levelselection");
}

// Unlocks index 1, the second gun, whichever gun is on show.
void GunSelectionCs::AfterSharedSuccessfully() {
  PrefStore::SetString(PrefKeys::gununlocked(1), "true");
  ShowPrice();
  SetActive(continueBtn, true);
  SetActive(sharebtn, false);
}

// Index 0 is skipped because the first gun is always owned.
void GunSelectionCs::LockGuns() {
  for (int k = 1; k <= 9; ++k) PrefStore::SetString(PrefKeys::gununlocked(k), "false");
}

// Only the look changes: a dimmed button still wraps round the list. With ten guns, index 0 fades
// the previous button to 0.4 and index 9 the next one; in between both go to 1.
void GunSelectionCs::CheckNextPreBtns() {
  float pre = 1.f, next = 1.f;
  if (indx <= 0)
    pre = 0.4f;
  else if (indx >= GunCount() - 1)
    next = 0.4f;
  const TweenOptions linear = TweenWith(Ease::Linear);
  if (preBtn) Tweener::FadeTo(preBtn, pre, 0.2f, linear);
  if (nextBtn) Tweener::FadeTo(nextBtn, next, 0.2f, linear);
}

// The bar targets grow with the gun's index alone: index 5 gives 0.15, 0.35, 0.2 and 0.425, and
// the first gun's bars ease to empty.
void GunSelectionCs::LerpStats() {
  const float i = float(indx);
  EaseBar(Power, i * 0.03f);
  EaseBar(EffectiveRange, i * 0.07f);
  EaseBar(Stebility, i * 0.04f);
  EaseBar(FiringRange, i * 0.085f);
}

void GunSelectionCs::Fields(FieldTable& t) { GF_FIELDS(t, indx, gunsCosts, continueBtn, BUYBTN, coinsShortNotice); }

}  // namespace glimmerfold
