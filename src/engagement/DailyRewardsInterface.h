#pragma once
// The daily reward page: one tile per day of the calendar, the claim button while a day may
// be claimed, otherwise "Return in HH:MM:SS to claim your reward" counting down to the next
// day; a claim shows "You got N coins!" in its own panel. Its close control (hidden while a
// reward waits) goes back to the menu scene through the loading scene, and so does the back key.
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Button;
class GameObject;
class Text;

namespace glimmerfold {

class DailyRewardsInterface : public Behaviour {
 public:
  Template dailyRewardPrefab;         // the tile template (a DailyRewardUI on its root)
  Ref<GameObject> panelReward;        // the "you got" panel
  Ref<GameObject> closeBtn;           // "dailyCloseBtn"
  Ref<Text> txtReward;                // the "you got" panel's text
  Ref<GameObject> btnClaim;           // "dailyClaimBtn"
  Ref<Text> txtTimeDue;               // the countdown ("dailyTimeDue")
  Ref<GameObject> dailyRewardsGroup;  // the grid that holds the tiles
  // The grid's layout: tiles per row and the step between tile centres (canvas units).
  int tilesPerRow = 4;
  Vector2 tileStep{230, 200};

  static inline Ref<DailyRewardsInterface> _instance;

  DailyRewardsInterface();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(FieldTable& t) override;

  // The tiles again from the controller's state.
  void UpdateUI();
  void OnClaimClick();
  void CloseRewardPage();
  void OnCloseRewardsClick();
  // The device back key: closes the "you got" panel, or leaves as the close control does
  // while it shows; with the close control hidden (a reward waits) it does nothing.
  void OnBackKey();
  void OnClaimPrize(int day);
  void OnPrizeAlreadyClaimed(int day);
  // Test controls: forget the claim (clock back to the device's time), one day, one hour on.
  void OnResetClick();
  void OnAdvanceDayClick();
  void OnAdvanceHourClick();

  // "07:05:09" from whole seconds, the hours counted in full ("24:00:00" a day ahead).
  static std::string Clock(int64_t totalSeconds);

 private:
  int claimListener_ = 0, alreadyListener_ = 0;
};

}  // namespace glimmerfold
