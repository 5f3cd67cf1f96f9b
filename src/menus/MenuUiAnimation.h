#pragma once
// The main menu's entrance, once per scene load (the first time the page shows): the title
// swings down from lying flat, the play and settings buttons rise one after the other, the
// achievement and leaderboard buttons pop in last. It also keeps the screen from dimming.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class MenuUiAnimation : public Behaviour {
 public:
  Ref<GameObject> playBtn, setBtn, titleParent, achBtn, lbBtn;

  void Start() override;
  void Fields(FieldTable& t) override;

  // Starts the entrance tweens (each with its own delay).
  void ButtonsTwn();
};

}  // namespace glimmerfold
