/*
 * Answers lookups of named settings from three layers: the command line first, then the settings
 * file, then the defaults of a built-in table. Each value passes the same check against its table
 * row before it enters a layer, and is kept there both as text and in parsed form, so the getters
 * only look up and convert. Loading and overriding report bad input through their result and a log
 * line or error text, and carry on. The layers live in one shared state, built on first use, and
 * Reset empties all but the defaults.
 */
#include "platform/base/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/base/Log.h"

namespace {

using Type = BuildSettings::Type;

// The one table of settings. Add new settings here (and run the settings test, which
// checks that data/settings.ini lists them).
const std::vector<BuildSettings::Definition>& Table() {
  // Each row gives key, type, default as text, comment, choices, then lowest and highest value.
  // The range is checked only for Int and Float, and the choices only for Choice; the other rows
  // leave them at 0 or empty. Row order is also the order of DefaultsText() and of the list in the
  // unknown-setting error. The table is built on the first call and never changes afterwards,
  // which lets State keep pointers to its rows.
  static const std::vector<BuildSettings::Definition> table = {
      {"remote_host",
       Type::Text,
       "https://config.quorvane.example",
       "Scheme and host of the remote configuration documents (used where the two addresses below are empty).",
       {},
       0,
       0},
      {"common_xml_url",
       Type::Text,
       "",
       "Address of the common remote configuration document (root \"GameData\"); empty: remote_host + "
       "/ads2018/allcomman.xml.",
       {},
       0,
       0},
      {"menu_ad_xml_base",
       Type::Text,
       "",
       "Folder address of the menu-ad documents, the game category's file name is appended; empty: remote_host + "
       "/catergoryxmls/.",
       {},
       0,
       0},
      {"game_category",
       Type::Choice,
       "Action",
       "Game category: chooses the menu-ad document.",
       {"Driving", "Simulation", "Action", "Racing", "Casual", "Tapping", "Match3", "Other"},
       0,
       0},
      {"share_host",
       Type::Text,
       "https://lnk.quorvane.example",
       "Scheme and host of the default shared link (path /halvornbrellix/fb); the common document may replace the "
       "link.",
       {},
       0,
       0},
      {"network",
       Type::Choice,
       "auto",
       "Network reachability: auto (detected from the machine), none, carrier or lan.",
       {"auto", "none", "carrier", "lan"},
       0,
       0},
      {"welcome_gift_reward", Type::Int, "100", "Coins given by the welcome gift at the first start.", {}, 0, 1e9},
      {"free_gift_first_s",
       Type::Int,
       "600",
       "Seconds of play until the first free gift of a run (then one every ten minutes).",
       {},
       1,
       86400},
      {"window_width", Type::Int, "1280", "Window width in pixels.", {}, 16, 16384},
      {"window_height", Type::Int, "720", "Window height in pixels.", {}, 16, 16384},
      {"target_fps", Type::Int, "60", "Frames per second the windowed game aims for.", {}, 1, 1000},
      {"web_timeout_s", Type::Float, "10", "Seconds before a web request gives up.", {}, 0.01, 3600},
      {"ad_ready_latency_s", Type::Float, "1.0", "Seconds a simulated advert takes to become ready.", {}, 0, 3600},
      {"ad_outcome",
       Type::Choice,
       "watched",
       "How a simulated advert ends: watched, skipped or failed.",
       {"watched", "skipped", "failed"},
       0,
       0},
      {"ad_mediation_interstitial",
       Type::Choice,
       "ready",
       "Simulated MediationNetwork interstitials: ready (after the latency), none (never) or fail (the show fails).",
       {"ready", "none", "fail"},
       0,
       0},
      {"ad_mediation_rewarded",
       Type::Choice,
       "default",
       "Simulated MediationNetwork rewarded videos: watch, skip, fail, none (never one), or default (as ad_outcome).",
       {"default", "watch", "skip", "fail", "none"},
       0,
       0},
      {"ad_mediation_latency_s",
       Type::Float,
       "-1",
       "Seconds a simulated MediationNetwork load takes; -1: ad_ready_latency_s.",
       {},
       -1,
       3600},
      {"ad_adunit_interstitial",
       Type::Choice,
       "ready",
       "Simulated AdUnitNetwork interstitials: ready (after the latency), none (never) or fail (the load fails).",
       {"ready", "none", "fail"},
       0,
       0},
      {"ad_adunit_rewarded",
       Type::Choice,
       "default",
       "Simulated AdUnitNetwork rewarded videos: watch, skip, fail, none (never one), or default (as ad_outcome).",
       {"default", "watch", "skip", "fail", "none"},
       0,
       0},
      {"ad_adunit_latency_s",
       Type::Float,
       "-1",
       "Seconds a simulated AdUnitNetwork load takes; -1: ad_ready_latency_s.",
       {},
       -1,
       3600},
      {"ad_placement_interstitial",
       Type::Choice,
       "ready",
       "Simulated PlacementNetwork interstitials: ready (after the latency), none (never) or fail (the show fails).",
       {"ready", "none", "fail"},
       0,
       0},
      {"ad_placement_rewarded",
       Type::Choice,
       "default",
       "Simulated PlacementNetwork rewarded videos: watch, skip, fail, none (never one), or default (as ad_outcome).",
       {"default", "watch", "skip", "fail", "none"},
       0,
       0},
      {"ad_placement_latency_s",
       Type::Float,
       "-1",
       "Seconds a simulated PlacementNetwork load takes; -1: ad_ready_latency_s.",
       {},
       -1,
       3600},
      {"adunit_interstitial_id",
       Type::Text,
       "glimmerfold-adunit-interstitial",
       "AdUnitNetwork identifier: given to its initialisation and used as the interstitial unit id.",
       {},
       0,
       0},
      {"adunit_rewarded_id",
       Type::Text,
       "glimmerfold-adunit-rewarded",
       "AdUnitNetwork rewarded-video unit id.",
       {},
       0,
       0},
      {"placement_game_id", Type::Text, "3817265", "PlacementNetwork game id.", {}, 0, 0},
      {"placement_rewarded_id",
       Type::Text,
       "rewardedVideo",
       "PlacementNetwork placement for rewarded videos.",
       {},
       0,
       0},
      {"mediation_app_key", Type::Text, "5a7c19e3", "MediationNetwork application key.", {}, 0, 0},
      {"open_links_externally",
       Type::Bool,
       "false",
       "Hand http and https links to the desktop's link opener (otherwise links are only recorded and shown).",
       {},
       0,
       0},
      {"levels_dir",
       Type::Text,
       "",
       "Folder of the level files (Level1.txt ...); empty: the levels shipped in data/levels.",
       {},
       0,
       0},
      {"show_fps", Type::Bool, "false", "Show the frame-rate read-out in the top corner of the levels.", {}, 0, 0},
      {"sign_in_outcome",
       Type::Choice,
       "sheet",
       "How a simulated interactive game-services sign-in ends: sheet (the player answers the sign-in sheet), success "
       "or failure.",
       {"sheet", "success", "failure"},
       0,
       0},
      {"leaderboard_id",
       Type::Text,
       "QVGLIMMERFOLD_GSLB",
       "Game-services leaderboard identifier (18 letters, digits or underscores).",
       {},
       0,
       0},
      {"achievement_ids",
       Type::Text,
       "QVGLIMMERFOLD_GSA1,QVGLIMMERFOLD_GSA2,QVGLIMMERFOLD_GSA3,QVGLIMMERFOLD_GSA4,QVGLIMMERFOLD_GSA5",
       "The five game-services achievement identifiers, comma-separated, in slot order.",
       {},
       0,
       0},
      {"frame_log",
       Type::Text,
       "",
       "File that gets one line per drawn frame in the window: its wall time in milliseconds, then its processor side "
       "before the swap and the swap; empty: none.",
       {},
       0,
       0},
      {"program_log",
       Type::Text,
       "",
       "File that gets one line each time a GL program first draws in the window: its name and defines (for naming "
       "the software renderer's shader functions in a profile); lines are added to the end; empty: none.",
       {},
       0,
       0},
      {"menu_form",
       Type::Choice,
       "pages",
       "Which menu the scene \"Menu\" carries: pages (the page menu) or flight (the older camera-flight menu).",
       {"pages", "flight"},
       0,
       0},
  };
  return table;
}

// One accepted value. text is kept as it was given; the other members are filled only as far as
// the type calls for, and otherwise stay zero or false.
struct Parsed {
  std::string text;
  long long i = 0;
  double f = 0;
  bool b = false;
};

// The layers hold accepted values only, so finding a key in one is enough to use it. unknownLogged
// remembers keys already reported by Lookup, so that a getter called every frame logs a wrong name
// once.
struct State {
  std::unordered_map<std::string, const BuildSettings::Definition*> defs;
  std::unordered_map<std::string, Parsed> defaults, file, commandLine;
  std::set<std::string> unknownLogged;
};

// Returns an empty string when the text is nothing but white space. The casts to unsigned char are
// needed because isspace is undefined for negative char values.
std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Prints range limits without trailing zeros, so 16384 and 0.01 appear in messages the way they
// are written in the table.
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// Checks a value against its definition; on failure `expected` says what was wanted.
std::optional<Parsed> Parse(const BuildSettings::Definition& d, const std::string& text, std::string& expected) {
  Parsed p;
  p.text = text;
  const char* first = text.data();
  const char* last = first + text.size();
  switch (d.type) {
    case Type::Text:
      // Takes anything, the empty text included, and fills no number: placement_game_id is a Text,
      // so GetInt on it gives 0 although its default is all digits.
      return p;
    case Type::Int: {
      auto [end, ec] = std::from_chars(first, last, p.i);
      // from_chars stops at the first character it can't use, so the end check refuses "12px". It
      // also takes no leading plus sign or space, and reports a number too big for long long
      // through ec. For window_width, 8 is refused because the range starts at 16.
      if (ec != std::errc() || end != last || text.empty() || p.i < d.min || p.i > d.max) {
        expected = "an integer from " + Number(d.min) + " to " + Number(d.max);
        return std::nullopt;
      }
      // Lets GetFloat read an Int setting too. The reverse does not hold: a Float fills only f, so
      // GetInt on it gives 0.
      p.f = double(p.i);
      return p;
    }
    case Type::Float: {
      auto [end, ec] = std::from_chars(first, last, p.f);
      // The range test is written as a negated "inside" so that it also refuses "nan", which
      // from_chars can read: every comparison with it is false.
      if (ec != std::errc() || end != last || text.empty() || !(p.f >= d.min && p.f <= d.max)) {
        expected = "a number from " + Number(d.min) + " to " + Number(d.max);
        return std::nullopt;
      }
      return p;
    }
    case Type::Bool: {
      // Only the comparison ignores case; text keeps the original spelling, so GetString returns
      // "Yes" for a value given as "Yes".
      std::string l = Lower(text);
      if (l == "true" || l == "1" || l == "yes" || l == "on") {
        p.b = true;
      } else if (l == "false" || l == "0" || l == "no" || l == "off") {
        p.b = false;
      } else {
        expected = "true or false";
        return std::nullopt;
      }
      // Makes GetInt read a Bool as 0 or 1; f stays 0.
      p.i = p.b;
      return p;
    }
    case Type::Choice:
      // Unlike Bool, the match is exact: for game_category "Action" is accepted and "action" is
      // refused.
      if (std::find(d.choices.begin(), d.choices.end(), text) == d.choices.end()) {
        expected = "one of";
        for (auto& c : d.choices) expected += " " + c;
        return std::nullopt;
      }
      return p;
  }
  // Reached only by a type value outside the five cases, which then counts as a failed check, with
  // expected left as it was.
  return std::nullopt;
}

// Holds the single shared state. The initialiser must not reach S() again, directly or through a
// helper, since entering a static's initialiser a second time while it runs is undefined.
State& S() {
  static State s = [] {
    State st;
    for (auto& d : Table()) {
      st.defs[d.key] = &d;
      std::string expected;
      auto p = Parse(d, d.defaultValue, expected);
      // A default that failed its own check would still be found under its key, with its text but
      // with zero for the numbers.
      st.defaults[d.key] = p ? *p : Parsed{d.defaultValue};
    }
    return st;
  }();
  return s;
}

const char* TypeName(Type t) {
  switch (t) {
    case Type::Text:
      return "a text";
    case Type::Int:
      return "an integer";
    case Type::Float:
      return "a number";
    case Type::Bool:
      return "true or false";
    case Type::Choice:
      return "a choice";
  }
  return "a value";
}

// Checks one value and puts it in the layer; on failure `error` says what was wrong (the
// layer then has no value for the key).
bool StoreChecked(std::unordered_map<std::string, Parsed>& layer, const std::string& key, const std::string& value,
                  std::string& error) {
  auto& s = S();
  // An unknown key changes no layer; the error lists every key with its type, to help whoever
  // mistyped it.
  auto it = s.defs.find(key);
  if (it == s.defs.end()) {
    std::string known;
    for (auto& d : Table()) known += (known.empty() ? "" : ", ") + d.key + " (" + TypeName(d.type) + ")";
    error = "unknown setting \"" + key + "\"; the settings are " + known;
    return false;
  }
  std::string expected;
  auto p = Parse(*it->second, value, expected);
  if (!p) {
    error = "setting \"" + key + "\" expects " + expected + ", got \"" + value + "\"";
    // Drops an earlier good value of the same layer as well. If a file says window_width = 800 and
    // later window_width = 8, the 800 is gone and, without an override, lookups give 1280.
    layer.erase(key);
    return false;
  }
  // A repeated key replaces the earlier value, so the last accepted one counts.
  layer[key] = *p;
  return true;
}

// The logging front of StoreChecked, used where nobody takes the error text. It looks the key up
// again to tell the two failures apart, and for an unknown key writes a short line instead of the
// full list. where names the origin, such as file and line.
bool Store(std::unordered_map<std::string, Parsed>& layer, const std::string& key, const std::string& value,
           const std::string& where) {
  std::string error;
  if (StoreChecked(layer, key, value, error)) return true;
  auto it = S().defs.find(key);
  if (it == S().defs.end())
    LogWarning(where + ": unknown setting \"" + key + "\"; ignored");
  else
    LogWarning(where + ": " + error + "; the default \"" + it->second->defaultValue + "\" applies");
  return false;
}

// The first layer that has the key wins: with window_width 800 in the file and 1920 on the command
// line, the result is 1920. An unknown key gives an empty text, 0 and false rather than an
// exception. The reference leads into a layer and must not be kept across a later store or Reset;
// the getters copy from it at once.
const Parsed& Lookup(const std::string& key) {
  static const Parsed none;
  auto& s = S();
  if (auto it = s.commandLine.find(key); it != s.commandLine.end()) return it->second;
  if (auto it = s.file.find(key); it != s.file.end()) return it->second;
  if (auto it = s.defaults.find(key); it != s.defaults.end()) return it->second;
  if (s.unknownLogged.insert(key).second) LogError("Settings: no setting named \"" + key + "\" (add it to the table)");
  return none;
}

}  // namespace

