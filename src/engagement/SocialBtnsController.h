#pragma once
// The rotating follow button of the main menu: one of four networks at a time (Facebook,
// YouTube, Twitter, Instagram), the next unused one each time the page shows ("ScocialBtnType"),
// none once all four were followed. A tap opens the network's page and pays the button's coins.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class SocialBtnsController : public Behaviour {
 public:
  Ref<GameObject> FacebookBtn;                                                // "FacebookBtn"
  Ref<GameObject> YoutubeBtn;                                                 // "YoutubeBtn"
  Ref<GameObject> TwitterBtn;                                                 // "TwitterBtn"
  Ref<GameObject> InstagramBtn;                                               // "InstagramBtn"
  Ref<Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;  // each button's coins
  int FBRewardCoins = 0;                                                      // coins per follow (scene presets)
  int YoutubeRewardCoins = 0;
  int TwitterRewardCoins = 0;
  int InstagramRewardCoins = 0;
  int BtnType = 0;                  // network index: 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram
  bool IsFoundPossibility = false;  // a button was found to show in the current pass

  static inline Ref<SocialBtnsController> instance;

  SocialBtnsController();

  void Awake() override;
  void OnEnable() override;
  void Fields(FieldTable& t) override;

  void Open();
  void Close();
  // Shows the next network not yet followed, and stores the one after it for next time.
  void GetBtnDisplay();
  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();
};

}  // namespace glimmerfold
