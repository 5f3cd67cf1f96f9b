#include "app/ScreenshotTour.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "progression/LevelSelectionCs.h"

namespace glimmerfold {

namespace {

struct Step {
  std::string shot;                   // empty: no picture after this step
  std::vector<std::string> commands;  // driver commands, one JSON object each
  // Commands made when the step comes (they depend on where things are on the screen).
  std::vector<std::string> (*made)(AutomationDriver&) = nullptr;
};

// A quick drag to the left across the level strip, let go at once; the picture is taken
// while the strip still glides. The drag starts on level 1's icon, wherever the screen
// shape puts it.
std::vector<std::string> FlingTheStrip(AutomationDriver& driver) {
  auto found = nlohmann::json::parse(driver.Handle(R"x({"op":"find","name":"Lvl(1)"})x"), nullptr, false);
  if (!found.is_object() || !found.contains("screen")) {
    LogWarning("Screenshot tour: level 1's icon is not on the screen; no fling");
    return {};
  }
  const double x = found["screen"][0].get<double>(), y = found["screen"][1].get<double>();
  auto touch = [&](const char* phase, double dx) {
    return nlohmann::json{{"op", "touch"}, {"id", 0}, {"phase", phase}, {"x", x + dx}, {"y", y}}.dump();
  };
  std::vector<std::string> c{touch("began", 0), R"({"op":"frames","n":1})"};
  for (double dx : {-110.0, -220.0, -330.0, -440.0}) {
    c.push_back(touch("moved", dx));
    c.push_back(R"({"op":"frames","n":1})");
  }
  c.push_back(touch("ended", -440));
  c.push_back(R"({"op":"seconds","s":0.25})");
  return c;
}

// The road of a first session: gift, the game-services sign-in (declined), menu pages, a
// level from its mission panel to its result, and a level that runs out of time.
std::vector<Step> Road() {
  return {
      {"01-welcome-gift", {R"({"op":"frames","n":30})"}},
      {"02-sign-in",
       {R"({"op":"tap","name":"welcomeClaimBtn"})", R"({"op":"until","scene":"Menu","max_s":12})",
        R"({"op":"until","active":"sheetCancelBtn","max_s":3})", R"({"op":"seconds","s":0.5})"}},
      {"02-menu", {R"({"op":"tap","name":"sheetCancelBtn"})", R"({"op":"seconds","s":2.5})"}},
      {"03-settings", {R"({"op":"tap","name":"settingsBtn"})", R"({"op":"seconds","s":1.2})"}},
      {"", {R"({"op":"tap","name":"settingsBackBtn"})", R"({"op":"seconds","s":2.5})"}},
      {"04-gun-selection", {R"({"op":"tap","name":"playBtn"})", R"({"op":"seconds","s":1.5})"}},
      {"05-level-selection", {R"({"op":"tap","name":"gunContinueBtn"})", R"({"op":"seconds","s":1.5})"}},
      {"05b-level-selection-fling", {}, FlingTheStrip},
      {"06-loading", {R"({"op":"tap","name":"lsContinueBtn"})", R"({"op":"seconds","s":1.5})"}},
      {"07-level-mission-panel",
       {R"({"op":"until","active":"missionCloseBtn","max_s":10})", R"({"op":"seconds","s":0.6})"}},
      {"08-level", {R"({"op":"tap","name":"missionCloseBtn"})", R"({"op":"seconds","s":0.5})"}},
      {"09-pause-page", {R"({"op":"tap","name":"Pausebutton"})", R"({"op":"frames","n":2})"}},
      {"", {R"({"op":"tap","name":"resumeBtn"})", R"({"op":"frames","n":2})"}},
  };
}

// The older picture-based flow, each scene opened by name: the main menu with its panels,
// pop-up and quit prompt, the theme chooser, the three theme pages (theme 1 with its rate
// prompt, then a locked tile's notice) and the older result scenes.
std::vector<Step> OlderRoad() {
  return {
      {"20-older-main-menu", {R"({"op":"load","scene":"MainMenu"})", R"({"op":"frames","n":3})"}},
      {"21-older-settings-panel", {R"({"op":"tap","name":"Settingsbtn"})", R"({"op":"seconds","s":0.6})"}},
      {"22-older-settings-popup", {R"({"op":"tap","name":"settingsNewBtn"})", R"({"op":"seconds","s":0.6})"}},
      {"23-older-help",
       {R"({"op":"key","key":"back"})", R"({"op":"frames","n":3})", R"({"op":"tap","name":"helpbtn"})",
        R"({"op":"seconds","s":0.5})"}},
      {"", {R"({"op":"tap","name":"helpcloseback"})", R"({"op":"tap","name":"Back"})", R"({"op":"seconds","s":0.6})"}},
      {"24-older-quit-prompt", {R"({"op":"key","key":"back"})", R"({"op":"seconds","s":0.6})"}},
      {"", {R"({"op":"tap","name":"nooo"})"}},
      {"25-theme-selection", {R"({"op":"load","scene":"ThemeSelection"})", R"({"op":"frames","n":3})"}},
      {"26-theme1-rate-prompt",
       {R"({"op":"setpref","key":"UnlockTheme1","int":4})", R"({"op":"setpref","key":"IsClickedRate","int":0})",
        R"({"op":"load","scene":"LevelSelection1"})", R"({"op":"seconds","s":1.0})"}},
      {"27-theme1-locked-notice", {R"({"op":"tap","name":"RateClose"})", R"x({"op":"tap","name":"T1Levels(7)"})x"}},
      {"28-theme2", {R"({"op":"load","scene":"LevelSelection2"})", R"({"op":"frames","n":3})"}},
      {"29-theme3", {R"({"op":"load","scene":"LevelSelection3"})", R"({"op":"frames","n":3})"}},
      {"30-older-level-complete", {R"({"op":"load","scene":"LevelComplete"})", R"({"op":"frames","n":3})"}},
      {"31-older-level-failed", {R"({"op":"load","scene":"LevelFailedd"})", R"({"op":"frames","n":3})"}},
  };
}

bool Ok(const std::string& answer) {
  auto j = nlohmann::json::parse(answer, nullptr, false);
  return j.is_object() && j.value("ok", false);
}

// The older gun carousel, then the camera-flight form of "Menu" (the setting is switched for
// these pictures and put back): its menu place, the gun and level selections it flies to,
// and the quit prompt of its back key.
void GunCarouselAndFlightMenu(AutomationDriver& driver, const std::function<void(const std::string&)>& shoot) {
  auto run = [&](std::initializer_list<const char*> commands) {
    for (const char* c : commands) {
      std::string answer = driver.Handle(c);
      if (!Ok(answer)) LogWarning(std::string("Screenshot tour: ") + c + " -> " + answer);
    }
  };
  run({R"({"op":"load","scene":"GunSelection"})", R"({"op":"seconds","s":1})"});
  shoot("40-gun-carousel");
  run({R"({"op":"tap","name":"Next"})", R"({"op":"seconds","s":2})"});
  shoot("41-gun-carousel-next");

  const std::string form = BuildSettings::GetString("menu_form");
  BuildSettings::Override("menu_form=flight");
  run({R"({"op":"load","scene":"Menu"})", R"({"op":"seconds","s":1})"});
  shoot("42-flight-menu");
  run({R"({"op":"tap","name":"playBtn"})", R"({"op":"seconds","s":2.5})"});
  shoot("43-flight-gun-selection");
  run({R"({"op":"tap","name":"continueGsBtn"})", R"({"op":"seconds","s":2.5})"});
  shoot("44-flight-level-selection");
  run({R"({"op":"key","key":"back"})", R"({"op":"seconds","s":2.5})", R"({"op":"key","key":"back"})",
       R"({"op":"seconds","s":2.5})", R"({"op":"key","key":"back"})", R"({"op":"seconds","s":0.3})"});
  shoot("45-flight-quit-prompt");
  BuildSettings::Override("menu_form=" + form);
}

}  // namespace

int ScreenshotTour::Run(AutomationDriver& driver, const std::string& dir) {
  std::filesystem::create_directories(dir);
  int missing = 0;
  auto shoot = [&](const std::string& name) {
    std::string answer =
        driver.Handle(nlohmann::json{{"op", "screenshot"}, {"path", dir + "/" + name + ".png"}}.dump());
    if (!Ok(answer)) {
      LogError("Screenshot tour: no picture for " + name + ": " + answer);
      ++missing;
    } else {
      Log("Screenshot tour: " + name + ".png");
    }
  };
  // A result page's interstitial covers the page: pictured (when named), then closed as a
  // player closes it, once its close control shows.
  auto pastAdvert = [&](const std::string& name) {
    auto state = nlohmann::json::parse(driver.Handle(R"({"op":"state"})"), nullptr, false);
    bool showing = false;
    if (state.is_object() && state.contains("popups"))
      for (auto& p : state["popups"])
        if (p == "TestInterstitial") showing = true;
    if (!showing) return;
    if (!name.empty()) shoot(name);
    driver.Handle(R"({"op":"until","active":"adCloseBtn","max_s":10})");
    if (!Ok(driver.Handle(R"({"op":"tap","name":"adCloseBtn"})")))
      LogWarning("Screenshot tour: the advert did not close");
    driver.Handle(R"({"op":"seconds","s":0.5})");
  };
  for (const Step& step : Road()) {
    std::vector<std::string> commands = step.commands;
    if (step.made) commands = step.made(driver);
    for (const std::string& c : commands) {
      std::string answer = driver.Handle(c);
      if (!Ok(answer)) LogWarning("Screenshot tour: " + c + " -> " + answer);
    }
    if (!step.shot.empty()) shoot(step.shot);
  }

  // A level played to its end by the bot: the level complete page.
  DemoBot::Result won = DemoBot::Play(driver, 1);
  if (!won.completed) LogWarning("Screenshot tour: the bot did not complete level 1: " + won.why);
  driver.Handle(R"({"op":"until","scene":"ResultScene","max_s":10})");
  driver.Handle(R"({"op":"seconds","s":2.5})");
  pastAdvert("10-level-complete-advert");
  shoot("10-level-complete");

  // A level left alone runs out of time: the level failed page.
  driver.Handle(R"({"op":"tap","name":"homeBtnLC"})");
  driver.Handle(R"({"op":"until","scene":"Menu","max_s":12})");
  driver.Handle(R"({"op":"seconds","s":2.5})");
  driver.Handle(R"({"op":"tap","name":"playBtn"})");
  driver.Handle(R"({"op":"seconds","s":1.5})");
  driver.Handle(R"({"op":"tap","name":"gunContinueBtn"})");
  driver.Handle(R"({"op":"seconds","s":1.5})");
  driver.Handle(R"x({"op":"tap","name":"Lvl(2)"})x");
  driver.Handle(R"({"op":"until","active":"missionCloseBtn","max_s":10})");
  driver.Handle(R"({"op":"seconds","s":0.6})");
  driver.Handle(R"({"op":"tap","name":"missionCloseBtn"})");
  driver.Handle(R"({"op":"until","scene":"ResultScene","max_s":600})");
  driver.Handle(R"({"op":"seconds","s":2.5})");
  pastAdvert("");
  shoot("11-level-failed");

  // A player who has completed every level: the strip opens on the final tile.
  const std::string allCleared = std::to_string(LevelSelectionCs::kLevelCount + 1);
  driver.Handle(R"({"op":"setpref","key":"unlockedLevels","int":)" + allCleared + "}");
  driver.Handle(R"({"op":"tap","name":"homeBtn"})");
  driver.Handle(R"({"op":"seconds","s":2.5})");
  driver.Handle(R"({"op":"tap","name":"playBtn"})");
  driver.Handle(R"({"op":"seconds","s":1.5})");
  driver.Handle(R"({"op":"tap","name":"gunContinueBtn"})");
  driver.Handle(R"({"op":"seconds","s":1.5})");
  shoot("12-level-selection-all-cleared");

  // The three looks of the levels, each just after its mission panel closes: the farmyard
  // by day, the canyon at evening, the harbour at night under its lamps.
  struct Look {
    int level;
    const char* shot;
  };
  for (Look look :
       {Look{9, "13-look-farmyard-day"}, Look{20, "14-look-canyon-evening"}, Look{40, "15-look-harbour-night"}}) {
    driver.Handle(nlohmann::json{{"op", "load"}, {"scene", "Level" + std::to_string(look.level)}}.dump());
    driver.Handle(R"({"op":"until","active":"missionCloseBtn","max_s":10})");
    driver.Handle(R"({"op":"seconds","s":0.6})");
    driver.Handle(R"({"op":"tap","name":"missionCloseBtn"})");
    driver.Handle(R"({"op":"seconds","s":0.5})");
    shoot(look.shot);
  }

  for (const Step& step : OlderRoad()) {
    for (const std::string& c : step.commands) {
      std::string answer = driver.Handle(c);
      if (!Ok(answer)) LogWarning("Screenshot tour: " + c + " -> " + answer);
    }
    if (!step.shot.empty()) shoot(step.shot);
  }
  GunCarouselAndFlightMenu(driver, shoot);
  return missing;
}

}  // namespace glimmerfold
