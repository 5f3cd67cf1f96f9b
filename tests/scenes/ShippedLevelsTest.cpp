// The fifty shipped levels as a player meets them: each builds, says what it asks on its
// mission panel, keeps its spawns below the HUD bar, and the demo bot gets through a chosen
// few of every look; the difficulty table kept beside them keeps the curve's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "app/DifficultyTable.h"
#include "core/GameTestWorld.h"
#include "gameplay/TargetPopUp.h"
#include "platform/base/DataDir.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/LevelLoader.h"

using namespace glimmerfold;

namespace {

std::string TextOf(const char* name) {
  GameObject* g = GameObject::Find(name);
  Text* t = g ? g->GetComponent<Text>() : nullptr;
  return t ? t->text : "<no " + std::string(name) + ">";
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

TEST(ShippedLevelsTest, ParachutesBirdsAndWheelsStayBelowTheHudBar) {
  // The HUD's top bar covers the top 176 of 720 rows; with the 60 degree view looking level,
  // its lower edge is about 16.4 degrees above the horizon.
  const float edge = std::atan(float(1 - 2 * 176.0 / 720) * std::tan(30 * Mathf::Deg2Rad)) * Mathf::Rad2Deg;
  // How far above its object a kind's highest spawn point stands.
  const std::map<std::string, float> lift{
      {"Parachutes", 0}, {"BirdRelease", 0}, {"BirdFlocks", 3}, {"FlightLanes", 3.2f}, {"FerrisWheel", 3 + 1.6f}};
  int seen = 0;
  for (int n = 1; n <= LevelSelectionCs::kLevelCount; ++n) {
    std::string error;
    auto level = LevelLoader::LoadFile(LevelLoader::PathOf(n), error);
    ASSERT_TRUE(level) << error;
    for (const auto& o : level->objects) {
      auto it = lift.find(o.kind);
      if (it == lift.end()) continue;
      ++seen;
      // A parachute drops where it is made and a wheel turns where it stands; birds fly
      // across, nearest straight ahead.
      Vector3 from = o.position - level->cameraPosition;
      float across = o.kind == "Parachutes" || o.kind == "FerrisWheel" ? std::hypot(from.x, from.z) : from.z;
      float up = std::atan2(from.y + it->second, across) * Mathf::Rad2Deg;
      EXPECT_LT(up, edge - 0.5f) << "Level" << n << " line " << o.line << ": " << o.kind;
    }
  }
  EXPECT_GE(seen, 10);
}

// The rows of the difficulty table kept in data/levels/README.md.
struct Row {
  int level = 0;
  double pace = 0;
  int spareBullets = 0;
  std::string slower;
};
std::vector<Row> TableRows() {
  std::ifstream in(DataDir::GameData() + "/levels/README.md");
  std::vector<Row> rows;
  const std::regex row("\\| ([0-9]+) \\| ([0-9.]+) \\| ([0-9]+) \\| ([0-9]+) \\| ([a-z-]+) \\|");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) rows.push_back({std::stoi(m[1]), std::stod(m[2]), std::stoi(m[3]), m[5]});
  }
  return rows;
}

TEST(ShippedLevelsTest, TheKeptDifficultyTableRisesWithoutWalls) {
  const std::vector<Row> rows = TableRows();
  ASSERT_EQ(int(rows.size()), LevelSelectionCs::kLevelCount) << "regenerate it with glimmerfold --difficulty-table";
  const std::vector<double>& ladder = DifficultyTable::Ladder();
  auto rung = [&](double pace) {
    return int(std::min_element(ladder.begin(), ladder.end(),
                                [&](double a, double b) { return std::abs(a - pace) < std::abs(b - pace); }) -
               ladder.begin());
  };
  EXPECT_GE(rows.front().pace, 3.0) << "a new player at about 3 s a shot passes level 1";
  EXPECT_LE(rows.back().pace, 0.9);
  EXPECT_GE(rows.front().spareBullets, 3);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].level, int(i) + 1);
    if (i == 0) continue;
    const int step = rung(rows[i].pace) - rung(rows[i - 1].pace);  // + is harder
    EXPECT_LE(step, 1) << "level " << rows[i].level << " is a wall";
    EXPECT_GE(step, -1) << "level " << rows[i].level << " falls back too far";
  }
  for (size_t i = rows.size() - 5; i < rows.size(); ++i) EXPECT_LE(rows[i].spareBullets, 1) << rows[i].level;
  // From level 25 on the countdown decides at least every third level.
  for (size_t i = 24; i + 2 < rows.size(); ++i)
    EXPECT_TRUE(rows[i].slower == "time" || rows[i + 1].slower == "time" || rows[i + 2].slower == "time")
        << "levels " << rows[i].level << " to " << rows[i + 2].level;
}

}  // namespace
