#pragma once
// The game's scenes (GameTestWorld) with the automation driver over them, so a test taps
// controls by name as a player would; the device clock starts at a fixed time in UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/AutomationDriver.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "menus/MenuCs.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/DateTime.h"
#include "platform/sdk/GameServices.h"
#include "platform/services/Application.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/PrefStore.h"
#include "progression/LevelSelectionCs.h"

using namespace glimmerfold;

// Sets TZ for the life of the object (the local zone of the round-trip texts).
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

class RewardsWorld : public ::testing::Test {
 protected:
  ScopedZone zone{"UTC"};
  GameTestWorld world;
  AutomationDriver driver{*world.engine, AutomationDriver::Hooks{}};
  // 2026-05-01 09:30:00 UTC, where every test's device clock starts.
  const DateTime start = *DateTime::FromUtc(2026, 5, 1, 9, 30, 0);

  RewardsWorld() {
    Application::Reset();
    Reachability::Set(NetworkReachability::NotReachable);
    DeviceClock::Set(start);
    // These tests are about other things than signing in: the first menu visit's sign-in
    // answers "no" without a sheet.
    GameServices::Get().signInOutcome = GameServices::Outcome::Failure;
  }
  ~RewardsWorld() override {
    BuildSettings::Reset();
    Application::Reset();
  }

  nlohmann::json Do(const nlohmann::json& cmd) {
    nlohmann::json answer = nlohmann::json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  // The back key pressed (this frame) and released (the next).
  void Back() {
    Do({{"op", "key"}, {"key", "back"}});
    world.Frames(2);
  }
  std::vector<std::string> Popups() { return Do({{"op", "state"}})["popups"].get<std::vector<std::string>>(); }
  bool PopupOpen(const std::string& name) {
    for (auto& p : Popups())
      if (p == name) return true;
    return false;
  }
  std::string TextOf(const std::string& name) {
    nlohmann::json a = Do({{"op", "find"}, {"name", name}});
    return a.contains("text") ? a["text"].get<std::string>() : "";
  }
  bool Active(const std::string& name) { return Do({{"op", "find"}, {"name", name}}).value("active", false); }

  // A returning player's start, offline: the menu scene after its eight seconds.
  void BootToMenu() {
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    SceneManager::LoadScene(0);
    ASSERT_TRUE(world.Until("Menu", 10));
    world.Seconds(2);  // the main menu's entrance
  }
  // The level complete page of level 1, as a finished level hands over to it.
  void OpenLevelComplete() {
    MenuCs::fromLevelComplete = true;
    LevelSelectionCs::selectedLevel = 1;
    SceneManager::LoadScene("ResultScene");
    ASSERT_TRUE(world.Until("ResultScene", 2));
    world.Seconds(1.5);
  }
  int Coins() { return PrefStore::GetInt(PrefKeys::totalmoney, 0); }
};
