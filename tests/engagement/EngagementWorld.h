#pragma once
// The real boot and menu scenes driven through the automation driver, as a player would,
// for the engagement pages and services: helpers to reach the menu and the level complete
// page, tap controls once they are shown, and read what the player sees.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/services/Application.h"

using namespace glimmerfold;

class EngagementWorld : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  EngagementWorld() {
    // Most tests are about other things than signing in: the sign-in answers "no" without a sheet.
    GameServices::Get().signInOutcome = GameServices::Outcome::Failure;
  }

  json Do(const json& cmd) {
    json answer = json::parse(driver.Handle(cmd.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << cmd.dump() << " -> " << answer.dump();
    return answer;
  }
  json Ask(const json& cmd) { return json::parse(driver.Handle(cmd.dump())); }
  void Wait(double s) { Do({{"op", "seconds"}, {"s", s}}); }
  void Tap(const std::string& name) { Do({{"op", "tap"}, {"name", name}}); }
  // Taps a control once it is shown and has come to rest (pages and panels slide in).
  void TapWhenShown(const std::string& name, double maxSeconds = 4) {
    const json find{{"op", "find"}, {"name", name}};
    json last;
    for (double waited = 0; waited < maxSeconds; waited += 0.1) {
      json found = Ask(find);
      json screen = found.value("active", false) ? found.value("screen", json()) : json();
      if (!screen.is_null() && screen == last) {
        Tap(name);
        return;
      }
      last = screen;
      Wait(0.1);
    }
    ADD_FAILURE() << "'" << name << "' was not shown within " << maxSeconds << " s";
  }
  bool Active(const std::string& name) { return Ask({{"op", "find"}, {"name", name}}).value("active", false); }
  std::string TextOf(const std::string& name) { return Ask({{"op", "find"}, {"name", name}}).value("text", ""); }
  json Pref(const std::string& key) { return Do({{"op", "pref"}, {"key", key}})["value"]; }
  json Popups() { return Do({{"op", "state"}})["popups"]; }
  bool PopupOpen(const std::string& name) {
    const json open = Popups();
    for (auto& p : open)
      if (p == name) return true;
    return false;
  }
  // A behaviour's public field as `find` reports it.
  json Field(const std::string& object, const std::string& type, const std::string& field) {
    const json found = Do({{"op", "find"}, {"name", object}});
    for (auto& b : found["behaviours"])
      if (b["type"] == type) return b["fields"].value(field, json());
    return json();
  }
  int Money() { return PrefStore::GetInt(PrefKeys::totalmoney, 0); }

  // Not the first start: the boot goes to the menu scene, whose main menu shows.
  void BootToMenu() {
    PrefStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    SceneManager::LoadScene(0);
    Do({{"op", "until"}, {"scene", "Menu"}, {"max_s", 10}});
    Wait(2);  // the main menu's entrance
  }
  // From the menu, level 1 played by the bot to the level complete page.
  void CompleteLevelOne() {
    TapWhenShown("playBtn");
    TapWhenShown("gunContinueBtn");
    TapWhenShown("Lvl(1)");
    Do({{"op", "until"}, {"scene", "Level1"}, {"max_s", 8}});
    DemoBot::Result result = DemoBot::Play(driver, 1);
    ASSERT_TRUE(result.completed) << DemoBot::Describe(1, result);
    Do({{"op", "until"}, {"scene", "ResultScene"}, {"max_s", 5}});
    Wait(0.1);  // the page controller starts on the scene's first frame
  }
  // The level complete page's interstitial, when one shows: closed as a player closes it,
  // once its close control has come.
  void CloseAdvertIfShown() {
    Wait(0.1);
    if (!PopupOpen("TestInterstitial")) return;
    Do({{"op", "until"}, {"active", "adCloseBtn"}, {"max_s", 6}});
    Tap("adCloseBtn");
  }
  std::string LastLogLineWith(const std::string& part) const {
    for (auto it = world.log.rbegin(); it != world.log.rend(); ++it)
      if (it->find(part) != std::string::npos) return *it;
    return "";
  }
  int LogCount(const std::string& part) const {
    int n = 0;
    for (auto& l : world.log)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }

  // The bot's aim and shoot drive this driver's own frames.
  AutomationDriver::Hooks BotHooks() {
    AutomationDriver::Hooks hooks;
    hooks.aim = [this](const std::string& name, std::string& error) { return DemoBot::Aim(driver, name, error); };
    hooks.shoot = [this](std::string& error) { return DemoBot::Shoot(driver, error); };
    return hooks;
  }

  GameTestWorld world;
  AutomationDriver driver{*world.engine, BotHooks()};
};
