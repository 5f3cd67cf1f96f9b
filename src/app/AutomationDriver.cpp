/*
 * Lets an outside program play the game through text: each input line is a JSON command and gets
 * one JSON line back. Run reads a line, Handle parses it and finds its handler in the Commands
 * table, and the handler checks its fields before acting. Game time moves only when a handler runs
 * frames through Step, so touches and keys that are merely injected wait for a later command. Log
 * lines are gathered through a sink for as long as the driver lives, feeding both the log command
 * and the waiting of until. Bad input gives an answer with "ok" false and leaves the loop running.
 */
#include "app/AutomationDriver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "app/TapTargets.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Inspector.h"
#include "platform/base/Log.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimulatedAdNetworks.h"
#include "platform/services/Application.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"

namespace glimmerfold {

using nlohmann::json;

namespace {

// Visits whichever type the field value holds and lets the JSON library convert it. The empty
// alternative is picked out at compile time and becomes null.
json ToJson(const FieldValue& v) {
  return std::visit(
      [](const auto& x) -> json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          return nullptr;
        else
          return x;
      },
      v);
}

json Vec(Vector3 v) { return json::array({v.x, v.y, v.z}); }

// Names are matched exactly, in lower case. "back" and "escape" give the same key, since the
// phone's back key arrives as Escape.
std::optional<KeyCode> KeyFromName(const std::string& k) {
  if (k == "back" || k == "escape") return KeyCode::Escape;
  if (k == "backspace") return KeyCode::Backspace;
  if (k == "return" || k == "enter") return KeyCode::Return;
  if (k == "space") return KeyCode::Space;
  if (k == "left") return KeyCode::LeftArrow;
  if (k == "right") return KeyCode::RightArrow;
  if (k == "up") return KeyCode::UpArrow;
  if (k == "down") return KeyCode::DownArrow;
  return std::nullopt;
}

// Takes both spellings of the last phase; an unknown word gives nothing, which the caller turns
// into an error.
std::optional<TouchPhase> PhaseFromName(const std::string& p) {
  if (p == "began") return TouchPhase::Began;
  if (p == "moved") return TouchPhase::Moved;
  if (p == "stationary") return TouchPhase::Stationary;
  if (p == "ended") return TouchPhase::Ended;
  if (p == "cancelled" || p == "canceled") return TouchPhase::Canceled;
  return std::nullopt;
}

// Looks up an object by name among all loaded objects, preferring an active one.
GameObject* FindAny(std::string_view name) {
  // Holds the first inactive match while the search goes on, because an active object of the same
  // name may still follow.
  GameObject* inactive = nullptr;
  for (GameObject* g : GameObject::AllObjects())
    if (g->name == name) {
      if (g->activeInHierarchy()) return g;
      if (!inactive) inactive = g;
    }
  return inactive;
}

// The SDK overlay on screen, or null.
SdkOverlay* ShownOverlay() {
  SdkOverlay* o = SdkOverlay::Find();
  return o && o->IsShowing() ? o : nullptr;
}

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Longest run of frames and longest wait a command accepts.
constexpr double kMaxFrames = 1e6;
// Also keeps the frame arithmetic in range: 1e6 seconds at 60 frames each is 60 million, which
// fits in an int.
constexpr double kMaxSeconds = 1e6;
// Touches further than this off the screen, in pixels, are refused.
constexpr double kMaxPixels = 1e5;
// Highest finger number a touch may carry.
constexpr double kMaxFinger = 99;

// The answers every command shares.
json Fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Adds where the game stands to an answer of a command that ran frames.
json When(json answer) {
  // Read after the frames have run, so the scene is the one the command ended in, not the one it
  // began in.
  answer["frame"] = Time::frameCount();
  answer["scene"] = SceneManager::GetActiveScene().name;
  return answer;
}

// The answer as one line. Texts from outside (a name, a log line) may hold bytes that are
// not UTF-8; they are written as U+FFFD rather than failing the answer.
std::string Line(const json& answer) { return answer.dump(-1, ' ', false, json::error_handler_t::replace); }

// The start of a bad line for its error answer: 200 bytes at most, never half a character.
std::string Excerpt(std::string_view line) {
  // If byte 200 is a UTF-8 continuation byte, the cut moves back to the start of that character. A
  // three-byte character at bytes 199 to 201 thus gives 199 bytes, leaving the character out
  // whole.
  size_t n = std::min<size_t>(line.size(), 200);
  if (n < line.size())
    while (n > 0 && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
  return std::string(line.substr(0, n));
}

// A missing field and one of another type both give nothing, so handlers report the two cases with
// the same message.
std::optional<std::string> Str(const json& cmd, const char* key) {
  auto it = cmd.find(key);
  if (it != cmd.end() && it->is_string()) return it->get<std::string>();
  return std::nullopt;
}

// Whole numbers and fractions both come back as double. Range checks belong to the caller and must
// come before a cast to int, where an outsized value would be undefined.
std::optional<double> Num(const json& cmd, const char* key) {
  auto it = cmd.find(key);
  if (it != cmd.end() && it->is_number()) return it->get<double>();
  return std::nullopt;
}

json Failed(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Latency is a float, and widening it to double shows its error. Rounding at six decimals removes
// that: 0.2 becomes 200000 after scaling and rounding, then 0.2 again.
json AdSettingsJson(const SimulatedAdSettings& s) {
  return json{{"interstitial", SimulatedAdSettings::Name(s.interstitial)},
              {"rewarded", SimulatedAdSettings::Name(s.rewarded)},
              {"latency_s", std::round(double(s.latencySeconds) * 1e6) / 1e6}};  // 0.2, not 0.2000000029
}

// {"op":"ads","network":"AdUnitNetwork","interstitial":"ready","rewarded":"watch","latency_s":0.5}
// sets how a simulated network behaves (without "network": all three); every field is
// optional. With "show":"rewarded" (and "coins", "reward") or "show":"interstitial" the
// framework then shows an advert: starting with the named network, or without one as the
// scheduler's rotation says (AdManager::ShowRewardVideo, AdManager::ShowAd).
json OpAds(const json& cmd) {
  using Network = SimulatedAdNetworks::Network;
  // The fields are checked first and applied afterwards, so a refused command leaves the networks'
  // settings and the pending reward as they were.
  SimulatedAdNetworks& nets = SimulatedAdNetworks::Get();
  std::vector<Network> targets = {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork};
  if (cmd.contains("network")) {
    // A value that is not text takes the same path as an unknown name, so get<std::string>() is
    // not reached with the wrong type.
    auto n =
        cmd["network"].is_string() ? SimulatedAdNetworks::FromName(cmd["network"].get<std::string>()) : std::nullopt;
    if (!n) return Failed("\"network\" must be MediationNetwork, AdUnitNetwork or PlacementNetwork");
    targets = {*n};
  }
  // Left empty when the command does not mention them, which later means that the network keeps
  // its present value.
  std::optional<SimulatedAdSettings::Interstitial> interstitial;
  std::optional<SimulatedAdSettings::Rewarded> rewarded;
  std::optional<float> latency;
  if (cmd.contains("interstitial")) {
    if (cmd["interstitial"].is_string())
      interstitial = SimulatedAdSettings::InterstitialFromText(cmd["interstitial"].get<std::string>());
    if (!interstitial) return Failed("\"interstitial\" must be ready, none or fail");
  }
  if (cmd.contains("rewarded")) {
    if (cmd["rewarded"].is_string())
      rewarded = SimulatedAdSettings::RewardedFromText(cmd["rewarded"].get<std::string>());
    if (!rewarded) return Failed("\"rewarded\" must be watch, skip, fail or none");
  }
  if (cmd.contains("latency_s")) {
    const json& l = cmd["latency_s"];
    if (!l.is_number() || !(l.get<double>() >= 0 && l.get<double>() <= 3600))
      return Failed("\"latency_s\" must be seconds from 0 to 3600");
    latency = float(l.get<double>());
  }
  std::optional<std::string> show;
  if (cmd.contains("show")) {
    if (cmd["show"].is_string()) show = cmd["show"].get<std::string>();
    if (!show || (*show != "rewarded" && *show != "interstitial"))
      return Failed("\"show\" must be rewarded or interstitial");
  }
  // Used when an advert is shown without "reward"; a "reward" that is present must match a name in
  // the table.
  AdManager::RewardType reward = AdManager::RewardType::Coins;
  if (cmd.contains("reward")) {
    static const std::pair<const char*, AdManager::RewardType> kRewards[] = {
        {"WelcomeGift", AdManager::RewardType::WelcomeGift},
        {"Coins", AdManager::RewardType::Coins},
        {"DoubleCoins", AdManager::RewardType::DoubleCoins},
        {"Resume", AdManager::RewardType::Resume},
        {"WatchVideoAgain", AdManager::RewardType::WatchVideoAgain}};
    bool found = false;
    for (auto& [name, type] : kRewards)
      if (cmd["reward"].is_string() && cmd["reward"].get<std::string>() == name) {
        reward = type;
        found = true;
      }
    if (!found) return Failed("\"reward\" must be WelcomeGift, Coins, DoubleCoins, Resume or WatchVideoAgain");
  }
  int coins = 0;
  if (cmd.contains("coins")) {
    // Compared as long long before the value is narrowed, so a number beyond int is refused rather
    // than wrapped. The upper limit itself fits in an int.
    if (!cmd["coins"].is_number_integer() || cmd["coins"].get<long long>() < 0 ||
        cmd["coins"].get<long long>() > 1000000000)
      return Failed("\"coins\" must be a whole number from 0 to 1000000000");
    coins = cmd["coins"].get<int>();
  }
  // Tested before the settings loop, so a show that cannot happen does not leave changed settings
  // behind.
  if (show && (!AdController::instance || !AdManager::instance))
    return Failed("the advert framework is not running yet (the boot scene starts it)");

  json networks = json::object();
  for (Network n : targets) {
    // Works on a copy of the current settings and overwrites just the given fields. With
    // "latency_s" alone, both outcomes stay as they are; with none of the three, Configure is
    // skipped and the command simply reports.
    SimulatedAdSettings s = nets.settings(n);
    if (interstitial) s.interstitial = *interstitial;
    if (rewarded) s.rewarded = *rewarded;
    if (latency) s.latencySeconds = *latency;
    if (interstitial || rewarded || latency) nets.Configure(n, s);
    networks[SimulatedAdNetworks::Name(n)] = AdSettingsJson(nets.settings(n));
  }
  // A named network leaves exactly one target, while the default list has three, so the size tells
  // whether one was named.
  if (show && targets.size() != 1) {
    // No network named: the scheduler's own turn of its rotation, as a page would ask.
    if (*show == "rewarded")
      AdManager::instance->ShowRewardVideo(coins, reward);
    else
      AdManager::instance->ShowAd();
  } else if (show) {
    AdController& ads = *AdController::instance;
    const Network n = targets.front();
    if (*show == "rewarded") {
      // The direct show calls below take no arguments, so the reward has to be in AdManager before
      // they start. The rotation path hands the same two values to ShowRewardVideo instead.
      AdManager::instance->VideoRewardCoins = coins;
      AdManager::instance->VideoRewardType = reward;
      if (n == Network::MediationNetwork) ads.ShowMediationRewardedVideo();
      if (n == Network::AdUnitNetwork) ads.ShowAdUnitRewardedVideo();
      if (n == Network::PlacementNetwork) ads.ShowPlacementRewardedVideo();
    } else {
      if (n == Network::MediationNetwork) ads.ShowMediationInterstitial();
      if (n == Network::AdUnitNetwork) ads.ShowAdUnitInterstitial();
      if (n == Network::PlacementNetwork) ads.ShowPlacementInterstitial();
    }
  }
  // The settings were collected before the show was requested, and the answer does not say whether
  // an advert came up; the state command can tell that.
  return json{{"ok", true}, {"networks", networks}};
}

// {"op":"services"}: the simulated game services. "sign_in": "sheet" | "success" | "failure"
// sets how interactive sign-ins end for the rest of the run; "signed_in": false signs the
// player out (and forgets the account). Answers what the service holds.
json OpServices(const json& cmd) {
  // The fields act in order: "sign_in" is stored before "signed_in" is looked at, so an error
  // about the second still leaves the first in force. With neither field the command just reports.
  GameServices& gs = GameServices::Get();
  if (cmd.contains("sign_in")) {
    GameServices::Outcome outcome;
    if (!cmd["sign_in"].is_string() || !GameServices::OutcomeFromText(cmd["sign_in"].get<std::string>(), outcome))
      return json{{"ok", false}, {"error", "\"sign_in\" must be sheet, success or failure"}};
    gs.signInOutcome = outcome;
  }
  if (cmd.contains("signed_in")) {
    // True is refused as well as non-boolean values, because a sign-in has to come from the game's
    // own flow.
    if (!cmd["signed_in"].is_boolean() || cmd["signed_in"].get<bool>())
      return json{{"ok", false}, {"error", "\"signed_in\" can only be false (sign-ins go through the game)"}};
    gs.SignOut();
  }
  // Started as an explicit array, and the achievements as an explicit object, so that empty ones
  // are written as [] and {} rather than null.
  json scores = json::array();
  for (const auto& e : gs.scores()) scores.push_back({{"leaderboard", e.leaderboard}, {"value", e.value}});
  json achievements = json::object();
  for (const auto& [id, percent] : gs.achievements()) achievements[id] = percent;
  return json{{"ok", true},
              {"signed_in", gs.IsSignedIn()},
              {"interactive_attempts", gs.interactiveAttempts()},
              {"silent_attempts", gs.silentAttempts()},
              {"scores", scores},
              {"achievements", achievements}};
}

// {"op":"clock","utc":"2026-05-01T09:30:00Z"} sets the device clock (any round-trip form:
// "Z", an offset, or none for local time), {"op":"clock","advance_s":N} moves it on; both
// answer with the clock's reading, in UTC and local time.
json OpClock(const json& cmd) {
  // When both fields are given, the time is set first and then moved: 09:30:00 with "advance_s" 90
  // gives 09:31:30. With neither, the command reads the clock.
  const bool hasUtc = cmd.contains("utc"), hasAdvance = cmd.contains("advance_s");
  if (hasUtc) {
    if (!cmd["utc"].is_string()) return {{"ok", false}, {"error", "\"utc\" must be a date-time text"}};
    auto at = DateTime::ParseRoundTrip(cmd["utc"].get<std::string>());
    if (!at)
      return {{"ok", false},
              {"error", "\"utc\" must read like 2026-05-01T09:30:00Z (seconds, optional fraction, Z or +hh:mm)"}};
    DeviceClock::Set(*at);
  }
  if (hasAdvance) {
    if (!cmd["advance_s"].is_number()) return {{"ok", false}, {"error", "\"advance_s\" must be seconds"}};
    const double s = cmd["advance_s"].get<double>();
    // Negative seconds are allowed and move the clock back. The bounds themselves are excluded.
    if (!(s > -1e10 && s < 1e10)) return {{"ok", false}, {"error", "\"advance_s\" is out of range"}};
    DeviceClock::Advance(s);
  }
  const DateTime now = DeviceClock::Now();
  return {{"ok", true}, {"utc", now.ToRoundTripUtc()}, {"local", now.ToRoundTrip()}};
}

// {"op":"load","scene":"NAME"}: asks for a registered scene by name; it is built at the end
// of the next frame the driver runs. An unknown name is refused with the reason.
json OpLoad(const json& cmd) {
  if (!cmd.contains("scene") || !cmd["scene"].is_string()) return Failed("load needs \"scene\"");
  const std::string scene = cmd["scene"];
  // Checked up front so the client gets the reason at once. The load is only requested here, so
  // the answer names the scene as loading and the client must run frames before using it.
  if (!SceneManager::HasScene(scene)) return Failed("no scene named '" + scene + "' is registered");
  SceneManager::LoadScene(scene);
  return json{{"ok", true}, {"loading", scene}};
}

}  // namespace

// Registers a log sink that captures this, so the driver must stay at the same address until its
// destructor removes the sink. The engine is held by reference and has to outlive the driver.
AutomationDriver::AutomationDriver(Engine& engine, Hooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
  logSink_ = gf::log::AddSink([this](LogLevel level, std::string_view line) {
    std::string text = level == LogLevel::Error     ? "error: " + std::string(line)
                       : level == LogLevel::Warning ? "warning: " + std::string(line)
                                                    : std::string(line);
    // The line goes into two lists because they are emptied at different times: logLines_ when the
    // log command reports it, untilLines_ when a new wait begins. The copy must come before the
    // move, which leaves text without its content.
    logLines_.push_back(text);
    untilLines_.push_back(std::move(text));
    // Drops the oldest half in one go: the 20001st line removes 10000 and leaves 10001. Erasing
    // from the front of the list for each new line would be far more costly.
    if (logLines_.size() > 20000) logLines_.erase(logLines_.begin(), logLines_.begin() + 10000);
  });
}

// Without this, the next log line would call into a destroyed driver.
AutomationDriver::~AutomationDriver() { gf::log::RemoveSink(logSink_); }

// The one place where the driver runs the engine. Game time moves by a fixed amount per frame
// however long the frame really takes, and the hook sees the finished frame.
void AutomationDriver::Step() {
  engine_.Frame(Engine::kFrameSeconds);
  ++frames_;
  if (hooks_.afterFrame) hooks_.afterFrame();
}

// The press and the release get a frame each, so the game sees the finger down before it sees it
// lifted. Finger 0 is used, the same as a touch command without "id".
void AutomationDriver::TapAt(Vector2 p) {
  Input::InjectTouch(0, TouchPhase::Began, p);
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, p);
  Step();
}

// Several active objects may share a name. The first that is visible and has a screen point wins;
// failing that, the first that merely has a point, and null if none has one.
GameObject* AutomationDriver::FindTappable(std::string_view name) {
  GameObject* fallback = nullptr;
  for (GameObject* g : GameObject::AllObjects()) {
    if (g->name != name || !g->activeInHierarchy()) continue;
    if (TapTargets::IsVisible(*g) && ScreenPointOf(*g)) return g;
    if (!fallback && ScreenPointOf(*g)) fallback = g;
  }
  return fallback;
}

std::optional<Vector2> AutomationDriver::ScreenPointOf(GameObject& obj) { return TapTargets::ScreenPoint(obj); }

// quit_ is tested before reading, so the driver does not wait for another line after a quit. The
// flush matters to a client that waits for an answer before sending its next command; without it
// both sides could stall.
int AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    out << Handle(line) << '\n';
    out.flush();
  }
  return 0;
}

