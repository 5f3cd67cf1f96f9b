// The older road as a player walks it, through the automation driver: from the menu page
// into the older main menu,
// on to theme 1 (through the gun carousel when the build carries it), a level started from
// its continue control through the loading scene, played to its end, and the older level
// complete scene with its bonus.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

using nlohmann::json;

namespace {

class OlderRoadTest : public ::testing::Test {
 protected:
  GameTestWorld world;
  std::unique_ptr<AutomationDriver> driver;

  OlderRoadTest() {
    AutomationDriver::Hooks hooks;
    hooks.aim = [this](const std::string& name, std::string& error) { return DemoBot::Aim(*driver, name, error); };
    hooks.shoot = [this](std::string& error) { return DemoBot::Shoot(*driver, error); };
    driver = std::make_unique<AutomationDriver>(*world.engine, hooks);
  }
  json Do(const json& command, bool mustWork = true) {
    json answer = json::parse(driver->Handle(command.dump()));
    if (mustWork) {
      EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    }
    return answer;
  }
};

TEST_F(OlderRoadTest, MainMenuToTheme1ToALevelToTheOlderLevelComplete) {
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  Do({{"op", "services"}, {"sign_in", "success"}});  // no sign-in sheet over the menu
  SceneManager::LoadScene(0);
  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 12}});

  // The menu page's way in.
  Do({{"op", "seconds"}, {"s", 2.5}});
  Do({{"op", "tap"}, {"name", "classicBtn"}});
  Do({{"op", "until"}, {"scene", "MainMenu"}, {"max_s", 1}});
  EXPECT_EQ(world.Scene(), "MainMenu");
  Do({{"op", "tap"}, {"name", "play"}});
  Do({{"op", "seconds"}, {"s", 0.6}});
  if (SceneManager::HasScene("GunSelection")) {
    EXPECT_EQ(world.Scene(), "GunSelection");
    Do({{"op", "seconds"}, {"s", 1.5}});
    Do({{"op", "tap"}, {"name", "Continue"}});
    Do({{"op", "until"}, {"scene", "LevelSelection1"}, {"max_s", 3}});
  } else {
    EXPECT_TRUE(world.Logged("no scene named 'GunSelection'"));
    Do({{"op", "load"}, {"scene", "LevelSelection1"}});
    Do({{"op", "frames"}, {"n", 2}});
  }
  ASSERT_EQ(world.Scene(), "LevelSelection1");

  Do({{"op", "tap"}, {"name", "T1Levels(1)"}});
  Do({{"op", "tap"}, {"name", "ContinueBtn"}});
  Do({{"op", "until"}, {"scene", "Level1"}, {"max_s", 10}});
  Do({{"op", "until"}, {"active", "missionCloseBtn"}, {"max_s", 10}});
  Do({{"op", "seconds"}, {"s", 0.6}});
  Do({{"op", "tap"}, {"name", "missionCloseBtn"}});
  Do({{"op", "seconds"}, {"s", 0.5}});
  for (int shot = 0; shot < 6 && world.Scene() == "Level1"; ++shot) {
    if (!Do({{"op", "aim"}, {"name", "BottleBlue"}}, false).value("ok", false)) break;
    Do({{"op", "shoot"}});
    Do({{"op", "seconds"}, {"s", 0.5}});
  }
  Do({{"op", "until"}, {"scene", "LevelComplete"}, {"max_s", 5}});
  EXPECT_EQ(world.Scene(), "LevelComplete");
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::UnlockTheme1), 2);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::TotalScore), 3000);
  json hud = Do({{"op", "find"}, {"name", "HUD"}});
  EXPECT_TRUE(hud["active"].get<bool>());
  // Home leads back to the older main menu.
  Do({{"op", "tap"}, {"name", "HOMEbtn"}});
  Do({{"op", "until"}, {"scene", "MainMenu"}, {"max_s", 2}});
}

}  // namespace
