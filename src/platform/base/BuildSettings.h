#pragma once
// Build settings: remote document addresses, network mode, window size, simulated advert
// behaviour and the like. Every setting has a documented default in one table
// (BuildSettings.cpp; data/settings.ini lists them all). A settings file overrides the
// defaults and "--set key=value" on the command line overrides the file, whichever is
// applied first. A bad value in the file is logged once and ignored, so the default applies;
// the game refuses a bad command-line value at start (CheckedOverride).
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

class BuildSettings {
 public:
  enum class Type { Text, Int, Float, Bool, Choice };
  struct Definition {
    std::string key;
    Type type = Type::Text;
    std::string defaultValue;
    std::string comment;               // one line, written above the setting in settings.ini
    std::vector<std::string> choices;  // the allowed values of a Choice
    double min = 0, max = 0;           // allowed range of an Int or Float (inclusive)
  };

  static std::string GetString(const std::string& key);
  static int GetInt(const std::string& key);
  static float GetFloat(const std::string& key);
  static bool GetBool(const std::string& key);

  // Reads a settings file: "key = value" lines, lines starting with '#' are comments.
  // A missing file is logged and leaves the defaults. Returns false when anything was wrong.
  static bool LoadFile(const std::string& path);
  // Same for text already read; `source` names it in log lines.
  static bool LoadText(std::string_view text, const std::string& source);
  // One "key=value" from the command line; a bad one is logged and ignored.
  static bool Override(const std::string& keyEqualsValue);
  // The same, but a bad one is not logged: false, and `error` names the key and what it
  // expects ("setting \"target_fps\" expects an integer from 1 to 1000, got \"fast\"").
  static bool CheckedOverride(const std::string& keyEqualsValue, std::string& error);
  // Applies every "--set key=value" (or "--set=key=value") among the arguments; the other
  // arguments are left to the caller. Returns false when one of them was bad.
  static bool ApplyCommandLine(const std::vector<std::string>& args);
  // Forgets the file and command-line values.
  static void Reset();

  static const std::vector<Definition>& Definitions();
  // The text of a settings file that lists every setting with its default and comment.
  static std::string DefaultsText();
};