// One line per command: a member handler, or a function of this file that needs only the
// command (`json OpX(const json&)`), taken by a lambda.
const std::vector<AutomationDriver::Command>& AutomationDriver::Commands() {
  // Built once, on first use. Member functions and lambdas sit side by side because both are
  // called with the driver and the command.
  static const std::vector<Command> commands = {
      {"frames", &AutomationDriver::OpFrames},
      {"seconds", &AutomationDriver::OpSeconds},
      {"until", &AutomationDriver::OpUntil},
      {"tap", &AutomationDriver::OpTap},
      {"touch", &AutomationDriver::OpTouch},
      {"key", &AutomationDriver::OpKey},
      {"aim", &AutomationDriver::OpAim},
      {"shoot", &AutomationDriver::OpShoot},
      {"find", &AutomationDriver::OpFind},
      {"list", &AutomationDriver::OpList},
      {"pref", &AutomationDriver::OpPref},
      {"setpref", &AutomationDriver::OpSetPref},
      {"state", &AutomationDriver::OpState},
      {"log", &AutomationDriver::OpLog},
      {"screenshot", &AutomationDriver::OpScreenshot},
      {"net", &AutomationDriver::OpNet},
      {"ads", [](AutomationDriver&, const json& cmd) { return OpAds(cmd); }},
      {"services", [](AutomationDriver&, const json& cmd) { return OpServices(cmd); }},
      {"clock", [](AutomationDriver&, const json& cmd) { return OpClock(cmd); }},
      {"load", [](AutomationDriver&, const json& cmd) { return OpLoad(cmd); }},
      {"quit", &AutomationDriver::OpQuit},
      {"notices", &AutomationDriver::OpNotices},
  };
  return commands;
}

