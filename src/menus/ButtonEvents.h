#pragma once
// The dispatcher of the page buttons: a button passes its name to CheckButtonEvent, which
// clicks (while effects are on) and performs the button's action, at once or — for a
// button with a press effect — 0.3 s later, once its press animation has played.
// Recognised names: "playBtn", "mgBtn", "settingsBtn", "settingsBackBtn", "ach", "lb",
// "lsBackBtn", "homeBtn", "homeBtnLC", "lcNext", "retryBtn"; any other name does nothing.
#include <string>

#include "platform/object/Behaviour.h"

class ButtonEvents : public Behaviour {
 public:
  std::string currentButtonName;   // the last tapped button
  bool buttonPressEffect = false;  // act 0.3 s after the tap, when the press animation is over

  // Seconds between a tap and the action of a button with the press effect.
  static constexpr float kPressEffectSeconds = 0.3f;

  ButtonEvents();

  void Fields(FieldTable& t) override;

  // Bound to the click of a page button, with the button's name.
  void CheckButtonEvent(const std::string& buttonName);
  // The action of currentButtonName.
  void ButtonClickEvents();
};
