#include <gtest/gtest.h>

#include "gameplay/LevelWorld.h"
#include "gameplay/aim/variants/SphereThrowTryout.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Screen.h"

using namespace glimmerfold;

// The physics try-out, in a real level: a press on its object drops a sphere at (0, 0, -5)
// and throws it up and forward. The behaviour's name, `testing`, is the game's own
// (glimmerfold::testing), so it sits beside GoogleTest's namespace without a clash.
TEST(SphereThrowTryout, APressOnItsObjectThrowsASphereUpAndForward) {
  LevelWorld level;
  level.Start("", 3, 6);
  GameObject* target = GameObject::Create("TryoutBoard");
  target->transform().SetPosition({0, 1.6f, 6});
  target->AddComponent<BoxCollider>()->size = {3, 3, 0.2f};
  target->AddComponent<glimmerfold::testing>();
  EXPECT_EQ(target->GetComponent<glimmerfold::testing>()->TypeName(), "testing");
  level.Frames(2);  // the board's collider joins the physics world

  const Vector2 centre(float(Screen::width()) / 2, float(Screen::height()) / 2);
  LevelWorld::Touch(0, TouchPhase::Began, centre);
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Ended, centre);
  level.Frames(1);
  GameObject* ball = GameObject::Find("Sphere");
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(ball->GetComponent<Rigidbody>(), nullptr);
  level.Frames(20);
  EXPECT_GT(ball->transform().position().y, 0.f);
  EXPECT_GT(ball->transform().position().z, -5.f);
}