// Gives back exactly one line for the input, whether the command worked, failed or was not JSON,
// so a client can pair answers with commands by counting.
std::string AutomationDriver::Handle(std::string_view line) {
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return Line(Fail("empty line: one JSON command per line"));
  // The false turns exceptions off, so a syntax error comes back as a discarded value and is
  // answered together with JSON that is not an object.
  json cmd = json::parse(line, nullptr, false);
  if (cmd.is_discarded() || !cmd.is_object()) return Line(Fail("not a JSON object: " + Excerpt(line)));
  if (!cmd.contains("op") || !cmd["op"].is_string()) return Line(Fail("missing \"op\""));
  const std::string op = cmd["op"];
  // An exception in a handler ends that command, not the session. Frames it had already run and
  // changes it had already made stay.
  try {
    for (const Command& c : Commands())
      if (op == c.op) return Line(c.handler(*this, cmd));
    return Line(Fail("unknown op '" + op + "'"));
  } catch (const std::exception& e) {
    return Line(Fail(std::string("bad command: ") + e.what()));
  }
}

// quit_ is looked at between frames, so a long run can end early; a count of 0 runs nothing.
void AutomationDriver::StepFrames(int count) {
  for (int i = 0; i < count && !quit_; ++i) Step();
}

// A fraction is cut off, so 2.9 runs 2 frames. The bounds are tested before the cast to int.
AutomationDriver::Answer AutomationDriver::OpFrames(const json& cmd) {
  auto n = Num(cmd, "n");
  if (!n || *n < 0 || *n > kMaxFrames) return Fail("\"n\" must be a number of frames");
  StepFrames(int(*n));
  return When({{"ok", true}});
}

