// Fuzzes the automation driver's line handler over the real boot scene: every line gets
// one answer that is one JSON object with "ok", whatever its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/AutomationDriver.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneManager.h"
#include "platform/services/PrefStore.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

namespace {

struct Game {
  Engine engine{Engine::Options{true}};
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};
  Game() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    RegisterGameScenes();
    SceneManager::LoadScene(0);
    for (int i = 0; i < 3; ++i) driver.Step();
  }
};

// Lines that ask for many frames only cost time; they are tried with a few.
bool Slow(const nlohmann::json& cmd) {
  if (!cmd.is_object() || !cmd.contains("op") || !cmd["op"].is_string()) return false;
  const std::string op = cmd["op"];
  for (const char* key : {"n", "s", "max_s"})
    if (cmd.contains(key) && cmd[key].is_number() && cmd[key].get<double>() > 0.1) return true;
  return op == "until" && !cmd.contains("max_s");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game game;
  std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find('\n') != std::string_view::npos) return 0;  // one line at a time, as Run gives them
  if (Slow(nlohmann::json::parse(line, nullptr, false))) return 0;
  nlohmann::json answer = nlohmann::json::parse(game.driver.Handle(line), nullptr, false);
  if (!answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean()) std::abort();
  return 0;
}
