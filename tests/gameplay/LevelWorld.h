#pragma once
// A level scene built from a small level file, with the rig, the HUD and the aim controller
// of the real game, driven by the touches a player makes. Levels put the camera at
// (0, 1.6, 0) looking along +Z, so "object BottleBlue 0 1.2 10" stands in the crosshair.
#include <stdexcept>
#include <string>

#include "core/GameTestWorld.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "gameplay/aim/SmoothMouseLook.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"
#include "platform/ui/ScreenPicture.h"

using namespace glimmerfold;

class LevelWorld {
 public:
  GameTestWorld world;

  // Builds "Level1" from the counters and the object lines, and plays it: past the
  // half-second freeze, the mission panel closed.
  // The allowance is one more than the HUD count, as in a level file.
  void Start(const std::string& objects, int tgcount = 3, int bullets = 6, int time = 3600) {
    std::string text = "levelno 1\nTgcount " + std::to_string(tgcount) + "\nbtscount " + std::to_string(bullets) +
                       "\ntime " + std::to_string(time) + "\nbullets " + std::to_string(bullets + 1) + "\n" + objects;
    world.WriteLevel(1, text);
    SceneManager::LoadScene("Level1");
    world.Frames(1);
    world.Seconds(0.6);
    if (GameObject* panel = GameObject::Find("MissionPanel"))
      if (auto* popUp = panel->GetComponent<TargetPopUp>()) popUp->ClosePopUp();
  }

  GameManager& gm() { return *GameManager::instance; }
  // The rig's aim controller, enabled or not.
  SmoothMouseLook& look() {
    for (GameObject* g : GameObject::AllObjects())
      if (auto* l = g->GetComponent<SmoothMouseLook>()) return *l;
    throw std::logic_error("the level has no aim controller");
  }
  Vector2 ShootPoint() {
    Rect r = look().shootbutton->GetScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // Raw touches for the next frame.
  static void Touch(int finger, TouchPhase phase, Vector2 at) { Input::InjectTouch(finger, phase, at); }
  void Frames(int n) { world.Frames(n); }
  // A tap on the shoot button with `finger` (press frame, release frame).
  void TapShoot(int finger = 1) {
    Touch(finger, TouchPhase::Began, ShootPoint());
    Frames(1);
    Touch(finger, TouchPhase::Ended, ShootPoint());
    Frames(1);
  }
  float Yaw() { return look().rotationY; }
  float Pitch() { return look().rotationX; }
};