AutomationDriver::Answer AutomationDriver::OpSeconds(const json& cmd) {
  auto s = Num(cmd, "s");
  if (!s || *s < 0 || *s > kMaxSeconds) return Fail("\"s\" must be seconds");
  // Adding a half rounds to the nearest frame: 0.51 s is 30.6 frames, and 31.1 is cut to 31.
  StepFrames(int(*s * 60.0 + 0.5));
  return When({{"ok", true}});
}

// The conditions are alternatives: with several given, the first to hold ends the wait. The answer
// does not say which one it was.
AutomationDriver::Answer AutomationDriver::OpUntil(const json& cmd) {
  double maxS = Num(cmd, "max_s").value_or(20.0);
  if (!(maxS <= kMaxSeconds)) return Fail("\"max_s\" must be seconds up to 1000000");
  auto scene = Str(cmd, "scene"), active = Str(cmd, "active"), logText = Str(cmd, "log");
  if (!scene && !active && !logText) return Fail("until needs \"scene\", \"active\" or \"log\"");
  // A log condition therefore matches only lines written after this command began. Lines waiting
  // for the log command are in the other list and stay there.
  untilLines_.clear();
  auto holds = [&] {
    if (scene && SceneManager::GetActiveScene().name == *scene) return true;
    if (active && GameObject::Find(*active)) return true;
    // Controls of an overlay are not game objects, so GameObject::Find would miss them. The
    // overlay is looked up afresh at each check because it may open or close between frames.
    if (active && ShownOverlay() && ShownOverlay()->FindControl(*active)) return true;
    if (logText)
      for (auto& l : untilLines_)
        if (l.find(*logText) != std::string::npos) return true;
    return false;
  };
  // The default of 20 s gives 1200 frames. Zero or a negative limit gives none, so the condition
  // is tested just once.
  int limit = maxS > 0 ? int(maxS * 60.0 + 0.5) : 0;
  // Tested before the first frame, so a condition that already holds is answered without moving
  // game time.
  bool ok = holds();
  for (int i = 0; i < limit && !ok; ++i) {
    Step();
    ok = holds();
  }
  json a{{"ok", ok}};
  if (!ok) a["error"] = "did not happen within " + std::to_string(maxS) + " s";
  return When(a);
}

