/*
 * Follows level files from text to a running scene. The first tests call the parser directly and
 * compare its error messages word for word; the later ones write a level into a test world, load
 * its scene and run frames before looking, since the outcome shows only then. A file can end in
 * three ways: refused with the current scene kept, played with a message in the log, or played
 * without remark. The shipped levels are also held to rules the parser does not insist on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "gameplay/GameManager.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/LevelLoader.h"

using namespace glimmerfold;

namespace {

TEST(LevelLoaderTest, ReadsCountersCameraAndObjects) {
  const char* text =
      "# a comment line\n"
      "levelno 3\n"
      "Tgcount 6   # six to hit\n"
      "\n"
      "btscount 8\n"
      "time 3600\n"
      "bullets 9 10 12\n"
      "camera 0 1.5 -2 yaw=15\n"
      "look night\n"
      "hazard   Don't hit the farmer  # he waves\n"
      "object TestTarget 1 0.35 -10.5 yaw=90 pitch=-5 size=0.5,1,0.5 name=first\n"
      "object TestTarget +2 0 9\n";
  std::string error;
  auto level = LevelLoader::Parse(text, "Level3.txt", error);
  ASSERT_TRUE(level) << error;
  EXPECT_EQ(level->levelno, 3);
  EXPECT_EQ(level->Tgcount, 6);
  EXPECT_EQ(level->btscount, 8);
  EXPECT_EQ(level->time, 3600);
  EXPECT_EQ(level->bullets, (std::vector<int>{9, 10, 12}));
  // No note is due here: the first allowance, 9, is exactly btscount + 1.
  EXPECT_TRUE(level->notes.empty());
  EXPECT_EQ(level->look, "night");
  EXPECT_EQ(level->hazard, "Don't hit the farmer");
  EXPECT_EQ(level->cameraPosition, Vector3(0, 1.5f, -2));
  EXPECT_FLOAT_EQ(level->cameraYaw, 15);
  ASSERT_EQ(level->objects.size(), 2u);
  const auto& first = level->objects[0];
  EXPECT_EQ(first.kind, "TestTarget");
  EXPECT_EQ(first.position, Vector3(1, 0.35f, -10.5f));
  // Pitch goes to x and yaw to y, whatever order the keys are written in.
  EXPECT_EQ(first.euler, Vector3(-5, 90, 0));
  EXPECT_EQ(first.line, 11);
  EXPECT_EQ(first.params.Text("name"), "first");
  EXPECT_EQ(first.params.Vec3("size", {}), Vector3(0.5f, 1, 0.5f));
  EXPECT_EQ(level->objects[1].position, Vector3(2, 0, 9));
}

TEST(LevelLoaderTest, BadFilesNameTheLineAndWhatWasExpected) {
  const std::string head = "levelno 3\nTgcount 6\nbtscount 8\ntime 3600\nbullets 8\n";
  struct Case {
    std::string text, message;
  };
  const Case cases[] = {
      {head + "\nobject TestTarget 1 abc 3\n", "Level3.txt:7: expected a number for y, found 'abc'"},
      {head + "object TestTarget 1 2\n", "Level3.txt:6: expected a number for z, found the end of the line"},
      {head + "object\n", "Level3.txt:6: expected an object kind after 'object', found the end of the line"},
      {head + "object TestTarget 1 2 3 yaw=left\n", "Level3.txt:6: expected a number of degrees for yaw, found 'left'"},
      {head + "object TestTarget 1 2 3 loose\n", "Level3.txt:6: expected key=value, found 'loose'"},
      {head + "camera 0 1 0 colour=red\n", "Level3.txt:6: expected yaw=degrees, found 'colour=red'"},
      {head + "levels 4\n",
       "Level3.txt:6: expected levelno, Tgcount, btscount, time, bullets, camera, look, hazard or object, found "
       "'levels'"},
      {head + "look dusk\n", "Level3.txt:6: expected day, evening or night for look, found 'dusk'"},
      {head + "look\n", "Level3.txt:6: expected day, evening or night for look, found the end of the line"},
      {head + "hazard   # nothing\n", "Level3.txt:6: expected a short warning after hazard, found the end of the line"},
      {head + "hazard " + std::string(61, 'x') + "\n",
       "Level3.txt:6: expected a warning of at most 60 characters after hazard, found 61"},
      {head + "time 10\n", "Level3.txt:6: 'time' is given twice"},
      {"levelno 3\nTgcount -1\n", "Level3.txt:2: expected a number of at least 0 for Tgcount, found '-1'"},
      {"levelno 3\ntime 1.5\n", "Level3.txt:2: expected a whole number for time, found '1.5'"},
      {"levelno 3 4\n", "Level3.txt:1: expected the end of the line after levelno, found '4'"},
      {"bullets\n", "Level3.txt:1: expected at least one number for bullets, found the end of the line"},
      {"bullets 4 x\n", "Level3.txt:1: expected a whole number for bullets, found 'x'"},
      {"levelno 3\nTgcount 6\nbtscount 8\nbullets 8\n", "Level3.txt: expected a line 'time <number>', found none"},
      {"", "Level3.txt: expected a line 'levelno <number>', found none"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(LevelLoader::Parse(c.text, "Level3.txt", error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(LevelLoaderTest, MissingFileIsReported) {
  std::string error;
  EXPECT_FALSE(LevelLoader::LoadFile("/nonexistent/Level9.txt", error));
  // The message opens with the bare file name, like the parser's own, and gives the full path
  // after it.
  EXPECT_EQ(error, "Level9.txt: expected a level file at /nonexistent/Level9.txt, found none");
}

TEST(LevelLoaderTest, ShippedLevelsAreWellFormed) {
  std::set<std::string> layouts, looks;
  for (int n = 1; n <= LevelSelectionCs::kLevelCount; ++n) {
    std::string error;
    auto level = LevelLoader::LoadFile(LevelLoader::PathOf(n), error);
    // Stops the test at once, because the checks below dereference the level.
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->levelno, n);
    EXPECT_GE(level->btscount, level->Tgcount) << "Level" << n;
    // One allowance, exactly one above btscount: the smallest value that is accepted without a
    // note.
    EXPECT_EQ(level->bullets, std::vector<int>{level->btscount + 1}) << "Level" << n;
    EXPECT_TRUE(level->notes.empty()) << "Level" << n;
    EXPECT_GE(level->time, 60 * 7) << "Level" << n;
    EXPECT_FALSE(level->objects.empty()) << "Level" << n;
    std::string layout;
    for (auto& o : level->objects) layout += o.kind + " ";
    // The key is the object kinds in file order plus the target count, such as "Table BottleBlue
    // 2". Positions are not part of it, so two levels that differ only in where things stand count
    // as repeats.
    EXPECT_TRUE(layouts.insert(layout + std::to_string(level->Tgcount)).second) << "Level" << n << " repeats a layout";
    looks.insert(level->look);
  }
  // Each of the three looks must be used by at least one level.
  EXPECT_EQ(looks, (std::set<std::string>{"day", "evening", "night"}));
}

TEST(LevelSceneTest, AShortAllowanceIsNamedAndTheLastHudBulletStillFires) {
  GameTestWorld world;
  world.WriteLevel(3,
                   "levelno 3\nTgcount 2\nbtscount 2\ntime 1200\n\nbullets 2\n"
                   "object BottleBlue -1 1 9 name=Left\nobject BottleBlue 1 1 9 name=Right\n");
  SceneManager::LoadScene("Level3");
  world.Frames(2);
  EXPECT_TRUE(world.Logged(
      "Level3.txt:6: expected a shot allowance of at least btscount + 1 = 3 for bullets, found '2'; the level uses 3"));
  auto* gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
  EXPECT_EQ(gm->bullets, std::vector<int>{3});
  EXPECT_EQ(GameManager::bulletcount, 3);
  // Both HUD bullets fire: the second bottle falls to the last one.
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  DemoBot::Result r = DemoBot::Play(driver, 3);
  EXPECT_TRUE(r.completed) << DemoBot::Describe(3, r);
  EXPECT_EQ(r.shots, 2);
  // The counter starts at 3 but stands for two HUD bullets, so two shots leave none spare.
  EXPECT_EQ(r.spareBullets, 0);
}

TEST(LevelSceneTest, BadLevelIsRefusedAndTheCurrentSceneStays) {
  GameTestWorld world;
  SceneManager::LoadScene("Menu");
  world.Frames(1);
  // Every line is well formed; only the kind is unknown, so the refusal has to come from checking
  // kinds and not from the syntax.
  world.WriteLevel(2, "levelno 2\nTgcount 1\nbtscount 1\ntime 600\nbullets 1\nobject Teapot 0 0 5\n");
  SceneManager::LoadScene("Level2");
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "Menu");
  // Checked in two pieces, which leaves the list of known kinds between them free to grow.
  EXPECT_TRUE(world.Logged("Level2.txt:6: expected an object kind ("));
  EXPECT_TRUE(world.Logged("found 'Teapot'"));
  // The refused level must not leave its controller behind in the menu.
  EXPECT_FALSE(GameObject::Find("GameManager"));
}

TEST(LevelSceneTest, NumbersThatAreNotFiniteRefuseTheLevelWithItsLineAndANotice) {
  const std::string head = "levelno 5\nTgcount 1\nbtscount 1\ntime 600\nbullets 1\n";
  struct Case {
    std::string object, message;
  };
  // The C library's strtod reads all these spellings as numbers, so a successful conversion is not
  // enough and the value itself must be finite. In a triple, one bad component refuses the whole
  // value, and the message quotes it in full.
  const std::vector<Case> cases = {
      {"object Table 0 0 5 width=nan", "Level5.txt:6: Table: expected a number for width, found 'nan'"},
      {"object Turntable 0 0 5 radius=inf", "Level5.txt:6: Turntable: expected a number for radius, found 'inf'"},
      {"object ThrownBottle 0 0 5 thrust=-inf",
       "Level5.txt:6: ThrownBottle: expected a number for thrust, found '-inf'"},
      {"object BottleFountain 0 0 5 mass=NaN", "Level5.txt:6: BottleFountain: expected a number for mass, found 'NaN'"},
      {"object Walker 0 0 5 front=1,nan,2",
       "Level5.txt:6: Walker: expected three numbers x,y,z for front, found '1,nan,2'"},
      {"object Walker 0 0 5 speed=infinity", "Level5.txt:6: Walker: expected a number for speed, found 'infinity'"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.object);
    // A new world for each case, so a message logged for one cannot satisfy the next.
    GameTestWorld world;
    SceneManager::LoadScene("Menu");
    world.Frames(1);
    world.WriteLevel(5, head + c.object + "\n");
    SceneManager::LoadScene("Level5");
    world.Frames(2);
    EXPECT_EQ(world.Scene(), "Menu");
    EXPECT_TRUE(world.Logged(c.message));
    // Calling back() on an empty list is undefined, so this must end the test and not just record
    // a failure.
    ASSERT_FALSE(Application::notices().empty());
    EXPECT_EQ(Application::notices().back().text, "Level 5 could not be loaded");
  }
}

TEST(LevelSceneTest, SlipsInAFileAreToldAndTheLevelStillPlays) {
  struct Case {
    std::string text, warning;
  };
  const std::string body = "Tgcount 1\nbtscount 1\ntime 600\nbullets 1\nobject TestTarget 0 0.35 9\n";
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBFlevelno 6\n" + body, ""},
      {"levelno 9\n" + body, "Level6.txt: levelno is 9 but the file is level 6"},
      {"levelno 6\n" + body + "object AnimalSpawner 0 0 12 every=1e-30\n",
       "Level6.txt:7: every=1e-30 is shorter than a frame; taken as one frame"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    GameTestWorld world;
    world.WriteLevel(6, c.text);
    SceneManager::LoadScene("Level6");
    // Long enough to get past loading and let the level, with its one-frame spawner, run for a
    // while.
    world.Frames(61);
    EXPECT_EQ(world.Scene(), "Level6");
    if (!c.warning.empty()) {
      EXPECT_TRUE(world.Logged(c.warning));
    }
    for (auto& l : world.log) EXPECT_EQ(l.find("Level6.txt:1"), std::string::npos) << l;
  }
}

TEST(LevelSceneTest, LevelFileSetsTheControllerAndPlacesTheObjects) {
  GameTestWorld world;
  // The first allowance, 4, is btscount 3 + 1, so the list must arrive in the controller
  // unchanged.
  world.WriteLevel(4,
                   "levelno 4\nTgcount 2\nbtscount 3\ntime 1200\nbullets 4 5\ncamera 1 2 3 yaw=20\n"
                   "object TestTarget 1 0.35 9 yaw=30 name=left\nobject TestTarget -1 0.35 9\n");
  SceneManager::LoadScene("Level4");
  world.Frames(1);
  auto* gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
  EXPECT_EQ(gm->levelno, 4);
  EXPECT_EQ(gm->Tgcount, 2);
  EXPECT_EQ(gm->btscount, 3);
  EXPECT_EQ(gm->time, 1200);
  EXPECT_EQ(gm->bullets, (std::vector<int>{4, 5}));
  GameObject* left = GameObject::Find("left");
  ASSERT_TRUE(left);
  EXPECT_EQ(left->tag, "bottleblue");
  // Compared with a tolerance because the angle is read back from the object's rotation.
  EXPECT_NEAR(left->transform().eulerAngles().y, 30, 1e-3);
  // Finds the unnamed target as well, so the tag comes with the kind and does not depend on the
  // name key.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("bottleblue").size(), 2u);
  GameObject* rig = GameObject::FindWithTag("MainCamera");
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->transform().position(), Vector3(1, 2, 3));
  EXPECT_TRUE(GameObject::FindWithTag("Ground"));
  // None of these names appears in the level text: the scene has to supply them for every level,
  // and they are looked up by exactly this spelling.
  for (const char* name :
       {"Pausebutton", "shoot-button", "HUD", "ScoreText", "TargetText", "TimeText", "BulletText", "ScorePopText",
        "AlertImage", "transp", "TopImage", "touchpad", "GameManager", "missionCloseBtn", "dummy"})
    EXPECT_TRUE(GameObject::Find(name)) << name;
}

}  // namespace
