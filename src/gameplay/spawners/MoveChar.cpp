/*
 * Walks an object back and forth between two markers. Update steps it toward the marker chosen by
 * the two CanMove flags and swaps the flags near a marker; StepToward turns and moves it.
 */
#include "gameplay/spawners/MoveChar.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace glimmerfold {

void MoveChar::Start() {
  CanMoveFront = true;
  CanMoveBack = false;
  StartingRotation = transform().eulerAngles().y;
  InitailYPos = transform().position().y;
  if (!MoveToPos || !MoveToBackPos)
    LogWarning("MoveChar on " + gameObject().name + ": both walk targets are needed; it stands still");
}

void MoveChar::StepToward(const Ref<GameObject>& target, float yaw) {
  Transform& t = transform();
  Vector3 e = t.eulerAngles();
  t.SetEulerAngles(Vector3(e.x, yaw, e.z));
  // The step aims at the target in 3D and the height is then put back, so a marker at another
  // height slows the walk over the ground.
  Vector3 p = Vec3::MoveTowards(t.position(), target->transform().position(), SpeedToMove * Time::deltaTime());
  t.SetPosition(Vector3(p.x, InitailYPos, p.z));
}

void MoveChar::Update() {
  if (!MoveToPos || !MoveToBackPos) return;
  if (CanMoveFront) StepToward(MoveToPos, StartingRotation);
  Vector3 here = transform().position();
  // Height counts in the distance, so a marker 5 or more units above or below the walker never
  // triggers the turn.
  if (Vec3::Distance(here, MoveToPos->transform().position()) < kTurnDistance && CanMoveFront) {
    CanMoveFront = false;
    CanMoveBack = true;
  }
  if (Vec3::Distance(transform().position(), MoveToBackPos->transform().position()) < kTurnDistance) {
    if (CanMoveBack) {
      CanMoveFront = true;
      CanMoveBack = false;
    }
  } else if (CanMoveBack) {
    // After a turn at the front, the first step back is taken in the same frame.
    StepToward(MoveToBackPos, StartingRotation + 180);
  }
}

void MoveChar::Fields(FieldTable& t) {
  GF_FIELDS(t, MoveToPos, MoveToBackPos, SpeedToMove, CanMoveFront, CanMoveBack, StartingRotation, InitailYPos);
}

}  // namespace glimmerfold