AutomationDriver::Answer AutomationDriver::OpTap(const json& cmd) {
  auto name = Str(cmd, "name");
  if (!name) return Fail("tap needs \"name\"");
  // While an overlay shows, a name that exists only in the game is an error, even if that object
  // would be tappable without the overlay.
  if (SdkOverlay* overlay = ShownOverlay()) {
    // The overlay covers the game: only its own controls can be reached.
    auto c = overlay->FindControl(*name);
    if (!c)
      return Fail("no control '" + *name + "' on the " + SdkOverlay::KindName(overlay->current()->kind) +
                  " overlay now");
    // Kept as a separate value because the tap itself may close the overlay; the answer needs
    // nothing from it afterwards.
    Vector2 p = Centre(c->rect);
    TapAt(p);
    return When({{"ok", true}, {"screen", {p.x, p.y}}});
  }
  // Looked up only when no overlay shows. Inactive objects do not count, and the message covers
  // both a wrong name and an object without a screen point.
  GameObject* g = FindTappable(*name);
  if (!g) return Fail("no visible object named '" + *name + "' to tap");
  auto p = ScreenPointOf(*g);
  if (!p) return Fail("'" + *name + "' is not on the screen");
  TapAt(*p);
  return When({{"ok", true}, {"screen", {p->x, p->y}}});
}

