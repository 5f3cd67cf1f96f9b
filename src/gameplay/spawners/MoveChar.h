#pragma once
// A walker pacing between MoveToPos (front) and MoveToBackPos (back) at the height it
// started at, facing the way it walks. It turns back once within 5 units (3D distance) of
// the point it walks to.
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class MoveChar : public Behaviour {
 public:
  static constexpr float kTurnDistance = 5;  // units from a marker where the walker turns

  Ref<GameObject> MoveToPos, MoveToBackPos;
  float SpeedToMove = 2;  // units per second
  bool CanMoveFront = true, CanMoveBack = false;
  float StartingRotation = 0;  // yaw at start, degrees (filled at start)
  float InitailYPos = 0;       // world height at start (filled at start)

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  void StepToward(const Ref<GameObject>& target, float yaw);
};

}  // namespace glimmerfold
