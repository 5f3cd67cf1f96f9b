// Level kinds that move or guard targets, played through a level file of their own: a lob
// waits for the mission panel, ropes swing only while play runs, walkers and trains turn
// where the file says, a glass pane takes two shots, wind drifts lobs, a ferris wheel keeps
// its seats level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPopUp.h"
#include "gameplay/hits/GlassPane.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

using namespace glimmerfold;

namespace {

// Runs up to 60 frames until the time scale drops to 0, the sign that the mission panel is up, and
// then closes it. Tests call this before timing anything, because their seconds of play count from
// the closing. A failed ASSERT here leaves only the helper, not the calling test.
void ClosePanel(GameTestWorld& world) {
  for (int i = 0; i < 60 && Time::timeScale != 0; ++i) world.Frames(1);
  ASSERT_EQ(Time::timeScale, 0.f);
  GameObject::FindObjectOfType<TargetPopUp>()->ClosePopUp();
}

TEST(LevelKindsInPlayTest, ALobStartsOnlyAfterThePanelCloses) {
  GameTestWorld world;
  world.WriteLevel(1,
                   "levelno 1\nTgcount 2\nbtscount 3\ntime 3600\nbullets 4\n"
                   "object BottleLauncher 6 0.9 15 yaw=-90 pitch=-70 every=30 kinds=blue launch=7 thrust=900 wait=1\n"
                   "object BottlePink 0 1 9\n");
  // The launcher is the only source of blue bottles in this level, the other target being pink, so
  // the tag count is the number of lobs in the scene.
  auto lobs = [] { return GameObject::FindGameObjectsWithTag("bottleblue").size(); };
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  world.Seconds(3);  // frozen under the panel from half a second on
  EXPECT_EQ(lobs(), 0u);
  ClosePanel(world);
  // With wait=1 the lob is due one second after the closing: nothing at 0.9 s, one bottle at 1.1
  // s. The three seconds spent before the closing must not count towards it.
  world.Seconds(0.9);
  EXPECT_EQ(lobs(), 0u) << "launched before its second of play";
  world.Seconds(0.2);
  EXPECT_EQ(lobs(), 1u);
}

TEST(LevelKindsInPlayTest, BottlesOnRopesSwingWhilePlayRunsAndFallToAShot) {
  GameTestWorld world;
  world.WriteLevel(1,
                   "levelno 1\nTgcount 2\nbtscount 3\ntime 3600\nbullets 4\n"
                   "object RopeSwing 0 0 10 bottles=blue,pink swing=30 period=2 name=Gallows\n");
  // Searches by name at each call and returns the rope's local z angle in degrees.
  auto angle = [] { return GameObject::Find("Gallows")->transform().Find("Rope0")->localEulerAngles().z; };
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  world.Seconds(1);  // frozen under the panel from half a second on
  const float frozen = angle();
  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(angle(), frozen);
  ClosePanel(world);
  world.Seconds(1);  // with the half second before the panel, three quarters of a swing: out at the far side
  // Angles above 180 are folded to negative ones, so 330 becomes -30, and the absolute value then
  // accepts either side of the swing.
  float a = angle() > 180 ? angle() - 360 : angle();
  EXPECT_NEAR(std::abs(a), 30, 3);
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  DemoBot::Result r = DemoBot::Play(driver, 1, 1.0);
  EXPECT_TRUE(r.completed) << DemoBot::Describe(1, r);
  // One shot per bottle: the bot may not miss although the ropes keep swinging.
  EXPECT_EQ(r.shots, 2);
}

TEST(LevelKindsInPlayTest, WalkersAndTrainsTurnWhereTheLevelFileSays) {
  // Both movers get the same name, path and speed, so one set of checks serves for the walker and
  // the train.
  for (const char* mover : {"Walker 0 0 12 yaw=90 front=3,0,12 back=-3,0,12 speed=3 name=Pacer",
                            "Train 0 0 12 yaw=90 front=3,0,12 back=-3,0,12 speed=3 bottles=blue name=Pacer"}) {
    SCOPED_TRACE(mover);
    GameTestWorld world;
    world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount 2\ntime 3600\nbullets 3\nobject " + std::string(mover) +
                            "\nobject BottlePink 0 1 8\n");
    SceneManager::LoadScene("Level1");
    world.Frames(1);
    ClosePanel(world);
    float lo = 0, hi = 0;
    // Six seconds at 3 units/s allow 18 units of travel. Going from the middle to 3 and back to -3
    // takes 9, so both ends are reached within the loop.
    for (int i = 0; i < 60 * 6; ++i) {
      world.Frames(1);
      float x = GameObject::Find("Pacer")->transform().position().x;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    // One frame moves 3 / 60 = 0.05 units, so the tolerance allows about two frames of overshoot
    // at a turn.
    EXPECT_NEAR(hi, 3, 0.1f);
    EXPECT_NEAR(lo, -3, 0.1f);
  }
}

TEST(LevelKindsInPlayTest, AGlassPaneCracksAtTheFirstShotAndBreaksAtTheSecond) {
  GameTestWorld world;
  world.WriteLevel(1,
                   "levelno 1\nTgcount 1\nbtscount 5\ntime 3600\nbullets 6\n"
                   "object Table 0 0 11 width=1.2\nobject BottleBlue 0 1 11 name=Behind\n"
                   "object GlassPane 0 0 9 width=1.6 height=1 base=0.9 name=Guard\n");
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  ClosePanel(world);
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  std::string error;
  // Aims at the named object whatever stands in front of it, then runs one more frame so that the
  // hit's effects show before the caller looks. The ASSERT macros require the lambda to return
  // void.
  auto shootAt = [&](const char* name) {
    ASSERT_TRUE(DemoBot::Aim(driver, name, error)) << error;
    ASSERT_TRUE(DemoBot::Shoot(driver, error)) << error;
    world.Frames(1);
  };
  shootAt("Behind");  // the centre ray meets the pane first
  // Valid only until the second shot, which destroys the pane; the later checks search again
  // instead of using this pointer.
  GlassPane* pane = GameObject::FindObjectOfType<GlassPane>();
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->hits, 1);
  EXPECT_TRUE(GameObject::Find("Behind"));
  // A pane is not a target, so cracking it leaves the target count alone.
  EXPECT_EQ(GameManager::instance->Tgcount, 1);
  shootAt("Behind");
  EXPECT_FALSE(GameObject::FindObjectOfType<GlassPane>()) << "two shots break it";
  EXPECT_TRUE(GameObject::Find("Behind"));
  shootAt("Behind");
  EXPECT_FALSE(GameObject::Find("Behind"));
  EXPECT_TRUE(world.Until("ResultScene", 1));
}

