#pragma once
// The older flow's level complete scene ("LevelComplete"): a completion bonus chosen by the
// theme-1 unlocked count is added to the older flow's "TotalScore" when the scene is made;
// then the next control goes on to the gun carousel, the home control to the main menu and
// the more-games control to the publisher's games in the store. Taps count only while the
// scene's HUD is up. Design page 1280 x 800.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class ScreenPicture;
class ScreenText;

namespace glimmerfold {

class levelComplete : public Behaviour {
 public:
  Ref<ScreenPicture> nextbtn, MoreGames;  // 276 x 112
  Ref<ScreenPicture> HOMEbtn;             // 120 x 76
  Ref<ScreenPicture> Bg;                  // 736 x 732
  Ref<ScreenText> scoretext;              // the bonus
  Ref<ScreenText> Totalscoretext;         // "TotalScore"
  Ref<GameObject> HUD;                    // taps count while it is active
  int totalscore = 0;
  int buildTexPageWidth = 1280;
  int buildTexPageHeight = 800;

  // The bonus for an unlocked count: 3000 up to 10, 8000 to 20, 10000 to 30, 15000 to 45,
  // none above.
  static int BonusFor(int unlockTheme1);
  static inline const char* kPublisherGames = "market://search?q=pub:Quorvane Entertainment";

  levelComplete();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void NextPage();  // "GunSelection"
  void HomePage();  // "MainMenu"
};

}  // namespace glimmerfold
