#pragma once
// The level failed page: when it starts it shows the running score and slides its title
// down and its controls up. It stores nothing; its buttons ("retryBtn", "homeBtn",
// "mgBtn") are page buttons handled by the dispatcher.
#include "platform/object/Behaviour.h"
#include "platform/base/Ref.h"

class GameObject;
class Text;

class LevelFailedCs : public Behaviour {
 public:
  Ref<Text> totalScoreTxt;                     // "totalScore"
  Ref<GameObject> lcTitle, nextBtn, homeBtn, mgBtn;  // slide in

  LevelFailedCs();

  void Start() override;
  void Fields(FieldTable& t) override;

  // The title drops from local y 700, the controls rise from -700 (1 s, ease-out-expo).
  void PlayEntryAnimations();
  // The result-page counter step shared with the level complete page.
  void CheckAdType();
  void ShowAd() {}
  void NormalVideo() {}
};
