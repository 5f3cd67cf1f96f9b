#include "app/AutomationDriver.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>

#include "ads/AdController.h"
#include "app/TapTargets.h"
#include "ads/AdManager.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Engine.h"
#include "platform/base/FieldTable.h"
#include "platform/object/GameObject.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Input.h"
#include "platform/base/Inspector.h"
#include "platform/base/Log.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Reachability.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/SimulatedAdNetworks.h"

using nlohmann::json;

namespace {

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

json Failed(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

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
  SimulatedAdNetworks& nets = SimulatedAdNetworks::Get();
  std::vector<Network> targets = {Network::MediationNetwork, Network::AdUnitNetwork, Network::PlacementNetwork};
  if (cmd.contains("network")) {
    auto n = cmd["network"].is_string() ? SimulatedAdNetworks::FromName(cmd["network"].get<std::string>()) : std::nullopt;
    if (!n) return Failed("\"network\" must be MediationNetwork, AdUnitNetwork or PlacementNetwork");
    targets = {*n};
  }
  std::optional<SimulatedAdSettings::Interstitial> interstitial;
  std::optional<SimulatedAdSettings::Rewarded> rewarded;
  std::optional<float> latency;
  if (cmd.contains("interstitial")) {
    if (cmd["interstitial"].is_string()) interstitial = SimulatedAdSettings::InterstitialFromText(cmd["interstitial"].get<std::string>());
    if (!interstitial) return Failed("\"interstitial\" must be ready, none or fail");
  }
  if (cmd.contains("rewarded")) {
    if (cmd["rewarded"].is_string()) rewarded = SimulatedAdSettings::RewardedFromText(cmd["rewarded"].get<std::string>());
    if (!rewarded) return Failed("\"rewarded\" must be watch, skip, fail or none");
  }
  if (cmd.contains("latency_s")) {
    const json& l = cmd["latency_s"];
    if (!l.is_number() || !(l.get<double>() >= 0 && l.get<double>() <= 3600)) return Failed("\"latency_s\" must be seconds from 0 to 3600");
    latency = float(l.get<double>());
  }
  std::optional<std::string> show;
  if (cmd.contains("show")) {
    if (cmd["show"].is_string()) show = cmd["show"].get<std::string>();
    if (!show || (*show != "rewarded" && *show != "interstitial")) return Failed("\"show\" must be rewarded or interstitial");
  }
  AdManager::RewardType reward = AdManager::RewardType::Coins;
  if (cmd.contains("reward")) {
    static const std::pair<const char*, AdManager::RewardType> kRewards[] = {
        {"WelcomeGift", AdManager::RewardType::WelcomeGift}, {"Coins", AdManager::RewardType::Coins},
        {"DoubleCoins", AdManager::RewardType::DoubleCoins}, {"Resume", AdManager::RewardType::Resume},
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
    if (!cmd["coins"].is_number_integer() || cmd["coins"].get<long long>() < 0 || cmd["coins"].get<long long>() > 1000000000)
      return Failed("\"coins\" must be a whole number from 0 to 1000000000");
    coins = cmd["coins"].get<int>();
  }
  if (show && (!AdController::instance || !AdManager::instance))
    return Failed("the advert framework is not running yet (the boot scene starts it)");

  json networks = json::object();
  for (Network n : targets) {
    SimulatedAdSettings s = nets.settings(n);
    if (interstitial) s.interstitial = *interstitial;
    if (rewarded) s.rewarded = *rewarded;
    if (latency) s.latencySeconds = *latency;
    if (interstitial || rewarded || latency) nets.Configure(n, s);
    networks[SimulatedAdNetworks::Name(n)] = AdSettingsJson(nets.settings(n));
  }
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
  return json{{"ok", true}, {"networks", networks}};
}

// {"op":"services"}: the simulated game services. "sign_in": "sheet" | "success" | "failure"
// sets how interactive sign-ins end for the rest of the run; "signed_in": false signs the
// player out (and forgets the account). Answers what the service holds.
json OpServices(const json& cmd) {
  GameServices& gs = GameServices::Get();
  if (cmd.contains("sign_in")) {
    GameServices::Outcome outcome;
    if (!cmd["sign_in"].is_string() || !GameServices::OutcomeFromText(cmd["sign_in"].get<std::string>(), outcome))
      return json{{"ok", false}, {"error", "\"sign_in\" must be sheet, success or failure"}};
    gs.signInOutcome = outcome;
  }
  if (cmd.contains("signed_in")) {
    if (!cmd["signed_in"].is_boolean() || cmd["signed_in"].get<bool>())
      return json{{"ok", false}, {"error", "\"signed_in\" can only be false (sign-ins go through the game)"}};
    gs.SignOut();
  }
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
    if (!(s > -1e10 && s < 1e10)) return {{"ok", false}, {"error", "\"advance_s\" is out of range"}};
    DeviceClock::Advance(s);
  }
  const DateTime now = DeviceClock::Now();
  return {{"ok", true}, {"utc", now.ToRoundTripUtc()}, {"local", now.ToRoundTrip()}};
}

// {"op":"load","scene":"NAME"}: asks for a registered scene by name; it is built at the end
// of the next frame the driver runs. An unknown name is refused with the reason.
json OpLoad(const json& cmd) {
  if (!cmd.contains("scene") || !cmd["scene"].is_string())
    return Failed("load needs \"scene\"");
  const std::string scene = cmd["scene"];
  if (!SceneManager::HasScene(scene))
    return Failed("no scene named '" + scene + "' is registered");
  SceneManager::LoadScene(scene);
  return json{{"ok", true}, {"loading", scene}};
}

}  // namespace

