#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "gameplay/LevelWorld.h"
#include "gameplay/aim/SmoothMouseLook.h"
#include "platform/anim/Animator.h"
#include "platform/object/Time.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"

using namespace glimmerfold;

namespace {

// A blue bottle in the crosshair, a yellow one off to the right.
const char* kRange =
    "object BottleBlue 0 1.2 10\n"
    "object BottleYellow 4 1.2 10\n";

class SmoothMouseLookTest : public ::testing::Test {
 protected:
  LevelWorld level;
  const Vector2 start{300, 300};  // a spot for dragging, well away from the shoot button
};

TEST(ClampAngle, KeepsTheSignOfTheRemainder) {
  struct Case {
    float angle, min, max, want;
  } cases[] = {{-370, -360, 360, -10}, {370, -360, 360, 10}, {100, -85, 85, 85},  {-100, -85, 85, -85},
               {445, -85, 85, 85},     {-20, -85, 85, -20},  {720, -360, 360, 0}, {359, -85, 85, 85}};
  for (auto c : cases) EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.want) << c.angle;
}

TEST_F(SmoothMouseLookTest, DragTurnsPointTwoDegreesPerPixelUpLooksUp) {
  level.Start(kRange);
  LevelWorld::Touch(0, TouchPhase::Began, start);
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(50, 20));
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 10, 1e-4);
  EXPECT_NEAR(level.Pitch(), -4, 1e-4);  // a negative pitch looks up
  level.Frames(3);                       // the finger rests: no more turn
  EXPECT_NEAR(level.Yaw(), 10, 1e-4);
  Vector3 e = level.look().transform().eulerAngles();
  EXPECT_NEAR(e.y, 10, 1e-3);
  EXPECT_NEAR(e.x, 356, 1e-3);
}

// A 60-pixel flick made faster than a frame, then the finger lifts: the view turns by the
// whole flick at once and stops with the release, as a fast mouse drag does.
TEST_F(SmoothMouseLookTest, AFlickTurnsAtOnceAndStopsWithTheRelease) {
  level.Start(kRange);
  LevelWorld::Touch(0, TouchPhase::Began, start);
  level.Frames(1);
  for (int i = 1; i <= 6; ++i) LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(10.f * float(i), 0));
  LevelWorld::Touch(0, TouchPhase::Ended, start + Vector2(60, 0));
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 12, 1e-4);  // 0.2 degrees per pixel of the whole flick
  level.Frames(1);                     // the release
  const float released = level.Yaw();
  for (int f = 0; f < 30; ++f) {
    level.Frames(1);
    ASSERT_FLOAT_EQ(level.Yaw(), released) << "still turning " << f + 1 << " frames after the release";
  }
  EXPECT_FALSE(Input::HasPendingEvents());
}

TEST_F(SmoothMouseLookTest, SecondFingerFiresWhileTheDragKeepsTurning) {
  level.Start(kRange);
  LevelWorld::Touch(0, TouchPhase::Began, start);
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(2, 0));
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 0.4f, 1e-4);
  // The tap comes while finger 0 rests: the shot fires and ends the frame's work.
  LevelWorld::Touch(1, TouchPhase::Began, level.ShootPoint());
  level.Frames(1);
  EXPECT_EQ(level.gm().btscount, 5);
  EXPECT_EQ(GameManager::score, 10);  // the ray still met the blue bottle, 0.4 degrees off its centre
  EXPECT_NEAR(level.Yaw(), 0.4f, 1e-4);
  LevelWorld::Touch(1, TouchPhase::Ended, level.ShootPoint());
  LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(12, 0));
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 2.4f, 1e-4);
}

