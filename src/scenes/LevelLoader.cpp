/*
 * Turns the text of a level file into a LevelData, or into one message saying where the text went
 * wrong. LoadFile reads the bytes and hands them to Parse, which splits each line into tokens and
 * lets a Reader convert them; the Reader also holds the line number and the message. The first bad
 * line ends the parse, so a caller gets a complete level or nothing. Rules that span several
 * lines, such as required keys and the smallest shot allowance, are checked after the last line.
 * The folder lookup is separate, and its override lasts from one call to the next.
 */
#include "scenes/LevelLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/BuildSettings.h"
#include "platform/base/DataDir.h"
#include "platform/base/Log.h"

namespace glimmerfold {

namespace {

// Shared by the whole program: SetLevelsDir writes it and LevelsDir reads it on each call. Empty
// means no override.
std::string levelsDirOverride;

// Splits at spaces, tabs and carriage returns, so files with Windows line ends parse the same. The
// tokens are copies and do not depend on the line staying alive.
std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of a line leave start equal to i. Skipping that case keeps empty tokens
    // out, so an empty result means a blank line.
    if (i > start) out.emplace_back(line.substr(start, i - start));
  }
  return out;
}

// Converts the whole token or fails: "3.5" read as an int stops at the dot and is refused, and so
// is a value too large for T.
template <class T>
bool Number(const std::string& text, T& out) {
  std::string_view s = text;
  // from_chars does not take a leading plus sign, so it is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars accepts "inf" and "nan" as floating-point numbers; neither is usable as a
  // coordinate or an angle.
  if constexpr (std::is_floating_point_v<T>) {
    if (ec == std::errc() && !std::isfinite(out)) return false;
  }
  return ec == std::errc() && end == s.data() + s.size();
}

// Builds the messages of one file.
struct Reader {
  // A reference, so the name passed in must outlive the Reader.
  const std::string& file;
  int line = 0;
  std::string error;

  // Returns false so that a check can report and fail in one return statement, and so that &&
  // chains stop at the first error.
  bool Fail(const std::string& what) {
    error = file + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  bool Expected(const std::string& what, const std::string& found) {
    return Fail("expected " + what + ", found '" + found + "'");
  }
  bool Int(const std::vector<std::string>& t, size_t i, const std::string& name, int min, int& out) {
    if (i >= t.size()) return Fail("expected a whole number for " + name + ", found the end of the line");
    if (!Number(t[i], out)) return Expected("a whole number for " + name, t[i]);
    if (out < min) return Expected("a number of at least " + std::to_string(min) + " for " + name, t[i]);
    return true;
  }
  bool Float(const std::vector<std::string>& t, size_t i, const std::string& name, float& out) {
    if (i >= t.size()) return Fail("expected a number for " + name + ", found the end of the line");
    if (!Number(t[i], out)) return Expected("a number for " + name, t[i]);
    return true;
  }
  // key=value pairs from token i on; yaw, pitch and roll go to the angles.
  bool Pairs(const std::vector<std::string>& t, size_t i, Vector3* euler, LevelParams* params) {
    for (; i < t.size(); ++i) {
      // The first '=' splits the pair, so a value may itself contain '='. A token starting with
      // '=' has no key and is refused.
      size_t eq = t[i].find('=');
      if (eq == std::string::npos || eq == 0) return Expected("key=value", t[i]);
      std::string key = t[i].substr(0, eq), value = t[i].substr(eq + 1);
      if (key == "yaw" || key == "pitch" || key == "roll") {
        float deg = 0;
        if (!Number(value, deg)) return Expected("a number of degrees for " + key, value);
        if (!euler) return Fail("unexpected " + key + "= here");
        (key == "pitch" ? euler->x : key == "yaw" ? euler->y : euler->z) = deg;
      } else {
        if (!params) return Expected("yaw=degrees", t[i]);
        if (params->Has(key)) return Fail("'" + key + "' is given twice");
        params->values[key] = value;
      }
    }
    return true;
  }
};

}  // namespace

