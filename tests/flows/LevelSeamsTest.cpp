// The level scenes as the game builds them, played through the driver as a player plays
// them: what each sound does under the effects switch, the mission panel closed early, the
// spawners under the panel and the pause page, the frame-rate read-out, and the failed
// page's account of why the level failed.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

class LevelSeamsTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameTestWorld> world;
  std::unique_ptr<AutomationDriver> driver;
  std::set<std::string> heard;  // names of the clips sounding on the frames the driver ran

  LevelSeamsTest() { Fresh(); }
  ~LevelSeamsTest() override {
    driver.reset();
    world.reset();
    BuildSettings::Reset();
  }

  // A new run of the game: fresh store, fresh engine.
  void Fresh() {
    driver.reset();
    world.reset();
    world = std::make_unique<GameTestWorld>();
    heard.clear();
    AutomationDriver::Hooks hooks;
    hooks.afterFrame = [this] {
      for (const AudioVoice& v : world->engine->System<AudioSystem>().voices())
        if (v.clip) heard.insert(v.clip->name());
    };
    driver = std::make_unique<AutomationDriver>(*world->engine, hooks);
  }

  json Do(const json& cmd) {
    json answer = json::parse(driver->Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  json Find(const std::string& name) { return Do({{"op", "find"}, {"name", name}}); }
  float TimeScale() { return Do({{"op", "state"}})["timeScale"].get<float>(); }

  // "Level1" from the counters and object lines; the panel still up.
  void LoadLevel(const std::string& objects, int tgcount = 3, int bullets = 6, int time = 3600) {
    world->WriteLevel(1, "levelno 1\nTgcount " + std::to_string(tgcount) + "\nbtscount " + std::to_string(bullets) +
                             "\ntime " + std::to_string(time) + "\nbullets " + std::to_string(bullets + 1) + "\n" +
                             objects);
    SceneManager::LoadScene("Level1");
    Do({{"op", "frames"}, {"n", 1}});
  }
  // Past the half-second freeze, then the panel's own close control.
  void PlayLevel(const std::string& objects, int tgcount = 3, int bullets = 6, int time = 3600) {
    LoadLevel(objects, tgcount, bullets, time);
    Wait(0.6);
    Tap("missionCloseBtn");
  }
  void AimAndShoot(const std::string& target) {
    std::string error;
    ASSERT_TRUE(DemoBot::Aim(*driver, target, error)) << error;
    ASSERT_TRUE(DemoBot::Shoot(*driver, error)) << error;
  }
  static int Count(const std::string& name) {
    int n = 0;
    for (GameObject* g : GameObject::AllObjects()) n += g->name == name;
    return n;
  }
};

// Every sound a level makes, with effects on and off. (Coins make no sound: the result
// pages pay them silently.)
TEST_F(LevelSeamsTest, TheEffectsSwitchSilencesEverySoundOfALevel) {
  enum class Act { Shoot, Pause, Wait };
  struct Case {
    const char* what;
    const char* objects;
    int time;
    Act act;
    const char* target;
    std::vector<const char*> clips;  // heard with effects on
  };
  const Case cases[] = {
      {"blue bottle", "object BottleBlue 0 1.2 10\n", 3600, Act::Shoot, "BottleBlue", {"GunShoot", "BottleShoot"}},
      {"green bottle", "object BottleGreen 0 1.2 10\n", 3600, Act::Shoot, "BottleGreen", {"GunShoot", "BottleShoot"}},
      {"yellow bottle",
       "object BottleYellow 0 1.2 10\n",
       3600,
       Act::Shoot,
       "BottleYellow",
       {"GunShoot", "BottleShoot"}},
      {"pink bottle", "object BottlePink 0 1.2 10\n", 3600, Act::Shoot, "BottlePink", {"GunShoot", "BottleShoot"}},
      {"special bottle and its burst",
       "object BottleSpecial 0 1.2 10\n",
       3600,
       Act::Shoot,
       "BottleSpecial",
       {"GunShoot", "BottleShoot", "SpclBottleShoot"}},
      {"box", "object Box 0 1.2 10\n", 3600, Act::Shoot, "Box", {"GunShoot", "BottleShoot"}},
      {"character", "object Character 0 0 10\n", 3600, Act::Shoot, "Head", {"GunShoot", "DeathSound"}},
      {"pause click", "object BottleBlue 3 1.2 10\n", 3600, Act::Pause, "", {"Click"}},
      {"low-time alert", "object BottleBlue 3 1.2 10\n", 500, Act::Wait, "", {"LowTimeAlert"}},
  };
  for (const Case& c : cases) {
    for (int soundKey : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (soundKey ? ", effects off" : ", effects on"));
      Fresh();
      PrefStore::SetInt("soundKey", soundKey);
      PlayLevel(c.objects, 3, 6, c.time);
      if (c.act == Act::Shoot) AimAndShoot(c.target);
      if (c.act == Act::Pause) Tap("Pausebutton");
      Wait(0.5);
      if (soundKey == 0) {
        for (const char* clip : c.clips) EXPECT_TRUE(heard.count(clip)) << clip;
      } else {
        EXPECT_TRUE(heard.empty()) << *heard.begin();
      }
    }
  }
}