std::string BuildSettings::GetString(const std::string& key) { return Lookup(key).text; }
// The narrowing from long long loses nothing with the present table, whose largest Int limit is
// 1e9; a row with a higher limit than int can hold would break that.
int BuildSettings::GetInt(const std::string& key) { return int(Lookup(key).i); }
float BuildSettings::GetFloat(const std::string& key) { return float(Lookup(key).f); }
bool BuildSettings::GetBool(const std::string& key) { return Lookup(key).b; }

// Adds to the file layer without clearing it, so a second file overrides the first key by key.
// Returns false when the file can't be opened or when a line in it was refused.
bool BuildSettings::LoadFile(const std::string& path) {
  // Binary mode leaves Windows line ends in the text; Trim in LoadText removes the carriage
  // return.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LogWarning("Settings: no settings file at " + path + "; using the defaults");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool BuildSettings::LoadText(std::string_view text, const std::string& source) {
  bool good = true;
  int lineNo = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    // On a last line without a line break, nl is npos and substr takes all that is left; the next
    // statement then empties text, which ends the loop.
    std::string line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so the number in a warning matches the
    // file.
    ++lineNo;
    // A '#' counts only at the start of a line. "window_width = 800 # wide" has the value "800 #
    // wide", which fails the Int check.
    if (line.empty() || line[0] == '#') continue;
    std::string where = source + ":" + std::to_string(lineNo);
    // Splits at the first '=', so a value may contain more of them, as addresses with a query do.
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
      LogWarning(where + ": expected \"key = value\", got \"" + line + "\"; ignored");
      good = false;
      continue;
    }
    // Store runs for every line whatever good already is, so one bad line spoils the result but
    // not the lines after it.
    good &= Store(S().file, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), where);
  }
  return good;
}

