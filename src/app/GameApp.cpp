#include "app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/DemoBot.h"
#include "app/DifficultyTable.h"
#include "app/ScreenshotTour.h"
#include "content/GameContent.h"
#include "core/Loading.h"
#include "core/StoredCounts.h"
#include "gameplay/spawners/GameRandom.h"
#include "menus/MenuCs.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/sdk/GameServices.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/Screen.h"
#include "platform/services/Web.h"
#include "progression/LevelSelectionCs.h"
#include "render/Frontend.h"
#include "scenes/SceneRegistry.h"

namespace glimmerfold {

namespace {

// "--level N" without the bot: boot runs as ever (session count, welcome gift, remote
// documents) and, when it hands over to the menu, level N starts through the loading scene
// as if it had been chosen on the level page. The menu's page controller is held back, so
// no page opens (nor tells the adverts it did) in the one frame the menu stands.
void StartLevelAfterBoot(int level) {
  auto id = std::make_shared<int>(0);
  *id = SceneManager::AddSceneLoaded([id, level](const Scene& scene, LoadSceneMode) {
    if (scene.name != "Menu") return;
    SceneManager::RemoveSceneLoaded(*id);
    const std::vector<std::string> names = LevelSelectionCs::DefaultLevelNames();
    if (level > int(names.size())) {
      LogWarning("--level " + std::to_string(level) + ": the game has levels 1 to " + std::to_string(names.size()) +
                 "; staying in the menu");
      return;
    }
    if (MenuCs::_instance) MenuCs::_instance->gameObject().SetActive(false);
    LevelSelectionCs::selectedLevel = level;
    Loading::LevelToLoad = names[size_t(level - 1)];
    Log("--level " + std::to_string(level) + ": starting " + *Loading::LevelToLoad + " after boot");
    SceneManager::LoadScene("LoadingScene");
  });
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  Web::Shutdown();
  PrefStore::Close();
  gf::log::OpenFile("");
}

bool GameApp::SetUp() {
  if (!options_.dataDir.empty()) DataDir::Set(options_.dataDir);
  std::string settings = options_.settingsFile.empty() ? DataDir::GameData() + "/settings.ini" : options_.settingsFile;
  InstallGameContent();
  BuildSettings::LoadFile(settings);
  // A setting given on the command line was asked for on purpose: a bad one stops the start
  // rather than being dropped without a word.
  for (const std::string& keyEqualsValue : options_.settingOverrides) {
    std::string error;
    if (!BuildSettings::CheckedOverride(keyEqualsValue, error)) {
      std::fprintf(stderr, "glimmerfold: --set %s: %s\n", keyEqualsValue.c_str(), error.c_str());
      return false;
    }
  }
  gf::log::OpenFile(DataDir::LogPath());
  GameServices::recordFile = DataDir::Get() + "/game_services.txt";
  // A store that cannot be written says so itself, in the log and on screen.
  PrefStore::Open(DataDir::PrefsPath());
  StoredCounts::BringIntoRange(int(LevelSelectionCs::DefaultLevelNames().size()));
  int w = options_.windowWidth > 0 ? options_.windowWidth : BuildSettings::GetInt("window_width");
  int h = options_.windowHeight > 0 ? options_.windowHeight : BuildSettings::GetInt("window_height");
  Screen::SetSize(w, h);
  if (options_.fullScreen) Screen::fullScreen = true;
  return true;
}

int GameApp::Run() {
  if (options_.help) {
    std::fputs(AppOptions::Usage(), stdout);
    return 0;
  }
  if (options_.screenshotTour && options_.dataDir.empty()) {
    // The tour starts from a fresh installation of its own.
    options_.dataDir = *options_.screenshotTour + "/tour-data";
    std::error_code ec;
    std::filesystem::remove_all(options_.dataDir, ec);
  }
  if (!SetUp()) return 2;  // a bad command line
  if (options_.script || options_.screenshotTour) return RunScript();
  if (options_.difficultyTable) return RunDifficultyTable();
  if (options_.bot || options_.demo) return RunBot();
  if (options_.headless) return RunHeadless();
  return RunWindowed();
}

int GameApp::RunHeadless() {
  Engine engine(Engine::Options{true});
  Application::SetNoticeClock([] { return double(Time::unscaledTime()); });
  RegisterGameScenes();
  if (options_.levelGiven && !options_.demo) StartLevelAfterBoot(options_.level);
  SceneManager::LoadScene(0);
  int limit = options_.frames >= 0 ? options_.frames : (options_.demo ? 60 * 20 : -1);
  for (int i = 0; (limit < 0 || i < limit) && !Application::quitRequested(); ++i) engine.Frame(Engine::kFrameSeconds);
  engine.Shutdown();
  std::printf("headless run ended after %d frames in scene %s\n", Time::frameCount(),
              SceneManager::GetActiveScene().name.c_str());
  return 0;
}

int GameApp::RunScript() {
  Engine engine(Engine::Options{true});
  Application::SetNoticeClock([] { return double(Time::unscaledTime()); });
  // With --render the frames are also drawn offscreen, so screenshots work.
  gf::render::Frontend front;
  bool drawing = false;
  if (options_.render) {
    gf::render::Frontend::Options fo;
    fo.offscreen = true;
    fo.width = Screen::width();
    fo.height = Screen::height();
    fo.audio = false;
    fo.drawEveryFrame = false;
    drawing = front.Open(fo);
    if (drawing) front.Attach(engine);
  }
  RegisterGameScenes();
  if (options_.levelGiven && !options_.screenshotTour) StartLevelAfterBoot(options_.level);
  SceneManager::LoadScene(0);
  AutomationDriver::Hooks hooks;
  AutomationDriver* self = nullptr;  // the bot's aim and shoot drive the driver's own frames
  hooks.aim = [&self](const std::string& name, std::string& error) { return DemoBot::Aim(*self, name, error); };
  hooks.shoot = [&self](std::string& error) { return DemoBot::Shoot(*self, error); };
  if (drawing)
    hooks.screenshot = [&front](const std::string& path, std::string& error) { return front.Screenshot(path, error); };
  AutomationDriver driver(engine, hooks);
  self = &driver;
  int rc = 0;
  if (options_.screenshotTour) {
    if (!drawing) {
      LogError("Screenshot tour: no offscreen GL context could be made");
      rc = 3;
    } else {
      int missing = ScreenshotTour::Run(driver, *options_.screenshotTour);
      std::printf("screenshot tour: %d pictures missing, written to %s\n", missing, options_.screenshotTour->c_str());
      rc = missing == 0 ? 0 : 1;
    }
  } else if (*options_.script == "-") {
    rc = driver.Run(std::cin, std::cout);
  } else {
    std::ifstream in(*options_.script);
    if (!in) {
      LogError("Cannot read the script " + *options_.script);
      return 2;
    }
    rc = driver.Run(in, std::cout);
  }
  engine.Shutdown();
  if (drawing) front.Detach();
  return rc;
}

int GameApp::RunBot() {
  // Without --headless and with a display, the bot plays in the window so it can be watched.
  gf::render::Frontend front;
  bool window = false;
  if (!options_.headless) {
    gf::render::Frontend::Options fo;
    fo.width = Screen::width();
    fo.height = Screen::height();
    fo.prepareClips = GameClipsToPrepare();
    fo.keepWindowSize = options_.windowWidth > 0;
    fo.frameLog = BuildSettings::GetString("frame_log");
    fo.programLog = BuildSettings::GetString("program_log");
    window = front.Open(fo);
  }
  Engine engine(Engine::Options{!window});
  Application::SetNoticeClock([] { return double(Time::unscaledTime()); });
  if (window) front.Attach(engine);
  RegisterGameScenes();
  // The bot starts at the level itself, not at boot: the boot flow would open the menu
  // over the level a few seconds later.
  AutomationDriver::Hooks hooks;
  if (window)
    hooks.afterFrame = [&front] {
      if (!front.PumpEvents()) Application::Quit();
      front.Present();
    };
  AutomationDriver driver(engine, hooks);
  if (options_.seed) GameRandom::Seed(*options_.seed);
  if (options_.demo) std::printf("Headless demo: the bot plays level %d through the player's input.\n", options_.level);
  int rc = DemoBot::PlayLevel(driver, options_.level, std::cout, options_.pace);
  engine.Shutdown();
  if (window) front.Detach();
  return rc;
}

int GameApp::RunDifficultyTable() {
  // Every run starts from a fresh engine, as a new player would start the level.
  // and the spawners draw the same numbers on every run of a level, so the table repeats.
  // The runs never touch the player's saved progress: each starts from an empty store of its
  // own, as on a first start.
  PrefStore::Close();
  PrefStore::OpenInMemory();
  auto play = [](int level, double pace) {
    PrefStore::DeleteAll();
    Engine engine(Engine::Options{true});
    Application::SetNoticeClock([] { return double(Time::unscaledTime()); });
    GameRandom::Seed(DifficultyTable::SeedOf(level));
    RegisterGameScenes();
    AutomationDriver driver(engine, AutomationDriver::Hooks{});
    DemoBot::Result r = DemoBot::Play(driver, level, pace);
    engine.Shutdown();
    return r;
  };
  int last = options_.lastLevel > 0 ? options_.lastLevel : LevelSelectionCs::kLevelCount;
  return DifficultyTable::Run(options_.firstLevel, last, play, std::cout);
}

int GameApp::RunWindowed() {
  gf::render::Frontend front;
  gf::render::Frontend::Options fo;
  fo.width = Screen::width();
  fo.height = Screen::height();
  fo.fullScreen = options_.fullScreen;
  fo.keepWindowSize = options_.windowWidth > 0;
  fo.prepareClips = GameClipsToPrepare();
  fo.frameLog = BuildSettings::GetString("frame_log");
  fo.programLog = BuildSettings::GetString("program_log");
  if (!front.Open(fo)) {
    Log("No window could be opened; running the headless demo instead");
    options_.demo = true;
    return RunHeadless();
  }
  Engine engine(Engine::Options{false});
  Application::SetNoticeClock([] { return double(Time::unscaledTime()); });
  front.Attach(engine);
  RegisterGameScenes();
  if (options_.levelGiven) StartLevelAfterBoot(options_.level);
  SceneManager::LoadScene(0);
  // --frames N ends the windowed run after N drawn frames (start-up and frame-time checks).
  for (int i = 0; (options_.frames < 0 || i < options_.frames) && front.PumpEvents() && !Application::quitRequested();
       ++i) {
    engine.Frame(front.NextFrameSeconds());
    front.Present();
  }
  engine.Shutdown();
  front.Detach();
  return 0;
}

}  // namespace glimmerfold
