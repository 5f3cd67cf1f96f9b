// The fifty shipped levels as a player meets them: each builds, says what it asks on its
// mission panel, and the demo bot gets through a chosen few of every look. Lobs wait for the
// panel and walkers turn where their level file says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "gameplay/TargetPopUp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "progression/LevelSelectionCs.h"

namespace {

std::string TextOf(const char* name) {
  GameObject* g = GameObject::Find(name);
  Text* t = g ? g->GetComponent<Text>() : nullptr;
  return t ? t->text : "<no " + std::string(name) + ">";
}

void ClosePanel(GameTestWorld& world) {
  for (int i = 0; i < 60 && Time::timeScale != 0; ++i) world.Frames(1);
  ASSERT_EQ(Time::timeScale, 0.f);
  GameObject::FindObjectOfType<TargetPopUp>()->ClosePopUp();
}

TEST(ShippedLevelsTest, EveryLevelBuildsAndItsPanelNamesItAndItsHazard) {
  GameTestWorld world;
  for (int n = 1; n <= LevelSelectionCs::kLevelCount; ++n) {
    const std::string scene = "Level" + std::to_string(n);
    SceneManager::LoadScene(scene);
    world.Frames(2);
    ASSERT_EQ(world.Scene(), scene);
    EXPECT_EQ(TextOf("missionLevelTxt"), "LEVEL " + std::to_string(n));
  }
  EXPECT_FALSE(world.Logged(".txt:")) << "a shipped level file has a fault";
  SceneManager::LoadScene("Level5");
  world.Frames(2);
  EXPECT_EQ(TextOf("missionHazardTxt"), "Don't hit the farmer");
  SceneManager::LoadScene("Level1");
  world.Frames(2);
  EXPECT_EQ(TextOf("missionHazardTxt"), "");
}

TEST(ShippedLevelsTest, TheBotCompletesAFewOfEveryLook) {
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  // A walker with a bottle on his head, the first lob, the canyon's two mortars, the
  // harbour's gulls and docker, the last level.
  for (int level : {9, 10, 24, 36, 50}) {
    DemoBot::Result r = DemoBot::Play(driver, level);
    EXPECT_TRUE(r.completed) << DemoBot::Describe(level, r);
  }
}

TEST(ShippedLevelsTest, TheLooksLightTheRangeTheirOwnWay) {
  GameTestWorld world;
  struct Case {
    int level;
    bool lamps;
  };
  for (Case c : {Case{1, false}, Case{20, false}, Case{40, true}}) {
    SceneManager::LoadScene("Level" + std::to_string(c.level));
    world.Frames(1);
    EXPECT_EQ(GameObject::Find("Lamp") != nullptr, c.lamps) << c.level;
    const Color sky = Camera::main()->backgroundColor;
    EXPECT_EQ(sky.b < 0.3f, c.lamps) << c.level << ": the night sky is dark";
  }
}

TEST(ShippedLevelsTest, ALobStartsOnlyAfterThePanelCloses) {
  GameTestWorld world;
  world.WriteLevel(1, "levelno 1\nTgcount 2\nbtscount 3\ntime 3600\nbullets 4\n"
                      "object BottleLauncher 6 0.9 15 yaw=-90 pitch=-70 every=30 kinds=blue launch=7 thrust=900 wait=1\n"
                      "object BottlePink 0 1 9\n");
  auto lobs = [] { return GameObject::FindGameObjectsWithTag("bottleblue").size(); };
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  world.Seconds(3);  // frozen under the panel from half a second on
  EXPECT_EQ(lobs(), 0u);
  ClosePanel(world);
  world.Seconds(0.9);
  EXPECT_EQ(lobs(), 0u) << "launched before its second of play";
  world.Seconds(0.2);
  EXPECT_EQ(lobs(), 1u);
}

TEST(ShippedLevelsTest, AWalkerTurnsWhereTheLevelFileSays) {
  GameTestWorld world;
  world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount 2\ntime 3600\nbullets 3\n"
                      "object Walker 0 0 12 yaw=90 front=3,0,12 back=-3,0,12 speed=3 name=Pacer\n"
                      "object BottlePink 0 1 8\n");
  SceneManager::LoadScene("Level1");
  world.Frames(1);
  ClosePanel(world);
  float lo = 0, hi = 0;
  for (int i = 0; i < 60 * 6; ++i) {
    world.Frames(1);
    float x = GameObject::Find("Pacer")->transform().position().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_NEAR(hi, 3, 0.1f);
  EXPECT_NEAR(lo, -3, 0.1f);
}

}  // namespace
