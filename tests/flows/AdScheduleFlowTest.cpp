// A returning player completes level 1 through the automation driver (aiming and shooting
// as a script does) and sees the level complete page's interstitial after its delay.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

constexpr const char* kShowAd = "------------ Show Ad ----------- AdIndexAtRAdsList=";

int Count(const std::vector<std::string>& log, const std::string& part) {
  int n = 0;
  for (auto& l : log)
    if (l.find(part) != std::string::npos) ++n;
  return n;
}

// Offline: the interstitial still comes, the prompt does not.
TEST(AdScheduleFlow, ACompletedLevelShowsItsInterstitialAfterTheLevelCompleteDelay) {
  GameTestWorld world;
  PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
  SceneManager::LoadScene(0);
  AutomationDriver::Hooks hooks;
  AutomationDriver* self = nullptr;
  hooks.aim = [&self](const std::string& name, std::string& error) { return DemoBot::Aim(*self, name, error); };
  hooks.shoot = [&self](std::string& error) { return DemoBot::Shoot(*self, error); };
  AutomationDriver driver(*world.engine, hooks);
  self = &driver;
  auto Do = [&](const json& cmd, bool mustSucceed = true) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    if (mustSucceed) {
      EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    }
    return answer;
  };

  Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 9}});
  // The first menu visit asks for a game-services sign-in; this player signs in.
  Do({{"op", "until"}, {"active", "sheetConfirmBtn"}, {"max_s", 2}});
  Do({{"op", "tap"}, {"name", "sheetConfirmBtn"}});
  json found = Do({{"op", "find"}, {"name", "AdManager"}});
  ASSERT_TRUE(found["exists"].get<bool>());
  AdManager::instance->LcAdDelay = 2.5f;         // as the common document's "lcaddelay" sets it
  AdManager::instance->RatingPopInLevels = {2};  // "unlockedLevels" after level 1
  Do({{"op", "net"}, {"reachable", false}});
  Do({{"op", "log"}});

  PrefStore::SetInt(PrefKeys::unlockedLevels, 1);
  LevelSelectionCs::selectedLevel = 1;
  DemoBot::Result result = DemoBot::Play(driver, 1);
  ASSERT_TRUE(result.completed) << DemoBot::Describe(1, result);
  Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 5}});
  for (int i = 0; i < 60 && !world.Logged("----- RunActions pageType=LC"); ++i) Do({{"op", "frames"}, {"n", 1}});
  ASSERT_TRUE(world.Logged("----- RunActions pageType=LC"));
  const double opened = Do({{"op", "state"}})["time"].get<double>();

  json early = Do({{"op", "until"}, {"log", kShowAd}, {"max_s", 2.3}}, false);
  EXPECT_FALSE(early["ok"].get<bool>());
  Do({{"op", "until"}, {"log", kShowAd}, {"max_s", 0.5}});
  const double shown = Do({{"op", "state"}})["time"].get<double>();
  EXPECT_NEAR(shown - opened, 2.5, 0.1);
  // Offline: no prompt scheduled, the level's achievements and balance still reported.
  EXPECT_FALSE(world.Logged("------ ShowRatePopUp"));
  world.Seconds(1.5);
  EXPECT_FALSE(world.Logged("------ ShowRatePopUp"));
  json services = Do({{"op", "services"}});
  EXPECT_EQ(services["achievements"].size(), 1u);  // level 2 is the first achievement level
  ASSERT_EQ(services["scores"].size(), 1u);
  EXPECT_EQ(services["scores"][0]["value"], 500);
  EXPECT_EQ(Count(world.log, "------ AdController.Show"), 1);
}

}  // namespace
