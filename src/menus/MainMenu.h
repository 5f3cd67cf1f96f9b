#pragma once
// The main menu of the older picture-based flow ("MainMenu"): play goes on to the gun
// carousel ("GunSelection"), a settings panel (`OPtions`, with the sound toggle and the
// settings pop-up's opener) and a help panel (`HELP`) slide over the main buttons (`hud`),
// the more-games pictures open the publisher's games, and the back key opens the scene's own
// quit prompt or slides a panel away. Panels count as on screen when their world y is 0.
// Design page 1280 x 800.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;
class ScreenPicture;

namespace glimmerfold {

class MainMenu : public Behaviour {
 public:
  Ref<ScreenPicture> achievements, leaderboard, Back;              // 120 x 76
  Ref<ScreenPicture> Loading, BG;                                  // 1280 x 800; Loading hidden until play
  Ref<ScreenPicture> tittle;                                       // 700 x 412
  Ref<ScreenPicture> play;                                         // 128 x 128
  Ref<ScreenPicture> Settingsbtn, MoreGames, MoreGames1, helpbtn;  // 276 x 112
  Ref<ScreenPicture> Settingsbg;                                   // 918 x 637
  Ref<ScreenPicture> helpbg;                                       // 696 x 672
  Ref<ScreenPicture> helpcloseback;                                // 92 x 88
  Ref<ScreenPicture> settingsNewBtn;                               // opens the settings pop-up
  Ref<GameObject> hud, OPtions, HELP;                              // the main buttons and the two panels
  Ref<GameObject> quitpage;                                        // the quit prompt, hidden when made
  Ref<GameObject> settingsNew;                                     // the settings pop-up, inactive at start
  Ref<GameObject> sounds;                                          // the sound toggle (sizes its own pictures)
  int buildTexPageWidth = 1280;
  int buildTexPageHeight = 800;

  static inline const char* kPublisherGames = "market://search?q=pub:Quorvane Entertainment";

  MainMenu();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  void ShowQuitPage();
  void HideQuitPage();
  void SettingsPage();  // hud and OPtions down by one screen (OPtions comes on)
  void MenuPage();      // and back up
  void helpPage();      // HELP down by one screen
  void MoveHelpBack();  // and back up
  void gototheme();     // "GunSelection"
  void ShowMenu();      // "MainMenu"

  // On screen: world y exactly 0.
  static bool OnScreen(const Ref<GameObject>& group);

 private:
  bool Tapped(const Ref<ScreenPicture>& picture);
};

}  // namespace glimmerfold
