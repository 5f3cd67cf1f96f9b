#pragma once
// Theme 1 of the older themed flow ("LevelSelection1"): fifty level tiles on five pages of
// ten, a preview per level, a lock notice and the continue control. The unlocked count
// "UnlockTheme1" chooses the opening page, the selected tile and where the locks begin; a
// tile whose level the game does not ship yet shows locked too, with a "coming soon" notice.
// At the unlocked counts 4 and 10 a rate prompt comes up until its rate button has been used.
// Taps are tested against the pictures' screen rectangles once per frame.
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class ScreenPicture;
class ScreenText;

namespace glimmerfold {

class SelectLevel : public Behaviour {
 public:
  std::vector<Ref<ScreenPicture>> T1Levels;      // tile i is level i + 1, 156 x 104 each
  std::vector<Ref<ScreenPicture>> LevelsImages;  // a preview per level, 704 x 436 each
  std::vector<Ref<GameObject>> AllLevelNumbers;  // a number label per level
  std::vector<Ref<GameObject>> sets;             // "set1" ... "set5": ten tiles each, one per page
  Ref<ScreenPicture> BG, emptyboard;             // 1092 x 584
  Ref<ScreenPicture> loading, LevelSelBg;        // 1280 x 800
  Ref<ScreenPicture> Back;                       // 120 x 76
  Ref<ScreenPicture> leftarrow, rightarrow;      // 76 x 68
  Ref<ScreenPicture> SelectLevelImg;             // 520 x 96
  Ref<ScreenPicture> LockImageForLevel;          // the lock notice, 616 x 344, hidden at start
  Ref<ScreenText> lockNoticeText;                // its words: locked, or not in the game yet
  Ref<ScreenPicture> ContinueBtn;                // starts the chosen level
  Ref<GameObject> RateItObj;                     // the rate prompt
  Ref<ScreenPicture> RateBtn, RateClose;         // its two controls
  std::string locktex = "IconLock";
  std::string SelectedLevelTex = "IconStar";
  std::string NormalTex = "IconStarEmpty";
  int no = 1;                    // the page shown, 1 ... 5
  int buildTexPageWidth = 1280;  // the design page
  int buildTexPageHeight = 800;

  // Level chosen in theme 1 (1-based); 0 until theme 1 has been visited in this run.
  static inline int levelnum = 0;
  // The store page the rate button opens.
  static std::string StorePage();

  SelectLevel();

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // Page n (1 ... 5): its group in place, the others aside, the arrows that can move on.
  void ShowPage(int n);
  // The page's controls by name: "RateBtn" (the framework's rate prompt, or the store page
  // when the run has none), "RateClose", "ContinueBtn".
  void StoreOfferFunction(const std::string& name);
  // Starts level `levelnum` through the loading scene (theme 1 noted as where it came from).
  void LoadNextLevel();
  void back();  // click, "GunSelection"

  // The level of tile i exists in this build.
  static bool LevelExists(int level);

 private:
  void ShowPageNo() { ShowPage(no); }
  void TapTile(int i);
  void Relock(int unlocked);
  void ShowNotice(bool shown, int level);
  bool RateUp() const;
  Routine ShowRateButton();
};

}  // namespace glimmerfold
