#include "engagement/CoinsAddedPopUp.h"

#include <string>

#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweener.h"

CoinsAddedPopUp::CoinsAddedPopUp() { RegisterMethod("Close", [this] { Close(); }); }

void CoinsAddedPopUp::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

void CoinsAddedPopUp::Open(int Coins, AdManager::RewardDescType rewardType) {
  using D = AdManager::RewardDescType;
  gameObject().SetActive(true);
  if (Desc) {
    switch (rewardType) {
      case D::WatchVideo: Desc->text = "Thank you for Watching!"; break;
      case D::Sharing: Desc->text = "Thank you for Sharing!"; break;
      case D::Rating: Desc->text = "Thank you for Rating!"; break;
      case D::Notification:
      case D::Other: Desc->text = ""; break;
      case D::WelcomeGift: break;  // keeps what it said
    }
  }
  if (RewardDesc) RewardDesc->text = "Your reward " + std::to_string(Coins) + " Coins";
  if (PopUp) {
    PopUp->transform().SetLocalPosition(Vec3::zero);
    Tweener::MoveFromY(PopUp, 1000.f, 0.4f, TweenWith(Ease::Spring, 0, true));
  }
  if (CloseBtn) {
    Tweener::Stop(CloseBtn);
    CloseBtn->transform().SetLocalScale({1, 1, 1});
    Tweener::ScaleFrom(CloseBtn, {0, 0, 1}, 0.5f, TweenWith(Ease::Spring, 2.5f, false, TweenAxes::XY));
  }
}

void CoinsAddedPopUp::Close() { gameObject().SetActive(false); }

void CoinsAddedPopUp::Fields(FieldTable& t) {
  t.Add("PopUp", PopUp);
  t.Add("CloseBtn", CloseBtn);
}
