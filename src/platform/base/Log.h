#pragma once
// The game's log: one plain line per event. Lines go to standard error, to the log file
// of the data folder when one is open, and to any extra sink (the automation driver keeps
// the lines since its last "log" command).
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

namespace gf::log {
using Sink = std::function<void(LogLevel, std::string_view)>;
// Adds a sink; returns an id for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int id);
// Opens (appending) the log file; an empty path closes it.
void OpenFile(const std::string& path);
// Standard error output on or off (tests keep it quiet).
void SetStderr(bool on);
}  // namespace gf::log