AutomationDriver::AutomationDriver(Engine& engine, Hooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
  logSink_ = gf::log::AddSink([this](LogLevel level, std::string_view line) {
    std::string text = level == LogLevel::Error ? "error: " + std::string(line)
                       : level == LogLevel::Warning ? "warning: " + std::string(line)
                                                    : std::string(line);
    logLines_.push_back(text);
    untilLines_.push_back(std::move(text));
    if (logLines_.size() > 20000) logLines_.erase(logLines_.begin(), logLines_.begin() + 10000);
  });
}

AutomationDriver::~AutomationDriver() { gf::log::RemoveSink(logSink_); }

void AutomationDriver::Step() {
  engine_.Frame(Engine::kFrameSeconds);
  ++frames_;
  if (hooks_.afterFrame) hooks_.afterFrame();
}

void AutomationDriver::TapAt(Vector2 p) {
  Input::InjectTouch(0, TouchPhase::Began, p);
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, p);
  Step();
}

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

int AutomationDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << Handle(line) << '\n';
    out.flush();
  }
  return 0;
}

std::string AutomationDriver::Handle(std::string_view line) {
  json cmd = json::parse(line, nullptr, false);
  auto fail = [](const std::string& error) { return json{{"ok", false}, {"error", error}}.dump(); };
  if (cmd.is_discarded() || !cmd.is_object()) return fail("not a JSON object: " + std::string(line.substr(0, 200)));
  if (!cmd.contains("op") || !cmd["op"].is_string()) return fail("missing \"op\"");
  const std::string op = cmd["op"];
  auto when = [&](json answer) {
    answer["frame"] = Time::frameCount();
    answer["scene"] = SceneManager::GetActiveScene().name;
    return answer.dump();
  };
  auto str = [&](const char* key) -> std::optional<std::string> {
    if (cmd.contains(key) && cmd[key].is_string()) return cmd[key].get<std::string>();
    return std::nullopt;
  };
  auto num = [&](const char* key) -> std::optional<double> {
    if (cmd.contains(key) && cmd[key].is_number()) return cmd[key].get<double>();
    return std::nullopt;
  };

  try {
    if (op == "frames" || op == "seconds") {
      auto n = num(op == "frames" ? "n" : "s");
      if (!n || *n < 0 || *n > 1e6) return fail(op == "frames" ? "\"n\" must be a number of frames" : "\"s\" must be seconds");
      int count = op == "frames" ? int(*n) : int(*n * 60.0 + 0.5);
      for (int i = 0; i < count && !quit_; ++i) Step();
      return when({{"ok", true}});
    }
    if (op == "until") {
      double maxS = num("max_s").value_or(20.0);
      auto scene = str("scene"), active = str("active"), logText = str("log");
      if (!scene && !active && !logText) return fail("until needs \"scene\", \"active\" or \"log\"");
      untilLines_.clear();
      auto holds = [&] {
        if (scene && SceneManager::GetActiveScene().name == *scene) return true;
        if (active && GameObject::Find(*active)) return true;
        if (active && ShownOverlay() && ShownOverlay()->FindControl(*active)) return true;
        if (logText)
          for (auto& l : untilLines_)
            if (l.find(*logText) != std::string::npos) return true;
        return false;
      };
      int limit = int(maxS * 60.0 + 0.5);
      bool ok = holds();
      for (int i = 0; i < limit && !ok; ++i) {
        Step();
        ok = holds();
      }
      json a{{"ok", ok}};
      if (!ok) a["error"] = "did not happen within " + std::to_string(maxS) + " s";
      return when(a);
    }
    if (op == "tap") {
      auto name = str("name");
      if (!name) return fail("tap needs \"name\"");
      if (SdkOverlay* overlay = ShownOverlay()) {
        // The overlay covers the game: only its own controls can be reached.
        auto c = overlay->FindControl(*name);
        if (!c)
          return fail("no control '" + *name + "' on the " + SdkOverlay::KindName(overlay->current()->kind) +
                      " overlay now");
        Vector2 p = Centre(c->rect);
        TapAt(p);
        return when({{"ok", true}, {"screen", {p.x, p.y}}});
      }
      GameObject* g = FindTappable(*name);
      if (!g) return fail("no visible object named '" + *name + "' to tap");
      auto p = ScreenPointOf(*g);
      if (!p) return fail("'" + *name + "' is not on the screen");
      TapAt(*p);
      return when({{"ok", true}, {"screen", {p->x, p->y}}});
    }
    if (op == "touch") {
      auto phase = str("phase");
      auto x = num("x"), y = num("y");
      if (!phase || !PhaseFromName(*phase)) return fail("touch needs \"phase\": began, moved, stationary, ended or cancelled");
      if (!x || !y) return fail("touch needs \"x\" and \"y\" in pixels");
      int id = int(num("id").value_or(0));
      Input::InjectTouch(id, *PhaseFromName(*phase), Vector2(float(*x), float(*y)));
      return json{{"ok", true}}.dump();
    }
    if (op == "key") {
      auto key = str("key");
      auto k = key ? KeyFromName(*key) : std::nullopt;
      if (!k) return fail("key needs \"key\": back, return, space, left, right, up or down");
      Input::InjectKey(*k, true);
      Input::InjectKey(*k, false);
      return json{{"ok", true}}.dump();
    }
    if (op == "aim" || op == "shoot") {
      std::string error;
      if (op == "aim") {
        auto name = str("name");
        if (!name) return fail("aim needs \"name\"");
        if (!hooks_.aim) return fail("aim is not available in this scene");
        if (!hooks_.aim(*name, error)) return when({{"ok", false}, {"error", error}});
      } else {
        if (!hooks_.shoot) return fail("shoot is not available in this scene");
        if (!hooks_.shoot(error)) return when({{"ok", false}, {"error", error}});
      }
      return when({{"ok", true}});
    }
    if (op == "find") {
      auto name = str("name");
      if (!name) return fail("find needs \"name\"");
      if (SdkOverlay* overlay = ShownOverlay())
        if (auto c = overlay->FindControl(*name)) {
          Vector2 p = Centre(c->rect);
          return json{{"ok", true}, {"exists", true}, {"active", true}, {"screen", {p.x, p.y}}, {"text", c->label},
                      {"overlay", SdkOverlay::KindName(overlay->current()->kind)}}
              .dump();
        }
      GameObject* g = FindTappable(*name);
      if (!g) g = FindAny(*name);
      if (!g) return json{{"ok", true}, {"exists", false}}.dump();
      json a{{"ok", true}, {"exists", true}, {"active", g->activeInHierarchy()}, {"tag", g->tag},
             {"position", Vec(g->transform().position())}};
      if (auto p = ScreenPointOf(*g)) a["screen"] = {p->x, p->y};
      if (auto t = TapTargets::TextOf(*g)) a["text"] = *t;
      json behaviours = json::array();
      for (auto& c : g->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) continue;
        FieldTable table;
        b->Fields(table);
        json fields = json::object();
        for (auto& e : table.entries()) fields[e.name] = ToJson(e.read());
        behaviours.push_back({{"type", b->TypeName()}, {"enabled", b->enabled()}, {"fields", fields}});
      }
      a["behaviours"] = behaviours;
      return a.dump();
    }
    if (op == "list") {
      auto tag = str("tag"), type = str("type");
      if (!tag && !type) return fail("list needs \"tag\" or \"type\"");
      json names = json::array();
      for (GameObject* g : GameObject::AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        if (tag && g->tag != *tag) continue;
        if (type) {
          bool match = false;
          for (auto& c : g->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && (*type == "Behaviour" || b->TypeName() == *type)) match = true;
          }
          if (!match) continue;
        }
        names.push_back(g->name);
      }
      return json{{"ok", true}, {"names", names}}.dump();
    }
    if (op == "pref") {
      auto key = str("key");
      if (!key) return fail("pref needs \"key\"");
      json value = nullptr;
      if (PrefStore::HasKey(*key)) {
        // A key holds one kind; the sentinel default tells which.
        const std::string probe = "\x01missing";
        std::string s = PrefStore::GetString(*key, probe);
        if (s != probe)
          value = s;
        else
          value = PrefStore::GetInt(*key, 0);
      }
      return json{{"ok", true}, {"value", value}}.dump();
    }
    if (op == "setpref") {
      auto key = str("key");
      if (!key) return fail("setpref needs \"key\"");
      if (cmd.contains("int") && cmd["int"].is_number_integer()) {
        long long v = cmd["int"].get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return fail("\"int\" must fit in 32 bits");
        PrefStore::SetInt(*key, int(v));
      } else if (auto s = str("str")) {
        PrefStore::SetString(*key, *s);
      } else if (cmd.contains("delete")) {
        PrefStore::DeleteKey(*key);
      } else {
        return fail("setpref needs \"int\" or \"str\" (or \"delete\")");
      }
      PrefStore::Commit();
      return json{{"ok", true}}.dump();
    }
    if (op == "state") {
      json page = nullptr;
      if (Inspector::currentPage)
        if (auto p = Inspector::currentPage()) page = *p;
      json popups = json::array();
      if (Inspector::openPopups)
        for (auto& p : Inspector::openPopups()) popups.push_back(p);
      if (SdkOverlay* overlay = ShownOverlay()) popups.push_back(SdkOverlay::KindName(overlay->current()->kind));
      return json{{"ok", true},         {"scene", SceneManager::GetActiveScene().name},
                  {"frame", Time::frameCount()}, {"time", Time::time()},
                  {"timeScale", Time::timeScale}, {"page", page},
                  {"popups", popups}}
          .dump();
    }
    if (op == "log") {
      json lines = logLines_;
      logLines_.clear();
      return json{{"ok", true}, {"lines", lines}}.dump();
    }
    if (op == "screenshot") {
      auto path = str("path");
      if (!path) return fail("screenshot needs \"path\"");
      if (!hooks_.screenshot) return fail("screenshots are not available: run with --render");
      std::string error;
      if (!hooks_.screenshot(*path, error)) return fail(error);
      return json{{"ok", true}, {"path", *path}}.dump();
    }
    if (op == "net") {
      if (cmd.contains("reachable") && cmd["reachable"].is_boolean()) {
        Reachability::Set(cmd["reachable"].get<bool>() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                       : NetworkReachability::NotReachable);
      } else if (auto v = str("via")) {
        if (!Reachability::SetFromText(*v)) return fail("\"via\" must be none, carrier, lan or auto");
      } else {
        return fail("net needs \"reachable\": true/false (or \"via\")");
      }
      return json{{"ok", true}, {"network", Reachability::ToText(Reachability::Get())}}.dump();
    }
    if (op == "ads") return OpAds(cmd).dump();
    if (op == "services") return OpServices(cmd).dump();
    if (op == "clock") return OpClock(cmd).dump();
    if (op == "load") return OpLoad(cmd).dump();
    if (op == "quit") {
      quit_ = true;
      return when({{"ok", true}});
    }
    return fail("unknown op '" + op + "'");
  } catch (const std::exception& e) {
    return fail(std::string("bad command: ") + e.what());
  }
}