TEST(LevelKindsInPlayTest, TheBotBreaksAPaneOnlyWhenItHidesATarget) {
  GameTestWorld world;
  world.WriteLevel(1,
                   "levelno 1\nTgcount 2\nbtscount 4\ntime 3600\nbullets 5\n"
                   "object BottlePink -3 1 10\nobject Table -3 0 10 width=1\n"
                   "object GlassPane 3 0 9 width=1.4 height=1 base=0.9 name=Idle\n"
                   "object GlassPane 0 0 9 width=1.4 height=1 base=0.9\n"
                   "object Table 0 0 11 width=1.2\nobject BottleBlue 0 1 11\n");
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  DemoBot::Result r = DemoBot::Play(driver, 1);
  EXPECT_TRUE(r.completed) << DemoBot::Describe(1, r);
  // One shot for each of the two bottles and two for the pane before the blue one make 4. The
  // level grants 4 bullets as well, so a shot at the pane named Idle would leave the bot one
  // short.
  EXPECT_EQ(r.shots, 4) << "two bottles and the pane in front of one";
}

TEST(LevelKindsInPlayTest, WindDriftsBottlesInFlightAndTheBotAimsWithIt) {
  // The same lob with and without a wind of 3 units/s² along +x, 1.5 s after its launch.
  auto lobX = [](const std::string& wind) {
    GameTestWorld world;
    world.WriteLevel(1,
                     "levelno 1\nTgcount 2\nbtscount 4\ntime 3600\nbullets 5\n"
                     "object BottleLauncher 6 0.9 15 yaw=-90 pitch=-70 every=30 kinds=blue launch=7 thrust=900\n"
                     "object Table -2 0 10 width=1\nobject BottlePink -2 1 10 name=Still\n" +
                         wind);
    SceneManager::LoadScene("Level1");
    world.Frames(1);
    ClosePanel(world);
    world.Seconds(1.5);
    auto lobs = GameObject::FindGameObjectsWithTag("bottleblue");
    // A missing lob gives 1e9 instead of reading an empty list. If one run lacks its lob the
    // difference is huge, if both do it is 0, and either fails the comparison at the end.
    float x = lobs.empty() ? 1e9f : lobs[0]->transform().position().x;
    EXPECT_NEAR(GameObject::Find("Still")->transform().position().x, -2, 1e-4f) << "a bottle at rest stays put";
    // The bot, reading the windsock, still catches it.
    AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
    DemoBot::Result r = DemoBot::Play(driver, 1, 1.0);
    EXPECT_TRUE(r.completed) << wind << DemoBot::Describe(1, r);
    return x;
  };
  const float calm = lobX(""), windy = lobX("object Wind -5 0 12 blow=3,0,0\n");
  // Distance gained under constant acceleration, half of a × t²: 0.5 × 3 × 1.5² = 3.375 units. The
  // tolerance leaves room for physics that advances in steps.
  EXPECT_NEAR(windy - calm, 0.5f * 3 * 1.5f * 1.5f, 0.4f);
}

TEST(LevelKindsInPlayTest, AFerrisWheelCarriesItsBottlesRoundOnLevelSeats) {
  GameTestWorld world;
  world.WriteLevel(1,
                   "levelno 1\nTgcount 4\nbtscount 5\ntime 3600\nbullets 6\n"
                   "object FerrisWheel 0 0 12 speed=45 bottles=blue,pink,yellow,green name=Wheel\n");
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  ClosePanel(world);
  // Each Find goes one level down the wheel's hierarchy, so the path depends on the names of the
  // hub, spoke and seat.
  Transform* seat = GameObject::Find("Wheel")->transform().Find("WheelHub")->Find("Spoke0")->Find("Seat0");
  const Vector3 before = seat->position();
  world.Seconds(2);  // a quarter turn
  // A quarter turn moves a seat by √2 times its radius, so more than 1.5 units asks for a radius
  // above about 1.06.
  EXPECT_GT(glm::length(seat->position() - before), 1.5f) << "the seat went round with the wheel";
  // The world's up axis turned by the seat's rotation. A seat fixed rigidly to its spoke would
  // have tipped by 90 degrees here, leaving up.y near 0.
  Vector3 up = seat->rotation() * Vector3(0, 1, 0);
  EXPECT_NEAR(up.y, 1, 1e-2f) << "the seat hangs level";
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  DemoBot::Result r = DemoBot::Play(driver, 1, 1.0);
  EXPECT_TRUE(r.completed) << DemoBot::Describe(1, r);
}

}  // namespace
