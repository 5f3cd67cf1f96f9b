#pragma once
// What every test that makes an engine starts from, held as a base or member placed before
// the Engine: a quiet log whose lines are kept in `log`, an in-memory store (unless the test
// opens a file store itself), the remote documents looked for on a loopback port where
// nothing listens (a test points them at its own server), and afterwards the services a test
// may point elsewhere (reachability, the screen size, the levels folder, the settings) back
// as an application starts. The Engine itself puts every per-run static back to its start
// value when it is made.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/object/RunState.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/services/Screen.h"
#include "scenes/LevelLoader.h"

using namespace glimmerfold;

class RunScope {
 public:
  explicit RunScope(bool inMemoryStore = true) {
    RunState::ResetAll();
    if (inMemoryStore) PrefStore::OpenInMemory();
    gf::log::SetStderr(false);
    sink_ = gf::log::AddSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    BuildSettings::Override("remote_host=http://127.0.0.1:1");
  }
  ~RunScope() {
    gf::log::RemoveSink(sink_);
    gf::log::SetStderr(true);
    LevelLoader::SetLevelsDir("");
    Reachability::Set(std::nullopt);
    Screen::SetSize(1280, 720);
    BuildSettings::Reset();
    RunState::ResetAll();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  bool Logged(std::string_view part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log;

 private:
  int sink_ = 0;
};
