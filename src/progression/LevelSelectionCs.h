#pragma once
// The level selection page: a strip of level icons (lock marks on the levels still closed),
// the coin balance, the "n/100" counter of unlocked levels and a continue control that
// starts the highlighted level through the loading scene. Levels open strictly in order:
// "unlockedLevels" says how many, from level 1. Where the page has 3D controls ("nextBtn",
// "prevBtn", "continueBtn"), taps on them step the highlight and start the level.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class Text;

namespace glimmerfold {

class LevelSelectionCs : public Behaviour {
 public:
  // Scene name of each level, entry k for level k + 1.
  std::vector<std::string> LevelNames = DefaultLevelNames();
  std::vector<Ref<GameObject>> allLevelIcons;      // one per level, in level order
  std::vector<Ref<GameObject>> allLevelLockIcons;  // one lock mark per level
  Ref<GameObject> levelsObj;                       // the strip carrying the icons
  std::vector<float> levelsObjPositions;           // strip local x that centres each level
  Ref<GameObject> continueBtn;                     // dimmed while the highlighted level is locked
  Ref<Text> totalMoneyTxt;                         // coin balance
  Ref<Text> levelsRemaing;                         // "3/100"
  Ref<GameObject> finalTile;                       // in the slot after the last level; shown once all are completed
  int indx = 0;                                    // 0-based highlighted level

  // 1-based number of the level being played; kept across scenes until the next start.
  static inline int selectedLevel = 0;
  // The page controller, set when the page starts.
  static inline Ref<LevelSelectionCs> _instance;

  // The counter's fixed total.
  static constexpr int kCounterTotal = 100;
  // Seconds between continue and the level's start.
  static constexpr float kContinueDelay = 0.3f;

  // The levels the game ships, "Level1" ... "Level50".
  static constexpr int kLevelCount = 50;
  static std::vector<std::string> DefaultLevelNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= kLevelCount; ++i) names.push_back("Level" + std::to_string(i));
    return names;
  }

  LevelSelectionCs();

  void Start() override;
  // Each time the page is shown: the coin balance, which a purchase on the gun page may have
  // changed since the page was last open.
  void OnEnable() override;
  // The counter, and the 3D controls on the frame the pointer goes down.
  void Update() override;
  void Fields(FieldTable& t) override;

  // Starts the highlighted level (0.3 s later) when it is unlocked; otherwise nothing.
  void OnContinueGame();
  // Starts the highlighted level now: selectedLevel, the level's scene name, the loading scene.
  void LoadCurrentLevel();
  // The final tile's action: plays the last level again (now, as a level icon does).
  void ReplayLastLevel();
  // Stores the number of open levels.
  void UnLockLevels(int UnlockNum);
  // Button targets without an effect.
  void NextBtnClick() {}
  void PrevBtnClick() {}
  void SecretLevelPlayclick() {}

  // The 3D control of that name was tapped ("continueBtn", "nextBtn", "prevBtn").
  void On3DButton(const std::string& name);

 private:
  void ShowBalance();
  void MoveStrip(float seconds);
  void Highlight();
  void FadeContinue();
};

}  // namespace glimmerfold
