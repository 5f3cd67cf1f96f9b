#pragma once
// The level complete page: when it starts it pays the finished level's reward into the
// running score ("totalScore") and the coin balance ("totalmoney"), shows the three
// numbers and slides its title down and its controls up. Its buttons are page buttons
// ("lcNext", "homeBtnLC", "mgBtn") handled by the dispatcher.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class LevelCompleteCs : public Behaviour {
 public:
  int currentLevel = 0;                                        // LevelSelectionCs::selectedLevel at start (1-based)
  int levelScore = 0;                                          // the reward of currentLevel
  Ref<Text> scoreTxt;                                          // levelScore
  Ref<Text> totalScoreTxt;                                     // "totalScore" after the reward
  Ref<Text> moneyTxt;                                          // "totalmoney" after the reward
  Ref<GameObject> lcTitle, nextBtn, homeBtn, shareBtn, mgBtn;  // slide in

  // The page, set when it starts.
  static inline Ref<LevelCompleteCs> _instance;

  // Coins and score for completing a level: levels 1..20 by the table, 12000 otherwise
  // (levels 16 and 17 pay 5500, less than level 15).
  static int RewardOf(int level);

  LevelCompleteCs();

  void Start() override;
  // The more-games panel shown over the page goes with it.
  void OnDisable() override;
  void Fields(FieldTable& t) override;

  // levelScore from currentLevel.
  void AssignCurrentScore();
  // The title drops from local y 700, the controls rise from -700 (ease-out-expo).
  void PlayEntryAnimations();
  // The result-page counter step shared with the level failed page (ResultPageCounter).
  void CheckAdType();
  // Call and button targets without an effect (adverts here come from the scheduler).
  void ShowAd() {}
  void NormalVideo() {}
  void Check() {}
  void ShareOnFB() {}
  void ShareOnFb() {}
};

}  // namespace glimmerfold
