#pragma once
// The welcome gift, shown once at the very first start in the boot scene: claiming it
// pays AdManager::WelcomeGiftReward into "totalmoney" through CallbacksController and lets the boot go on to the menu.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class Button;
class GameObject;
class Text;

namespace glimmerfold {

class WelcomeGiftPage : public Behaviour {
 public:
  Ref<GameObject> PopUp;  // the animated panel
  Ref<Button> ClaimBtn;   // "welcomeClaimBtn"
  Ref<Text> Desc;         // page text, set in the scene

  static inline Ref<WelcomeGiftPage> instance;

  WelcomeGiftPage();

  void Awake() override;
  void Fields(FieldTable& t) override;

  void Open();
  void Close();  // hides the page and lets the boot go on
  void claimBtnClick();
};

}  // namespace glimmerfold