// Stores one setting in the command-line layer, which wins over the file whether it is filled
// before or after the file is loaded.
bool BuildSettings::Override(const std::string& keyEqualsValue) {
  size_t eq = keyEqualsValue.find('=');
  if (eq == std::string::npos) {
    LogWarning("command line: --set expects key=value, got \"" + keyEqualsValue + "\"; ignored");
    return false;
  }
  return Store(S().commandLine, Trim(keyEqualsValue.substr(0, eq)), Trim(keyEqualsValue.substr(eq + 1)),
               "command line");
}

// Does the same as Override but logs nothing: the reason goes to error, which is left untouched on
// success.
bool BuildSettings::CheckedOverride(const std::string& keyEqualsValue, std::string& error) {
  size_t eq = keyEqualsValue.find('=');
  if (eq == std::string::npos) {
    error = "--set expects key=value, got \"" + keyEqualsValue + "\"";
    return false;
  }
  return StoreChecked(S().commandLine, Trim(keyEqualsValue.substr(0, eq)), Trim(keyEqualsValue.substr(eq + 1)), error);
}

// Accepts "--set key=value" and "--set=key=value" and passes over all other arguments without a
// word. Settings are applied in order, so of two valid ones for the same key the later counts.
bool BuildSettings::ApplyCommandLine(const std::vector<std::string>& args) {
  bool good = true;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--set") {
      if (i + 1 >= args.size()) {
        LogWarning("command line: --set at the end needs key=value; ignored");
        good = false;
        break;
      }
      // Steps over the value too, so it is not looked at again as an argument of its own.
      good &= Override(args[++i]);
    } else if (args[i].rfind("--set=", 0) == 0) {
      // Cuts off the six characters of "--set=".
      good &= Override(args[i].substr(6));
    }
  }
  return good;
}

// Leaves the defaults in place, and also the record of unknown names, so those are not logged a
// second time.
void BuildSettings::Reset() {
  S().file.clear();
  S().commandLine.clear();
}

const std::vector<BuildSettings::Definition>& BuildSettings::Definitions() { return Table(); }

std::string BuildSettings::DefaultsText() {
  std::string out =
      "# Glimmerfold build settings: every setting with its default.\n"
      "# \"key = value\" lines; lines starting with '#' are comments.\n"
      "# Any setting can be overridden on the command line with --set key=value.\n";
  // Writes text that LoadText can read back, for example "# Window width in pixels." followed by
  // "window_width = 1280". This relies on each comment in the table being a single line, since
  // only its first line gets a '#'. An empty default leaves nothing after the '=', which reads
  // back as an empty text.
  for (auto& d : Table()) out += "\n# " + d.comment + "\n" + d.key + " = " + d.defaultValue + "\n";
  return out;
}
