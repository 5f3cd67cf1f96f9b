#include <gtest/gtest.h>

#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/LoadCurrentLevel.h"

using namespace glimmerfold;

namespace {

TEST(LoadCurrentLevelNameTest, LevelNumberComesFromTheButtonName) {
  struct Case {
    const char* name;
    int level;
  };
  const Case cases[] = {
      {"Lvl(3", 3},    // five characters: one character from offset 4
      {"Lvl(12", 12},  // six: two characters
      {"Lvl(7)", 7},   // six, the second one ")": dropped
      {"Lvl(12)", 12}, {"Lvl(1)", 1}, {"Lvl(20)", 20}, {"Lvl(123)", 12},  // only two characters are read
      {"Lvl(", 0},                                                        // too short: no number
      {"Lvl(x)", 0},                                                      // not a number
      {"Lvl()", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadCurrentLevel::LevelNumberFromName(c.name), c.level) << c.name;
}

class LoadCurrentLevelTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  // A level button with its label, started.
  LoadCurrentLevel& Button(const std::string& name) {
    GameObject* button = GameObject::Create(name);
    GameObject* label = GameObject::Create("LevelText", &button->transform());
    auto* level = button->AddComponent<LoadCurrentLevel>();
    level->LevelText = label->AddComponent<Text>();
    world.Frames(1);
    return *level;
  }
};

TEST_F(LoadCurrentLevelTest, ButtonReadsItsLevelFromItsNameAndLabelsItself) {
  LoadCurrentLevel& seven = Button("Lvl(7)");
  EXPECT_EQ(seven.currentLevelNum, 7);
  EXPECT_EQ(seven.LevelText->text, "LEVEL 7");
}

TEST_F(LoadCurrentLevelTest, LockedLevelDoesNothing) {
  PrefStore::SetInt(PrefKeys::unlockedLevels, 2);
  Button("Lvl(3)").OnCurrentLevelLoad();
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "");
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 0);
  EXPECT_FALSE(Loading::LevelToLoad.has_value());
}

TEST_F(LoadCurrentLevelTest, UnlockedLevelStartsThroughTheLoadingScene) {
  PrefStore::SetInt(PrefKeys::unlockedLevels, 2);
  Button("Lvl(2)").OnCurrentLevelLoad();
  EXPECT_EQ(LevelSelectionCs::selectedLevel, 2);
  EXPECT_EQ(Loading::LevelToLoad, "Level2");  // the level page's name list, or the default one
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "LoadingScene");
}

}  // namespace