// Runs no frames. To make a drag, send began, then moved and ended with a frames command between
// them; otherwise the phases reach the game with no frame in between.
AutomationDriver::Answer AutomationDriver::OpTouch(const json& cmd) {
  auto phase = Str(cmd, "phase");
  auto x = Num(cmd, "x"), y = Num(cmd, "y");
  if (!phase || !PhaseFromName(*phase))
    return Fail("touch needs \"phase\": began, moved, stationary, ended or cancelled");
  if (!x || !y) return Fail("touch needs \"x\" and \"y\" in pixels");
  // Coordinates far off any screen would turn the view by infinite angles.
  if (std::fabs(*x) > kMaxPixels || std::fabs(*y) > kMaxPixels)
    return Fail("touch \"x\" and \"y\" must be pixels within 100000 of the screen");
  double finger = Num(cmd, "id").value_or(0);
  // Checked before the cast to int. A fraction within the range is cut off, so 1.7 means finger 1.
  if (!(finger >= 0 && finger <= kMaxFinger)) return Fail("touch \"id\" must be a finger number from 0 to 99");
  int id = int(finger);
  Input::InjectTouch(id, *PhaseFromName(*phase), Vector2(float(*x), float(*y)));
  return json{{"ok", true}};
}

AutomationDriver::Answer AutomationDriver::OpKey(const json& cmd) {
  auto key = Str(cmd, "key");
  auto k = key ? KeyFromName(*key) : std::nullopt;
  if (!k) return Fail("key needs \"key\": back, return, space, left, right, up or down");
  // The press and release are injected together, with no frame between them, unlike a tap. The
  // game meets them when a later command runs a frame.
  Input::InjectKey(*k, true);
  Input::InjectKey(*k, false);
  return json{{"ok", true}};
}

