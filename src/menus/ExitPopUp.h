#pragma once
// The exit prompt of the menu scenes, on the device back key. Online (or while a web view
// is up) with an exit page configured, the key goes to the web view's back action; otherwise
// a native pop-up slides in ("exitYesBtn" quits, "exitNoBtn" or the key again closes it).
// In a level the back key pauses instead; the prompt is not there.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class ExitPopUp : public Behaviour {
 public:
  Ref<GameObject> ExitInNoNet;    // root of the native pop-up (inactive when created)
  Ref<GameObject> PopUp;          // the panel that slides in ("exitPopUpPanel")
  Ref<GameObject> YesBtn, NoBtn;  // "exitYesBtn", "exitNoBtn": grow in
  bool isNativeExtiOpened = false;

  static inline Ref<ExitPopUp> instance;

  ExitPopUp();

  void Awake() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void YesClick();  // quits
  void NoClick();   // closes the native pop-up
  // What the back key does (the web route, or the native pop-up opened or closed).
  void OnBackKey();
};

}  // namespace glimmerfold
