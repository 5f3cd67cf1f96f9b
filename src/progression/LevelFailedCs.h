#pragma once
// The level failed page: when it starts it says why the level failed, with a short hint
// for the next try, shows the running score and slides its title down and its controls
// up. It stores nothing; its buttons ("retryBtn", "homeBtn", "mgBtn") are page buttons
// handled by the dispatcher.
#include "gameplay/GameManager.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class LevelFailedCs : public Behaviour {
 public:
  Ref<Text> totalScoreTxt;                           // "totalScore"
  Ref<Text> reasonTxt;                               // why the level failed ("TIME'S UP")
  Ref<Text> hintTxt;                                 // what to do about it next time
  Ref<GameObject> lcTitle, nextBtn, homeBtn, mgBtn;  // slide in

  LevelFailedCs();

  struct Words {
    const char* reason;
    const char* hint;
  };
  // The page's words for each way a level fails (None: a failure the page was not told about).
  static Words WordsFor(GameManager::FailReason why);

  void Start() override;
  void Fields(FieldTable& t) override;

  // The title drops from local y 700, the controls rise from -700 (1 s, ease-out-expo).
  void PlayEntryAnimations();
  // The result-page counter step shared with the level complete page.
  void CheckAdType();
  void ShowAd() {}
  void NormalVideo() {}
};

}  // namespace glimmerfold