std::optional<LevelLoader::LevelData> LevelLoader::Parse(std::string_view text, const std::string& fileName,
                                                         std::string& error) {
  LevelData data;
  Reader r{fileName, 0, {}};
  std::vector<std::string> seen;
  int bulletsLine = 0;
  // Records a key at its first sight and fails at the second. The required-key check after the
  // loop reads the same list.
  auto once = [&](const std::string& key) {
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return r.Fail("'" + key + "' is given twice");
    seen.push_back(key);
    return true;
  };
  // Each way out of Parse goes through here; `error` is written only on failure.
  auto done = [&](bool ok) -> std::optional<LevelData> {
    if (ok) return data;
    error = r.error;
    return std::nullopt;
  };

  // Editors on some systems start a UTF-8 file with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  size_t pos = 0;
  // With no newline left, pos becomes size + 1 and ends the loop. Text ending in a newline gives
  // one more, empty line, which is skipped; empty text gets as far as the required-key check.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++r.line;
    // Cut before any key is looked at, so a hazard text cannot contain '#' either.
    if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
    auto t = Tokens(raw);
    if (t.empty()) continue;
    const std::string& key = t[0];
    bool ok = true;
    if (key == "levelno" || key == "Tgcount" || key == "btscount" || key == "time") {
      int* field = key == "levelno"    ? &data.levelno
                   : key == "Tgcount"  ? &data.Tgcount
                   : key == "btscount" ? &data.btscount
                                       : &data.time;
      // levelno and time must be at least 1, while the two counts may be 0. The repeat check comes
      // first, so a second line never overwrites the value.
      ok = once(key) && r.Int(t, 1, key, key == "levelno" || key == "time" ? 1 : 0, *field);
      if (ok && t.size() > 2) ok = r.Expected("the end of the line after " + key, t[2]);
    } else if (key == "bullets") {
      ok = once(key);
      // Kept for the notes, which are written after the loop when r.line has moved on.
      bulletsLine = r.line;
      if (ok && t.size() < 2) ok = r.Fail("expected at least one number for bullets, found the end of the line");
      for (size_t i = 1; ok && i < t.size(); ++i) {
        int v = 0;
        ok = r.Int(t, i, "bullets", 0, v);
        data.bullets.push_back(v);
      }
    } else if (key == "look") {
      ok = once(key);
      if (ok && t.size() < 2) ok = r.Fail("expected day, evening or night for look, found the end of the line");
      if (ok && t[1] != "day" && t[1] != "evening" && t[1] != "night")
        ok = r.Expected("day, evening or night for look", t[1]);
      if (ok && t.size() > 2) ok = r.Expected("the end of the line after look", t[2]);
      if (ok) data.look = t[1];
    } else if (key == "hazard") {
      // The warning is taken from the raw line because tokens would lose its inner spacing. Only
      // blanks can precede the key, so the first "hazard" found is the key itself.
      ok = once(key);
      // The rest of the line, as written.
      std::string_view rest = raw.substr(raw.find("hazard") + 6);
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
      if (ok && rest.empty()) ok = r.Fail("expected a short warning after hazard, found the end of the line");
      if (ok && rest.size() > 60)
        ok = r.Fail("expected a warning of at most 60 characters after hazard, found " + std::to_string(rest.size()));
      if (ok) data.hazard = std::string(rest);
    } else if (key == "camera") {
      ok = once(key) && r.Float(t, 1, "x", data.cameraPosition.x) && r.Float(t, 2, "y", data.cameraPosition.y) &&
           r.Float(t, 3, "z", data.cameraPosition.z);
      Vector3 euler{0, 0, 0};
      // No params are passed, so a key other than the three angles is an error here.
      ok = ok && r.Pairs(t, 4, &euler, nullptr);
      data.cameraYaw = euler.y;
    } else if (key == "object") {
      ObjectSpec o;
      o.line = r.line;
      if (t.size() < 2) {
        ok = r.Fail("expected an object kind after 'object', found the end of the line");
      } else {
        o.kind = t[1];
        // All three coordinates are required. "object BottleBlue 0 1 10 yaw=90 color=blue" gives
        // position (0, 1, 10), euler.y 90 and the parameter color=blue. The kind is not checked
        // here; BuildObjects looks it up and uses o.line in its own message.
        ok = r.Float(t, 2, "x", o.position.x) && r.Float(t, 3, "y", o.position.y) && r.Float(t, 4, "z", o.position.z) &&
             r.Pairs(t, 5, &o.euler, &o.params);
      }
      if (ok) data.objects.push_back(std::move(o));
    } else {
      ok = r.Expected("levelno, Tgcount, btscount, time, bullets, camera, look, hazard or object", key);
    }
    if (!ok) return done(false);
  }

  // Checked at the end because the lines may come in any order. The message carries no line
  // number, as there is no line to point at.
  for (const char* required : {"levelno", "Tgcount", "btscount", "time", "bullets"})
    if (std::find(seen.begin(), seen.end(), required) == seen.end()) {
      r.error = fileName + ": expected a line '" + required + " <number>', found none";
      return done(false);
    }
  // The last HUD bullet only fires while the allowance is still 1 or more after it is
  // counted, so the allowance must be one more than the HUD shows.
  for (int& allowance : data.bullets)
    if (allowance < data.btscount + 1) {
      // With btscount 8, allowances 8 10 12 become 9 10 12, and one note is added for the 8. This
      // has to wait until the loop is over, since bullets may stand above btscount.
      const int sound = data.btscount + 1;
      data.notes.push_back(fileName + ":" + std::to_string(bulletsLine) +
                           ": expected a shot allowance of at least btscount + 1 = " + std::to_string(sound) +
                           " for bullets, found '" + std::to_string(allowance) + "'; the level uses " +
                           std::to_string(sound));
      allowance = sound;
    }
  return done(true);
}

std::optional<LevelLoader::LevelData> LevelLoader::LoadFile(const std::string& path, std::string& error) {
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = name + ": expected a level file at " + path + ", found none";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The limit is 1,048,576 bytes, tested once the file has been read.
  if (text.str().size() > (1u << 20)) {
    error = name + ": expected a level file of at most 1 MB, found " + std::to_string(text.str().size()) + " bytes";
    return std::nullopt;
  }
  auto level = Parse(text.str(), name, error);
  // "Level7.txt" is level 7 whatever its first line says; a different levelno is a slip.
  int fileNumber = 0;
  // sscanf returns 1 once the number is read; a name not starting with "Level" and a number skips
  // the check. A mismatch is only logged, and the level keeps its own levelno.
  if (level && std::sscanf(name.c_str(), "Level%d.txt", &fileNumber) == 1 && fileNumber != level->levelno)
    LogWarning(name + ": levelno is " + std::to_string(level->levelno) + " but the file is level " +
               std::to_string(fileNumber));
  return level;
}

std::string LevelLoader::LevelsDir() {
  // The override wins over the setting, and the setting over the data folder.
  if (!levelsDirOverride.empty()) return levelsDirOverride;
  std::string dir = BuildSettings::GetString("levels_dir");
  if (!dir.empty()) return dir;
  return DataDir::GameData() + "/levels";
}

void LevelLoader::SetLevelsDir(const std::string& dir) { levelsDirOverride = dir; }

std::string LevelLoader::PathOf(int levelNumber) {
  return LevelsDir() + "/Level" + std::to_string(levelNumber) + ".txt";
}

}  // namespace glimmerfold
