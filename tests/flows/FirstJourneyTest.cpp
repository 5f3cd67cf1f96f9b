// A player's first two runs, driven through the automation driver the way a script does:
// a fresh data folder boots, the welcome gift is claimed, the menu opens, level 1 starts
// through the loading scene, the mission panel is closed, the level is completed, and the
// result scene opens with the level unlocked. A second run skips the gift.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class FirstJourneyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "gf-journey-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dataDir = tmpl;
  }
  void TearDown() override {
    PrefStore::Close();
    fs::remove_all(dataDir);
  }

  // One run of the game over the data folder's store, booted as the app boots it.
  struct Run {
    explicit Run(const fs::path& dir) {
      PrefStore::Open((dir / "prefs.db").string());
      world = std::make_unique<GameTestWorld>(false);
      AutomationDriver::Hooks hooks;
      hooks.aim = [this](const std::string& name, std::string& error) { return DemoBot::Aim(*driver, name, error); };
      hooks.shoot = [this](std::string& error) { return DemoBot::Shoot(*driver, error); };
      driver = std::make_unique<AutomationDriver>(*world->engine, hooks);
      SceneManager::LoadScene(0);
    }
    ~Run() {
      driver.reset();
      world->engine->Shutdown();
      world.reset();
      PrefStore::Close();
    }
    json Do(const json& command) {
      json answer = json::parse(driver->Handle(command.dump()));
      EXPECT_TRUE(answer["ok"].get<bool>()) << command.dump() << " -> " << answer.dump();
      return answer;
    }
    // Taps the control once it is shown and has come to rest (pages and panels slide in).
    void TapWhenShown(const std::string& name, double maxSeconds = 3) {
      const std::string find = json{{"op", "find"}, {"name", name}}.dump();
      json last;
      for (double waited = 0; waited < maxSeconds; waited += 0.1) {
        json found = json::parse(driver->Handle(find));
        json screen = found.value("active", false) ? found.value("screen", json()) : json();
        if (!screen.is_null() && screen == last) {
          Do({{"op", "tap"}, {"name", name}});
          return;
        }
        last = screen;
        driver->Handle(R"({"op":"seconds","s":0.1})");
      }
      ADD_FAILURE() << "'" << name << "' was not shown within " << maxSeconds << " s";
    }
    std::unique_ptr<GameTestWorld> world;
    std::unique_ptr<AutomationDriver> driver;
  };

  fs::path dataDir;
};

TEST_F(FirstJourneyTest, FreshStartToTheFirstCompletedLevelAndBack) {
  {
    Run run(dataDir);
    bool flagOnArrival = false;
    SceneManager::AddSceneLoaded([&](const Scene& s, LoadSceneMode) {
      if (s.name == "ResultScene") flagOnArrival = MenuCs::fromLevelComplete;
    });

    run.TapWhenShown("welcomeClaimBtn");
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "totalmoney"}})["value"], 100);
    run.Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
    // The first menu visit asks for a game-services sign-in; this player declines.
    run.TapWhenShown("sheetCancelBtn");

    // The main menu, the gun page with the first gun owned, the level page, level 1.
    run.TapWhenShown("playBtn");
    run.TapWhenShown("gunContinueBtn");
    run.TapWhenShown("Lvl(1)");
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "unlockedLevels"}})["value"], 1);  // the level page's first visit
    run.Do({{"op", "until"}, {"scene", "LoadingScene"}, {"max_s", 1}});
    run.Do({{"op", "until"}, {"scene", "Level1"}, {"max_s", 6}});
    run.Do({{"op", "seconds"}, {"s", 1}});
    json state = run.Do({{"op", "state"}});
    EXPECT_EQ(state["timeScale"], 0.0);
    EXPECT_EQ(state["popups"], json::array({"MissionPanel"}));
    run.TapWhenShown("missionCloseBtn");
    EXPECT_EQ(run.Do({{"op", "state"}})["timeScale"], 1.0);

    // Every bottle is shot down as a player would: aim with drags, tap the shoot button.
    for (int shot = 0; shot < 6 && run.Do({{"op", "state"}})["scene"] == "Level1"; ++shot) {
      json bottles = run.Do({{"op", "list"}, {"tag", "bottleblue"}})["names"];
      if (bottles.empty()) break;
      run.Do({{"op", "aim"}, {"name", bottles[0]}});
      run.Do({{"op", "shoot"}});
    }
    run.Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 1}});
    EXPECT_TRUE(flagOnArrival);
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "unlockedLevels"}})["value"], 2);
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "SessionCount"}})["value"], 1);
  }
  {
    Run run(dataDir);
    run.Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 9}});
    EXPECT_FALSE(run.Do({{"op", "find"}, {"name", "WelcomeGiftPage"}})["active"].get<bool>());
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "SessionCount"}})["value"], 2);
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "unlockedLevels"}})["value"], 2);
    EXPECT_EQ(run.Do({{"op", "pref"}, {"key", "totalmoney"}})["value"], 100);
  }
}

}  // namespace
