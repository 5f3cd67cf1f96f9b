#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "gameplay/LevelWorld.h"
#include "render/Frontend.h"
#include "render/GlShader.h"
#include "render/OffscreenFront.h"

namespace {

using gf::render::Frontend;
using gf::render::GlShader;

// A level drawn offscreen through the real renderer (SDL's offscreen driver, Mesa's software
// GL) while a player shoots its bottle. The glass that flies, its glow and the score text are
// made ready on the level's first frames, behind the mission panel, so the hit itself builds
// nothing (building a program and its driver states took 10-20 ms in the window).
TEST(FirstHitDrawTest, TheFirstHitBuildsNoProgramTheLevelsFirstFramesDidNot) {
  InstallGameContent();
  LevelWorld level;
  Frontend front;
  if (!OpenOffscreen(front, *level.world.engine, 320, 180))
    GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
  level.Start("object BottleBlue 0 1.2 10\n");
  level.Frames(3);
  const int built = GlShader::linkedCount();
  const int before = GameManager::score;
  level.TapShoot();
  level.Frames(10);  // the shards fly, the glow fades, the score pops up
  EXPECT_GT(GameManager::score, before) << "the shot missed the bottle";
  EXPECT_GT(front.renderer().stats().drawCalls, 0);
  EXPECT_EQ(GlShader::linkedCount(), built);
  front.Detach();
  front.Close();
}

}  // namespace
