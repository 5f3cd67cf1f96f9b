// The level countdown in the window: a slow frame takes as many ticks as the real time owes,
// so a level lasts its seconds in real time at any frame rate.
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestWorld.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

using namespace glimmerfold;

namespace {

class CountdownInRealTimeTest : public ::testing::Test {
 protected:
  GameTestWorld world{true, Engine::Options{false}};

  // Level 1 running (past the freeze, the mission panel closed) with this countdown.
  GameManager& Play(int time) {
    world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount 5\ntime 3600\nbullets 5\nobject TestTarget 0 0.35 9\n");
    SceneManager::LoadScene("Level1");
    world.Frames(1);
    world.Seconds(0.6);
    GameObject::FindObjectOfType<TargetPopUp>()->ClosePopUp();
    world.Frames(1);
    GameManager& gm = *GameManager::instance;
    gm.time = time;
    return gm;
  }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) world.engine->Frame(seconds);
  }
};

TEST_F(CountdownInRealTimeTest, SlowFramesCountSeveralTicksAndFastOnesShareOne) {
  struct Case {
    double frameSeconds;
    int frames;
    int ticksGone;
  };
  const Case cases[] = {{1 / 60.0, 6, 6}, {1 / 30.0, 6, 12}, {1 / 20.0, 4, 12}, {1 / 120.0, 6, 3}};
  for (const Case& c : cases) {
    GameManager& gm = Play(1000);
    Frames(c.frames, c.frameSeconds);
    EXPECT_EQ(gm.time, 1000 - c.ticksGone) << c.frameSeconds;
  }
}

TEST_F(CountdownInRealTimeTest, TenSecondsAtThirtyFramesASecondEndTheLevelOnTime) {
  GameManager& gm = Play(600);
  Frames(299, 1 / 30.0);
  EXPECT_EQ(gm.time, 2);
  Frames(1, 1 / 30.0);
  EXPECT_EQ(gm.time, 0);
  // A frame whose ticks overshoot stops at zero, and the level fails once, half a second on.
  Frames(10, 1 / 30.0);
  EXPECT_LE(gm.time, 0);  // read while the level is still loaded
  Frames(30, 1 / 30.0);
  EXPECT_EQ(world.Scene(), "ResultScene");
}

TEST_F(CountdownInRealTimeTest, ASlowFrameThatRunsPastZeroStillEndsTheLevel) {
  GameManager& gm = Play(4);
  Frames(1, 0.1);  // six ticks owed, four left
  EXPECT_EQ(gm.time, 0);
  Frames(40, 1 / 30.0);
  EXPECT_EQ(world.Scene(), "ResultScene");
}

}  // namespace
