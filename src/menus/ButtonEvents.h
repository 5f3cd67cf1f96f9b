#pragma once
// The dispatcher of the page buttons: one per scene, and every page button passes its name
// to CheckButtonEvent, which clicks (while effects are on) and performs the button's
// action, at once or — for a button with a press effect — 0.3 s later, once its press
// animation has played. The action is that of the last name tapped, so a second tap within
// the 0.3 s makes both delayed calls act on the second button.
// Recognised names: "playBtn", "mgBtn", "settingsBtn", "settingsBackBtn", "ach", "lb",
// "lsBackBtn", "homeBtn", "homeBtnLC", "lcNext", "retryBtn", "shareBtn"; any other name
// does nothing.
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class ButtonEvents : public Behaviour {
 public:
  std::string currentButtonName;   // the last tapped button
  bool buttonPressEffect = false;  // every button acts 0.3 s after the tap, when the press animation is over
  std::vector<std::string> pressEffectButtons;  // the buttons that do so (names, set by the scene)

  // Seconds between a tap and the action of a button with the press effect.
  static constexpr float kPressEffectSeconds = 0.3f;

  ButtonEvents();

  void Fields(FieldTable& t) override;

  // Bound to the click of a page button, with the button's name; `pressed` is the control
  // that the press effect animates (when null, the shown object of that name).
  void CheckButtonEvent(const std::string& buttonName, GameObject* pressed = nullptr);
  bool HasPressEffect(const std::string& buttonName) const;
  // The action of currentButtonName.
  void ButtonClickEvents();
};

}  // namespace glimmerfold
