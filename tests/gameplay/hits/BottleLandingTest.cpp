/*
 * Runs a level with real physics until thrown bottles meet the ground, then checks the result: one
 * kind schedules the level's failure, the other simply disappears.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelWorld.h"
#include "gameplay/hits/BottleCollisionCheck.h"
#include "menus/MenuCs.h"

using namespace glimmerfold;

namespace {

// Real lobs onto the real ground of a level scene.
TEST(BottleLanding, AThrownBottleFailsTheLevelThreeSecondsAfterItLands) {
  LevelWorld level;
  level.Start("object ThrownBottle 4 0.9 12 yaw=-90 pitch=-60 kind=yellow launch=7 thrust=600\n", 2, 6);
  bool landed = false;
  for (int i = 0; i < 60 * 6 && !landed; ++i) {
    level.Frames(1);
    landed = level.world.Logged("landed");
  }
  ASSERT_TRUE(landed);
  EXPECT_TRUE(level.gm().IsInvoking("lvlFailed"));
  // 2.9 s stops just short of the three-second delay, so the level must still be loaded; the next
  // 0.3 s take in its end.
  level.world.Seconds(2.9);
  EXPECT_EQ(level.world.Scene(), "Level1");
  EXPECT_TRUE(level.world.Until("Menu", 0.3));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
}

TEST(BottleLanding, FlyingBottlesBurstOnTheGroundHarmlessly) {
  LevelWorld level;
  level.Start("object BottleFountain 0 0.6 12 roll=-12 kind=green mass=8\n", 2, 6);
  int landings = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    size_t before = GameObject::FindObjectsOfType<BottleCollisionCheck>().size();
    level.Frames(1);
    size_t after = GameObject::FindObjectsOfType<BottleCollisionCheck>().size();
    // A frame that loses two bottles counts once, and a bottle created in the same frame can mask
    // a loss, hence the lower bound below.
    if (after < before) ++landings;
  }
  EXPECT_GE(landings, 4);
  EXPECT_FALSE(level.gm().IsInvoking("lvlFailed"));
  EXPECT_EQ(level.world.Scene(), "Level1");
}

}  // namespace
