#pragma once
// The game's scenes over a fresh engine and an in-memory store, with the run's shared
// state back at its start values and the log captured. Level files come from a temporary
// folder that a test fills.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RunScope.h"
#include "ads/AdManager.h"
#include "core/Loading.h"
#include "gameplay/GameManager.h"
#include "menus/MenuCs.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/RunState.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/Screen.h"
#include "progression/LevelSelection.h"
#include "progression/LevelSelectionCs.h"
#include "progression/SelectLevel.h"
#include "scenes/LevelLoader.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

class GameTestWorld : public RunScope {
 public:
  // Does not open a store: pass false to open a file store yourself first.
  // Engine options: headless by default; {false} gives the window's clock (ticks from real time).
  explicit GameTestWorld(bool inMemoryStore = true, Engine::Options options = {}) : RunScope(inMemoryStore) {
    engine = std::make_unique<Engine>(options);
    RegisterGameScenes();
  }
  ~GameTestWorld() { engine.reset(); }

  // Static fields start from their initial values at every application start.
  // The device clock is the device's, not the run's: tests set it, so each test starts from
  // the system clock.
  static void ResetRunState() {
    RunState::ResetAll();
    DeviceClock::Reset();
  }

  void Frames(int n) { engine->RunFrames(n); }
  void Seconds(double s) { engine->RunFrames(int(s * 60.0 + 0.5)); }
  std::string Scene() const { return SceneManager::GetActiveScene().name; }
  // Runs frames until the scene is active; false when it does not come within maxSeconds.
  bool Until(const std::string& scene, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60) && Scene() != scene; ++i) engine->Frame(Engine::kFrameSeconds);
    return Scene() == scene;
  }

  // A temporary level folder, removed with the world.
  std::string LevelsDir() {
    if (levelsDir_.empty()) {
      std::string tmpl = (std::filesystem::temp_directory_path() / "gf-levels-XXXXXX").string();
      if (mkdtemp(tmpl.data())) levelsDir_ = tmpl;
      LevelLoader::SetLevelsDir(levelsDir_);
    }
    return levelsDir_;
  }
  void WriteLevel(int n, const std::string& text) {
    std::ofstream(LevelsDir() + "/Level" + std::to_string(n) + ".txt") << text;
  }

  std::unique_ptr<Engine> engine;

 private:
  struct Cleanup {
    std::string* dir;
    ~Cleanup() {
      if (!dir->empty()) std::filesystem::remove_all(*dir);
    }
  };
  std::string levelsDir_;
  Cleanup cleanup_{&levelsDir_};
};
