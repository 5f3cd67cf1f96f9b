/*
 * Hits characters in a running level and checks what happens to the things they carry: fruit
 * falls, bursts and disappears, and a ridden cycle is switched off. One case uses a real tap, the
 * other calls the death directly.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelWorld.h"
#include "gameplay/hits/TargetCharacter.h"
#include "gameplay/hits/WaterMelon.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"

using namespace glimmerfold;

namespace {

TEST(TargetCharacter, ADeathDropsTheFruitWhichBurstsOnTheGround) {
  LevelWorld level;
  // The camera looks at the character's head from 6 m.
  level.Start("object Character 0 -0.06 6 fruit=both\n", 3, 6);
  auto* character = GameObject::FindObjectOfType<TargetCharacter>();
  ASSERT_EQ(character->waterMelons.size(), 2u);
  // Kept as a Ref because the melon is destroyed during the test; the loop and the last check both
  // rely on the handle turning false.
  Ref<GameObject> melon = character->waterMelons[0];
  level.TapShoot();
  EXPECT_EQ(character->deaths(), 1);
  level.Frames(1);
  EXPECT_EQ(character->anim->currentStateName(), "HeadShot");
  EXPECT_FALSE(melon->GetComponent<Rigidbody>()->isKinematic);
  bool burst = false;
  // Two seconds of frames at most, so a melon that never stops fails the assertion instead of
  // looping forever.
  for (int i = 0; i < 120 && melon && !burst; ++i) {
    level.Frames(1);
    burst = melon && melon->GetComponent<Rigidbody>()->isKinematic;  // stopped on the ground
  }
  ASSERT_TRUE(burst);
  EXPECT_NEAR(melon->transform().eulerAngles().y, 270, 0.01);
  level.world.Seconds(1.1);
  EXPECT_FALSE(melon);
}

TEST(TargetCharacter, ARiderLosesTheCycleWhenHit) {
  LevelWorld level;
  level.Start("object Walker 0 0 6 yaw=90 front=9,0,6 back=-9,0,6 speed=0.5 cycle=true\n", 3, 6);
  auto* rider = GameObject::FindObjectOfType<TargetCharacter>();
  ASSERT_TRUE(rider->cycleChar);
  rider->Die("Body");
  EXPECT_FALSE(rider->cycleObject->activeSelf());
  EXPECT_TRUE(level.gm().IsInvoking("lvlFailed"));
}

}  // namespace
