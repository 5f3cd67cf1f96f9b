/*
 * Sends each log line to standard error, the open file and the registered sinks. All of it shares
 * one state behind a mutex, so lines from different threads do not mix.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {
struct LogState {
  std::mutex mutex;  // web worker threads may log too
  std::vector<std::pair<int, gf::log::Sink>> sinks;
  int nextId = 1;
  std::FILE* file = nullptr;
  bool toStderr = true;
};
// Built on first use, so logging works even during static initialisation elsewhere.
LogState& State() {
  static LogState s;
  return s;
}
void Write(LogLevel level, std::string_view line) {
  auto& s = State();
  // Sinks are copied under the lock and called after it is released, since one that logs or
  // removes itself would otherwise lock the mutex twice.
  std::vector<gf::log::Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
    if (s.file) {
      std::fprintf(s.file, "%s%.*s\n", prefix, int(line.size()), line.data());
      // Flushed per line so the file keeps its last lines if the game crashes.
      std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  for (auto& sink : sinks) sink(level, line);
}
}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

namespace gf::log {
int AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}
void RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}
void OpenFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If opening fails the pointer is null and Write skips the file.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}
void SetStderr(bool on) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}
}  // namespace gf::log