TEST_F(LevelSeamsTest, ClosingTheMissionPanelInTheFirstHalfSecondLetsTheLevelRun) {
  LoadLevel("object BottleBlue 0 1.2 10\n");
  Tap("missionCloseBtn");  // frames 2 and 3: the freeze was due at 0.5 s
  Wait(1);
  EXPECT_EQ(TimeScale(), 1.f);
  EXPECT_TRUE(Find("HUD")["active"]);
  EXPECT_FALSE(Find("MissionPanel")["active"]);
  const int before = Find("GameManager")["behaviours"][0]["fields"]["time"];
  Wait(1);
  EXPECT_EQ(Find("GameManager")["behaviours"][0]["fields"]["time"], before - 60) << "the countdown stands still";
}

// Level 11 as shipped: a bird every 201 running frames, the first 80 frames in.
TEST_F(LevelSeamsTest, BirdsDoNotPileUpUnderTheMissionPanelOrThePausePage) {
  SceneManager::LoadScene("Level11");
  Do({{"op", "frames"}, {"n", 1}});
  Wait(15);  // reading the panel
  EXPECT_EQ(Count("Bird(Clone)"), 0);
  Tap("missionCloseBtn");
  Wait(1.2);  // 0.5 s ran before the freeze
  EXPECT_EQ(Count("Bird(Clone)"), 1);
  Tap("Pausebutton");
  Wait(15);
  EXPECT_EQ(Count("Bird(Clone)"), 1);
  Tap("resumeBtn");
  Wait(3.4);
  EXPECT_EQ(Count("Bird(Clone)"), 2);
}

TEST_F(LevelSeamsTest, TheFrameRateReadoutShowsOnlyWhenAskedFor) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    Fresh();
    std::string error;
    ASSERT_TRUE(BuildSettings::CheckedOverride(on ? "show_fps=true" : "show_fps=false", error)) << error;
    PlayLevel("object BottleBlue 0 1.2 10\n");
    Wait(1);
    json readout = Find("FPSHUD");
    EXPECT_EQ(readout["exists"], on);
    if (on) {
      EXPECT_NEAR(std::stod(readout.value("text", "0 FPS")), 60.0, 0.1) << readout["text"];
    }
    BuildSettings::Reset();
  }
}

TEST_F(LevelSeamsTest, TheFailedPageSaysWhyTheLevelFailed) {
  enum class Act { None, Miss, Shoot };
  struct Case {
    const char* reason;
    const char* hintPart;
    const char* objects;
    int bullets, time;
    Act act;
    const char* scene;  // where the failed page opens
  };
  const Case cases[] = {
      {"TIME'S UP", "special bottle adds time", "object BottleBlue 3 1.2 10\n", 6, 90, Act::None, "ResultScene"},
      {"OUT OF BULLETS", "a box gives two more", "object BottleBlue 3 1.2 10\n", 1, 3600, Act::Miss, "ResultScene"},
      {"YOU HIT A PERSON", "Never shoot the people", "object Character 0 0 10\nobject BottleBlue 3 1.2 10\n", 6, 3600,
       Act::Shoot, "Menu"},
      {"A BOTTLE HIT THE GROUND", "before they land",
       "object ThrownBottle 4 0.9 12 yaw=-90 pitch=-60 kind=yellow launch=7 thrust=600\nobject BottleBlue 3 1.2 10\n",
       6, 3600, Act::None, "Menu"},
  };
  std::set<std::string> hints;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    Fresh();
    PlayLevel(c.objects, 2, c.bullets, c.time);
    std::string error;
    if (c.act == Act::Miss) {
      ASSERT_TRUE(DemoBot::Shoot(*driver, error)) << error;
    }
    if (c.act == Act::Shoot) AimAndShoot("Head");
    Do({{"op", "until"}, {"scene", c.scene}, {"max_s", 8}});
    Wait(1.5);
    EXPECT_EQ(Do({{"op", "state"}})["page"], "levelfailed");
    EXPECT_EQ(Find("lfReason")["text"], c.reason);
    const std::string hint = Find("lfHint")["text"];
    EXPECT_NE(hint.find(c.hintPart), std::string::npos) << hint;
    hints.insert(hint);
  }
  EXPECT_EQ(hints.size(), std::size(cases)) << "each reason has its own hint";
}

}  // namespace
