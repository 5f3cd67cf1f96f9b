#pragma once
// The automation driver: one JSON command per line in, one JSON answer per line out.
// It drives the game only through the input a player makes (touches, the back key),
// plus the platform settings a test needs (stored values, the network, adverts).
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

class Engine;
class GameObject;

namespace glimmerfold {

class AutomationDriver {
 public:
  struct Hooks {
    // Writes a PNG of the last frame; empty when there is no renderer.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // Turns the view until the centre ray meets the named object (runs frames).
    std::function<bool(const std::string& name, std::string& error)> aim;
    // Taps the shoot button (runs frames).
    std::function<bool(std::string& error)> shoot;
    // Runs after every frame the driver steps (the window shows and paces the frame).
    std::function<void()> afterFrame;
  };

  AutomationDriver(Engine& engine, Hooks hooks);
  ~AutomationDriver();

  // Handles one command line and returns the answer line (no newline).
  std::string Handle(std::string_view line);
  // Reads commands until the end of the stream or {"op":"quit"}; returns the exit code.
  int Run(std::istream& in, std::ostream& out);

  // Frames run so far by this driver.
  int frames() const { return frames_; }

  // ---- shared with the demo bot
  // Runs one frame of 1/60 s.
  void Step();
  // Presses and releases touch 0 at a screen point (two frames).
  void TapAt(Vector2 screen);
  // The named object a player could tap: the visible one where names repeat.
  static GameObject* FindTappable(std::string_view name);
  // Where on the screen a tap on the object lands, if it is on screen.
  static std::optional<Vector2> ScreenPointOf(GameObject& obj);

 private:
  using json = nlohmann::json;
  // One command's answer: an object with at least "ok", written as one line.
  using Answer = json;
  // A handler: a member below, or a function of the command alone (the table's lambdas).
  using Handler = std::function<Answer(AutomationDriver&, const json& cmd)>;
  struct Command {
    const char* op;
    Handler handler;
  };
  // Every command the driver understands, by its "op".
  static const std::vector<Command>& Commands();

  // One handler per command; each takes the parsed line.
  Answer OpFrames(const json& cmd);
  Answer OpSeconds(const json& cmd);
  Answer OpUntil(const json& cmd);
  Answer OpTap(const json& cmd);
  Answer OpTouch(const json& cmd);
  Answer OpKey(const json& cmd);
  Answer OpAim(const json& cmd);
  Answer OpShoot(const json& cmd);
  Answer OpFind(const json& cmd);
  Answer OpList(const json& cmd);
  Answer OpPref(const json& cmd);
  Answer OpSetPref(const json& cmd);
  Answer OpState(const json& cmd);
  Answer OpLog(const json& cmd);
  Answer OpScreenshot(const json& cmd);
  Answer OpNet(const json& cmd);
  Answer OpQuit(const json& cmd);
  Answer OpNotices(const json& cmd);
  // Runs frames until the count is done or a quit arrives.
  void StepFrames(int count);

  Engine& engine_;
  Hooks hooks_;
  int frames_ = 0;
  int logSink_ = 0;
  std::vector<std::string> logLines_;    // since the last "log" command
  std::vector<std::string> untilLines_;  // since the current "until" began
  bool quit_ = false;
};

}  // namespace glimmerfold
