#pragma once
// The share prompt: sharing the game's link through the plugin's share screen pays the
// share coins 2 s later (whether or not the share is completed) and ends the prompt for
// good ("IsFBShared"). Its close control grows in 2.5 s after the prompt. A framework page
// of the boot scene, alive for the run.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class SharePage : public Behaviour {
 public:
  Ref<GameObject> PopUp;     // the animated panel
  Ref<GameObject> CloseBtn;  // "shareCloseBtn"
  Ref<Text> Desc;            // the prompt's text

  static inline Ref<SharePage> instance;

  SharePage();

  void Awake() override;
  void Fields(FieldTable& t) override;

  void Open();
  void Close();
  void ShareClick();
};

}  // namespace glimmerfold
