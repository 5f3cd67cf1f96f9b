/*
 * Turns the argument list into an AppOptions value in one left-to-right pass, or gives back
 * nothing with a one-line reason. Options that take a value pull the following argument out of the
 * list themselves, and numbers must match in full before they are stored. Rules that involve two
 * options wait until the pass is over, so the order on the command line does not matter. Last come
 * the implied modes, which are set here so callers need not work them out.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace glimmerfold {

namespace {
// The number must fill the whole string: "12" passes, while "", "+12", "12x" and a value too big
// for int fail. After trailing text, out may already hold the leading digits, so use it only when
// this returns true.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* AppOptions::Usage() {
  return "usage: glimmerfold [options]\n"
         "  --headless              no window: fixed 1/60 s frames\n"
         "  --render                with --headless: draw offscreen (screenshots)\n"
         "  --script FILE|-         automation driver: JSON commands, one per line\n"
         "  --level N               start level N straight after boot\n"
         "  --bot --level N         the demo bot plays level N and reports (in the window unless --headless)\n"
         "  --pace S                with --bot: wait S seconds of game time before each shot, drag like a person\n"
         "  --seed N                with --bot: the spawners draw the same numbers every run\n"
         "  --difficulty-table      headless: play every level at a ladder of paces, print the slowest passing one\n"
         "  --levels A-B            with --difficulty-table: only levels A to B\n"
         "  --demo                  the headless demo (what the run command shows without a display)\n"
         "  --frames N              stop after N frames (in the window: N drawn frames)\n"
         "  --data-dir DIR          where the saved progress, log and screenshots go\n"
         "  --settings FILE         settings file (default: data/settings.ini)\n"
         "  --set KEY=VALUE         override one setting\n"
         "  --window WxH            window size\n"
         "  --fullscreen            start full screen\n"
         "  --screenshot-tour DIR   one PNG of each scene and page, then quit\n"
         "\n"
         "controls (in the window):\n"
         "  drag (mouse or finger)  aim\n"
         "  the fire button         fire: tap it, or click it, at the bottom right of a level\n"
         "  Esc or Backspace        pause a level (the phone's back key)\n"
         "  F11                     full screen on and off\n"
         "  close the window        quit; progress is saved as you play\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i forward, so the loop does not read the value again as an option. The next argument
    // is taken as it is, even if it starts with dashes: "--script --bot" makes "--bot" the script
    // name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--render") {
      o.render = true;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--pace") {
      if (!value(v)) return std::nullopt;
      double pace = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), pace);
      // from_chars also reads "nan" and "inf". Writing the test as !(pace > 0) turns away nan,
      // which fails every comparison, and the upper bound turns away inf.
      if (ec != std::errc() || p != v.data() + v.size() || !(pace > 0) || pace > 30) {
        error = "--pace expects seconds above 0 and at most 30, got '" + v + "'";
        return std::nullopt;
      }
      o.pace = pace;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      if (!ParseInt(v, n) || n < 0) {
        error = "--seed expects a whole number from 0, got '" + v + "'";
        return std::nullopt;
      }
      o.seed = unsigned(n);
    } else if (a == "--difficulty-table") {
      o.difficultyTable = true;
    } else if (a == "--levels") {
      if (!value(v)) return std::nullopt;
      auto dash = v.find('-');
      int first = 0, last = 0;
      // For "3-7" the dash is at 1, giving 3 and 7. A leading dash, as in "-3-7", leaves an empty
      // first part, which ParseInt refuses.
      if (dash == std::string::npos || !ParseInt(v.substr(0, dash), first) || !ParseInt(v.substr(dash + 1), last) ||
          first < 1 || last < first) {
        error = "--levels expects FIRST-LAST with 1 <= FIRST <= LAST, got '" + v + "'";
        return std::nullopt;
      }
      o.firstLevel = first;
      o.lastLevel = last;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--level" || a == "--frames") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      // The two options share this branch but not their lowest value: levels start at 1, while 0
      // frames is accepted.
      if (!ParseInt(v, n) || n < (a == "--level" ? 1 : 0)) {
        error = a + " expects a whole number" + (a == "--level" ? " from 1" : "") + ", got '" + v + "'";
        return std::nullopt;
      }
      (a == "--level" ? o.level : o.frames) = n;
      // Level 1 is also the default, so the number alone cannot tell whether the option was given.
      if (a == "--level") o.levelGiven = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--settings") {
      if (!value(o.settingsFile)) return std::nullopt;
    } else if (a == "--set") {
      if (!value(v)) return std::nullopt;
      // Only the presence of "=" is checked here; the key and value stay unsplit, in command-line
      // order.
      if (v.find('=') == std::string::npos) {
        error = "--set expects KEY=VALUE, got '" + v + "'";
        return std::nullopt;
      }
      o.settingOverrides.push_back(v);
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      int w = 0, h = 0;
      // "1280x720" splits at 4 into 1280 and 720. The first "x" is the separator, so a second one
      // ends up in the height and fails ParseInt.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
          h < 120 || w > 8192 || h > 8192) {
        error = "--window expects WIDTHxHEIGHT (160x120 to 8192x8192), got '" + v + "'";
        return std::nullopt;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--fullscreen") {
      o.fullScreen = true;
    } else if (a == "--screenshot-tour") {
      if (!value(v)) return std::nullopt;
      o.screenshotTour = v;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // seed is tested for being present, not for its value, so "--seed 0" without the bot is refused
  // too.
  if ((o.pace > 0 || o.seed) && !o.bot) {
    error = std::string(o.pace > 0 ? "--pace" : "--seed") + " goes with --bot";
    return std::nullopt;
  }
  // The defaults 1 and 0 mean that no range was given. An accepted range has a last level of at
  // least 1, so it differs from them even when it is "1-1".
  if ((o.firstLevel != 1 || o.lastLevel != 0) && !o.difficultyTable) {
    error = "--levels goes with --difficulty-table";
    return std::nullopt;
  }
  // These modes run without a window even if --headless was not typed. The tour also needs
  // drawing, hence the next line; --render alone does not switch headless on.
  if (o.script || o.demo || o.screenshotTour || o.difficultyTable) o.headless = true;
  if (o.screenshotTour) o.render = true;
  return o;
}

}  // namespace glimmerfold