// The work is done by a hook the owner may leave unset. When the hook refuses, its reason is sent
// with frame and scene; a missing hook gives the bare error.
AutomationDriver::Answer AutomationDriver::OpAim(const json& cmd) {
  auto name = Str(cmd, "name");
  if (!name) return Fail("aim needs \"name\"");
  if (!hooks_.aim) return Fail("aim is not available in this scene");
  std::string error;
  if (!hooks_.aim(*name, error)) return When({{"ok", false}, {"error", error}});
  return When({{"ok", true}});
}

// Takes no fields from the command and follows the same pattern as aim, with the hook supplying
// the reason for a refusal.
AutomationDriver::Answer AutomationDriver::OpShoot(const json&) {
  if (!hooks_.shoot) return Fail("shoot is not available in this scene");
  std::string error;
  if (!hooks_.shoot(error)) return When({{"ok", false}, {"error", error}});
  return When({{"ok", true}});
}

AutomationDriver::Answer AutomationDriver::OpFind(const json& cmd) {
  auto name = Str(cmd, "name");
  if (!name) return Fail("find needs \"name\"");
  // Unlike tap, a name that is not on the overlay is still looked for in the game, so objects
  // beneath an overlay can be inspected.
  if (SdkOverlay* overlay = ShownOverlay())
    if (auto c = overlay->FindControl(*name)) {
      Vector2 p = Centre(c->rect);
      return json{{"ok", true},       {"exists", true},
                  {"active", true},   {"screen", {p.x, p.y}},
                  {"text", c->label}, {"overlay", SdkOverlay::KindName(overlay->current()->kind)}};
    }
  // The object a tap would hit comes first, so find and tap agree on which one is meant. FindAny
  // then adds objects that are inactive or have no screen point.
  GameObject* g = FindTappable(*name);
  if (!g) g = FindAny(*name);
  // Absence is a normal result here, with "ok" true, so a client must test "exists" rather than
  // "ok".
  if (!g) return json{{"ok", true}, {"exists", false}};
  json a{{"ok", true},
         {"exists", true},
         {"active", g->activeInHierarchy()},
         {"tag", g->tag},
         {"position", Vec(g->transform().position())}};
  // Left out when the object has no point on the screen, as is "text" when it has none; clients
  // must allow for both being missing.
  if (auto p = ScreenPointOf(*g)) a["screen"] = {p->x, p->y};
  if (auto t = TapTargets::TextOf(*g)) a["text"] = *t;
  json behaviours = json::array();
  for (auto& c : g->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    // A new table for each behaviour, so fields do not pile up from one to the next. Fields
    // registers the entries, and read fetches the values as they are now.
    FieldTable table;
    b->Fields(table);
    json fields = json::object();
    for (auto& e : table.entries()) fields[e.name] = ToJson(e.read());
    behaviours.push_back({{"type", b->TypeName()}, {"enabled", b->enabled()}, {"fields", fields}});
  }
  a["behaviours"] = behaviours;
  return a;
}

// With both "tag" and "type", an object must pass both filters. Names are listed once per object,
// so objects sharing a name appear repeatedly.
AutomationDriver::Answer AutomationDriver::OpList(const json& cmd) {
  auto tag = Str(cmd, "tag"), type = Str(cmd, "type");
  if (!tag && !type) return Fail("list needs \"tag\" or \"type\"");
  json names = json::array();
  for (GameObject* g : GameObject::AllObjects()) {
    if (!g->activeInHierarchy()) continue;
    if (tag && g->tag != *tag) continue;
    if (type) {
      bool match = false;
      for (auto& c : g->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // "Behaviour" acts as a wildcard for objects with at least one behaviour; other names must
        // equal TypeName exactly, so a base class name does not find derived ones.
        if (b && (*type == "Behaviour" || b->TypeName() == *type)) match = true;
      }
      if (!match) continue;
    }
    names.push_back(g->name);
  }
  return json{{"ok", true}, {"names", names}};
}

