#pragma once
// The camera-flight form of the menu scene "Menu": one 3D set with four places (the menu,
// the gun selection, the level selection, the settings view) and a camera that flies
// between them. The animated flights are states of the camera's animator, started by
// triggers; `currentPage` follows the camera and changes when a flight has nearly finished
// (its state's normalised time between 0.95 and 1). The settings flight is a tween instead,
// with the animator switched off, and sets the page at once.
//
// The statics pass between scenes within a run: `fromLevelComplete` (set by the older result
// scenes and the "lcNext" button) makes the next start open on the gun selection.
#include <string>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Template.h"

class Animator;
class GameObject;

namespace glimmerfold {

class Menu : public Behaviour {
 public:
  Ref<Animator> camAnimator;       // the main camera's animation controller, taken at start
  Ref<GameObject> settingCamePos;  // camera marker of the settings view
  Ref<GameObject> menuCamPos;      // camera marker of the menu place
  Ref<GameObject> blackBg;         // the dimming behind the quit prompt, hidden at start
  Template freeGiftObj;            // the free-gift object, made once per run
  float playTime = 0;              // normalised time of the camera's current state, every frame

  // The controller, set when it starts.
  static inline Ref<Menu> _instance;
  // "menu", "gunselection", "levelselection" or "settings".
  static inline std::string currentPage;
  static inline bool fromLevelComplete = false;
  static inline bool fromGunSelection = false;
  static inline bool isFreeGiftInstantiate = false;

  // Seconds of the settings flight, and of the way back from it.
  static constexpr float kSettingsFlight = 1.5f, kBackFromSettings = 3.f;

  Menu();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

  // The animated flights; each acts only on its own place (see the .cpp).
  void ShowGunSelection();       // "menu" -> trigger "gunSelectionCam"
  void ShowMenu();               // "gunselection" -> trigger "gunSelectionTomenu"
  void ShowLevelSelection();     // "gunselection" -> trigger "gunSelToLs"
  void ShowGunSelectionFrmLs();  // "levelselection" -> trigger "levelSelectionToGs"
  // The settings view: animator off, "settings" at once, a 1.5 s flight to settingCamePos.
  void ShowSettings();
  // Back from the settings view: a 3 s flight to menuCamPos, then MenuFromStore.
  void ShowMenuFromStore();
  void MenuFromStore();     // animator on, "menu"
  void MenuFromSettings();  // animator off, "menu"

 private:
  void FlyTo(const Ref<GameObject>& marker, float seconds);
  // Starts a flight from `page` unless that flight is already under way.
  void Trigger(const char* page, const char* trigger, const char* flight);
};

}  // namespace glimmerfold