TEST_F(SmoothMouseLookTest, DragIntoTheButtonNeitherFiresNorStops) {
  level.Start(kRange);
  Vector2 button = level.ShootPoint();
  LevelWorld::Touch(0, TouchPhase::Began, button - Vector2(200, 0));
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, button - Vector2(195, 0));
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, button);  // slides in: no shot, the last turn goes on
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 2, 1e-4);
  level.Frames(2);
  EXPECT_NEAR(level.Yaw(), 4, 1e-4);
  LevelWorld::Touch(0, TouchPhase::Ended, button);  // lifted inside: still turning
  level.Frames(1);
  EXPECT_NEAR(level.Yaw(), 5, 1e-4);
  EXPECT_EQ(level.gm().btscount, 6);
  LevelWorld::Touch(0, TouchPhase::Began, start);  // a touch outside that rests stops it
  level.Frames(2);
  float stopped = level.Yaw();
  level.Frames(3);
  EXPECT_FLOAT_EQ(level.Yaw(), stopped);
}

TEST_F(SmoothMouseLookTest, NothingHappensWhilePaused) {
  level.Start(kRange);
  Time::timeScale = 0;
  level.TapShoot(0);
  LevelWorld::Touch(0, TouchPhase::Began, start);
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(100, 0));
  level.Frames(1);
  EXPECT_EQ(level.gm().btscount, 6);
  EXPECT_EQ(GameManager::bulletcount, 7);
  EXPECT_FLOAT_EQ(level.Yaw(), 0);
  EXPECT_TRUE(GameObject::Find("BottleBlue"));
}

TEST_F(SmoothMouseLookTest, NoAllowanceNoShotButTheAttemptCounts) {
  level.Start(kRange, 3, 2);
  GameManager::bulletcount = 2;  // an allowance no larger than the HUD count
  level.TapShoot();              // the attempt takes the allowance from 2 to 1: it fires
  EXPECT_EQ(GameManager::score, 10);
  EXPECT_EQ(GameManager::bulletcount, 1);
  LevelWorld::Touch(0, TouchPhase::Began, start);  // turn onto the yellow bottle
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Moved, start + Vector2(21.8f / 0.2f, 0));
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Ended, start + Vector2(21.8f / 0.2f, 0));
  level.Frames(1);
  level.TapShoot();  // from 1 to 0: the gun sounds, nothing flies
  EXPECT_EQ(GameManager::bulletcount, 0);
  EXPECT_EQ(level.gm().btscount, 0);
  EXPECT_EQ(GameManager::score, 10);
  EXPECT_TRUE(GameObject::Find("BottleYellow"));
}

TEST_F(SmoothMouseLookTest, ShowsAndAnimatesOnlyTheSelectedGun) {
  PrefStore::SetInt(PrefKeys::SelectedGunNumber, 3);
  level.Start(kRange);
  for (int n = 1; n <= 10; ++n) {
    GameObject* gun = nullptr;
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == "Gun" + std::to_string(n)) gun = g;
    ASSERT_TRUE(gun) << n;
    EXPECT_EQ(gun->activeSelf(), n == 3) << n;
  }
  level.TapShoot();
  EXPECT_EQ(GameObject::Find("Gun3")->GetComponent<Animator>()->currentStateName(), "Shoot");
}

TEST_F(SmoothMouseLookTest, FirstFrameLevelsTheRigAndClampsItsYaw) {
  level.Start(std::string(kRange) + "");
  // A rig that starts turned past the limit comes back to 85 degrees, pitch and roll 0.
  SmoothMouseLook& look = level.look();
  look.rotationY = 100;
  level.Frames(1);
  Vector3 e = look.transform().eulerAngles();
  EXPECT_NEAR(e.y, 85, 1e-3);
  EXPECT_NEAR(e.x, 0, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(SmoothMouseLookTest, CrosshairIsFivePercentOfTheScreenWidth) {
  level.Start(kRange);
  auto* cross = GameObject::Find("dummy")->GetComponent<ScreenPicture>();
  float w = float(Screen::width());
  EXPECT_EQ(cross->pixelInset, (Rect{-0.025f * w, -0.025f * w, 0.05f * w, 0.05f * w}));
}

}  // namespace