AutomationDriver::Answer AutomationDriver::OpPref(const json& cmd) {
  auto key = Str(cmd, "key");
  if (!key) return Fail("pref needs \"key\"");
  json value = nullptr;
  // Text is asked about first because the stored kind decides which getter to use. A key that is
  // not there is answered with null, which keeps it apart from a stored 0.
  if (PrefStore::HoldsText(*key))
    value = PrefStore::GetString(*key);
  else if (PrefStore::HasKey(*key))
    value = PrefStore::GetInt(*key, 0);
  return json{{"ok", true}, {"value", value}};
}

// One action per command, in the order "int", "str", "delete". An "int" that is not a whole number
// is passed over, so "str" may still apply. For "delete" the field's presence is enough; its value
// is not read.
AutomationDriver::Answer AutomationDriver::OpSetPref(const json& cmd) {
  auto key = Str(cmd, "key");
  if (!key) return Fail("setpref needs \"key\"");
  auto number = cmd.find("int");
  if (number != cmd.end() && number->is_number_integer()) {
    // Read as 64 bits first, so that 3000000000 is refused instead of being narrowed to another
    // number.
    long long v = number->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return Fail("\"int\" must fit in 32 bits");
    PrefStore::SetInt(*key, int(v));
  } else if (auto s = Str(cmd, "str")) {
    PrefStore::SetString(*key, *s);
  } else if (cmd.contains("delete")) {
    PrefStore::DeleteKey(*key);
  } else {
    return Fail("setpref needs \"int\" or \"str\" (or \"delete\")");
  }
  // Commits before answering, so the change is not left waiting for the game's next commit.
  PrefStore::Commit();
  return json{{"ok", true}};
}

AutomationDriver::Answer AutomationDriver::OpState(const json&) {
  json page = nullptr;
  // The inspector functions may be unset, and calling an empty one would throw. "page" is null
  // both then and when there is no current page.
  if (Inspector::currentPage)
    if (auto p = Inspector::currentPage()) page = *p;
  json popups = json::array();
  if (Inspector::openPopups)
    for (auto& p : Inspector::openPopups()) popups.push_back(p);
  // An SDK overlay is not among the game's own popups, so its kind is added at the end of the
  // list.
  if (SdkOverlay* overlay = ShownOverlay()) popups.push_back(SdkOverlay::KindName(overlay->current()->kind));
  return json{{"ok", true},
              {"scene", SceneManager::GetActiveScene().name},
              {"frame", Time::frameCount()},
              {"time", Time::time()},
              {"timeScale", Time::timeScale},
              {"page", page},
              {"popups", popups}};
}

AutomationDriver::Answer AutomationDriver::OpLog(const json&) {
  // Copied before the clear, so a line is reported once and the next log command starts from here.
  // The lines kept for until are untouched.
  json lines = logLines_;
  logLines_.clear();
  return json{{"ok", true}, {"lines", lines}};
}

// The hook writes the picture and explains a failure. No frame is run first, so the client should
// run the frames it wants shown beforehand.
AutomationDriver::Answer AutomationDriver::OpScreenshot(const json& cmd) {
  auto path = Str(cmd, "path");
  if (!path) return Fail("screenshot needs \"path\"");
  if (!hooks_.screenshot) return Fail("screenshots are not available: run with --render");
  std::string error;
  if (!hooks_.screenshot(*path, error)) return Fail(error);
  return json{{"ok", true}, {"path", *path}};
}

AutomationDriver::Answer AutomationDriver::OpNet(const json& cmd) {
  auto reachable = cmd.find("reachable");
  // A boolean "reachable" wins over "via"; one of another type is passed over. True stands for a
  // local network, so a carrier connection has to be asked for through "via".
  if (reachable != cmd.end() && reachable->is_boolean()) {
    Reachability::Set(reachable->get<bool>() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                             : NetworkReachability::NotReachable);
  } else if (auto v = Str(cmd, "via")) {
    if (!Reachability::SetFromText(*v)) return Fail("\"via\" must be none, carrier, lan or auto");
  } else {
    return Fail("net needs \"reachable\": true/false (or \"via\")");
  }
  // Reads the state back instead of echoing the request, so the client sees what is in force.
  return json{{"ok", true}, {"network", Reachability::ToText(Reachability::Get())}};
}

AutomationDriver::Answer AutomationDriver::OpQuit(const json&) {
  // Only sets the flag. Run still writes this answer and then leaves its loop.
  quit_ = true;
  return When({{"ok", true}});
}

// Lists the notices without removing them, so a later call can show the same ones again, unlike
// log.
AutomationDriver::Answer AutomationDriver::OpNotices(const json&) {
  json texts = json::array();
  for (auto& n : Application::notices()) texts.push_back(n.text);
  return json{{"ok", true}, {"notices", texts}};
}

}  // namespace glimmerfold
