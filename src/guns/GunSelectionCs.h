#pragma once
// The gun page: browse the ten guns one at a time, buy a locked one with coins, and go on
// to the level page with an owned one. The gun on show is always the selected gun —
// browsing stores "SelectedGunNumber" at once, owned or not; the way on checks ownership.
// Gun k (0-based) is owned exactly when "gununlocked<k>" holds "true"; the first is always
// owned. An owned gun shows "EQUIPPED" (the gun in hand) or "OWNED" instead of its price,
// and a buy with too few coins puts up a notice of how many are missing; nothing is stored
// then. Where the page has 3D controls ("nextBtnGun", "prevBtnGun", "gunBtn",
// "continueGsBtn"), taps on them browse, go on and buy.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Image;
class Text;

namespace glimmerfold {

class GunSelectionCs : public Behaviour {
 public:
  std::vector<Ref<GameObject>> guns;         // one display object per gun; its length is the gun count
  std::vector<Ref<GameObject>> gunNames;     // one name plate per gun
  std::vector<Ref<GameObject>> GunStats;     // one statistics panel per gun
  std::vector<int> gunsCosts;                // coin price of each gun (the first is never charged)
  std::vector<std::string> gunsCostsString;  // price text of each gun, shown as it is
  Ref<Text> gunCost;                         // the price of the gun on show; "OWNED" / "EQUIPPED" once owned
  Ref<GameObject> gunPriceLabel;             // the "PRICE" caption, shown only beside a price
  Ref<Text> totalMoneyTxt;                   // coin balance
  Ref<GameObject> continueBtn;               // continue / buy control
  Ref<GameObject> BUYBTN;                    // buy marker, shown while the gun on show is not owned
  Ref<GameObject> sharebtn;                  // hidden whenever the page refreshes
  Ref<GameObject> nextBtn, preBtn;           // browse controls (faded by CheckNextPreBtns)
  Ref<Image> Power, EffectiveRange, Stebility, FiringRange;  // statistics bars (eased by LerpStats)
  Ref<GameObject> coinsShortNotice;                          // shown for a while when a buy finds too few coins
  Ref<Text> coinsShortTxt;                                   // its text: how many coins are missing
  int indx = 0;                                              // 0-based gun on show

  // Seconds the too-few-coins notice stays up.
  static constexpr float kNoticeSeconds = 2.5f;
  // What gunCost shows for an owned gun: the one in hand (the gun selected when the page
  // opened, or the last one the player went on with or bought), and any other.
  static constexpr const char* kEquippedText = "EQUIPPED";
  static constexpr const char* kOwnedText = "OWNED";

  // The page, set when it starts.
  static inline Ref<GunSelectionCs> _instance;

  // Whether the gun of that 0-based index is owned.
  static bool IsOwned(int index);

  GunSelectionCs();

  void Start() override;
  // The 3D controls, on the frame the pointer goes down.
  void Update() override;
  void Fields(FieldTable& t) override;

  // Browse to the next / previous gun, wrapping at both ends.
  void OnNextBtn();
  void OnPreBtn();
  // With an owned gun: the level page. Otherwise buy the gun on show when the balance is
  // at least its price (the page stays; the next press goes on).
  void ContinueBtnFun();
  // The level page, if the gun on show is owned; never buys.
  void ContinueToGame();
  // The three refresh steps after every change of indx.
  void CheckGunsVisibleIndx();
  void SelectCurrentGun();
  void CheckGunIndx();
  // The share reward: the second gun becomes owned.
  void AfterSharedSuccessfully();
  // Every gun but the first becomes locked again.
  void LockGuns();
  // Fades the browse controls: the one that would wrap at an end shows dimmed (0.2 s).
  void CheckNextPreBtns();
  // One frame of the statistics bars easing toward indx × their step.
  void LerpStats();
  // Hides the too-few-coins notice (called by name kNoticeSeconds after it shows).
  void HideCoinsShortNotice();
  // Button targets without an effect.
  void FbShareToUnlock() {}
  void NormalVideo() {}

  // The 3D control of that name was tapped.
  void On3DButton(const std::string& name);

 private:
  int GunCount() const { return int(guns.size()); }
  void Refresh();
  // Buys the gun on show when the balance allows; true when bought. When coins are short
  // nothing is stored and the notice says how many are missing.
  bool TryBuy();
  void ShowCoinsShort(int missing);
  void ShowPrice();
  // The player goes on with the gun on show: it is the one in hand from now on.
  void Equip() {
    equipped_ = indx;
    ShowPrice();
  }

  int equipped_ = -1;  // 0-based gun in hand
  // The level selection of the flight menu when the scene has one, otherwise the level page.
  void ShowLevelSelection();
};

}  // namespace glimmerfold
