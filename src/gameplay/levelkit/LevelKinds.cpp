/*
 * Keeps the table of object kinds by name and reads the typed parameters of a placed object.
 * Registration has to come before lookup, since Find only sees what is already in the table. All
 * typed reads share one rule: a missing key quietly gives the default, while text that does not
 * parse gives the default and also reports an error.
 */
#include "gameplay/levelkit/LevelKinds.h"

#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>
#include <vector>

namespace glimmerfold {

namespace {

// Created on first use, so kinds can be registered during static initialisation too. The
// transparent std::less<> lets Find search with a string_view without building a string.
std::map<std::string, LevelKinds::Builder, std::less<>>& Registry() {
  static std::map<std::string, LevelKinds::Builder, std::less<>> kinds;
  return kinds;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  // std::from_chars does not accept a leading plus, so it is dropped here to let "+5" through.
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if constexpr (std::is_floating_point_v<T>) {
    if (ec == std::errc() && !std::isfinite(out)) return false;  // "nan", "inf"
  }
  // The whole text must be used up: as an int, "1.5" stops at the dot and is refused. Values out
  // of range fail through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

// The message replaces whatever the string held, so several reads into one string keep just the
// last failure.
void Fail(std::string* error, std::string_view key, const char* expected, const std::string& found) {
  if (error) *error = "expected " + std::string(expected) + " for " + std::string(key) + ", found '" + found + "'";
}

}  // namespace

float LevelParams::Float(std::string_view key, float def, std::string* error) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  float v = 0;
  if (ParseNumber(it->second, v)) return v;
  Fail(error, key, "a number", it->second);
  return def;
}

int LevelParams::Int(std::string_view key, int def, std::string* error) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  int v = 0;
  if (ParseNumber(it->second, v)) return v;
  Fail(error, key, "a whole number", it->second);
  return def;
}

bool LevelParams::Bool(std::string_view key, bool def, std::string* error) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  const std::string& v = it->second;
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v == "false" || v == "0" || v == "no" || v == "off") return false;
  Fail(error, key, "true or false", v);
  return def;
}

std::string LevelParams::Text(std::string_view key, const std::string& def) const {
  auto it = values.find(key);
  return it == values.end() ? def : it->second;
}

Vector3 LevelParams::Vec3(std::string_view key, Vector3 def, std::string* error) const {
  auto it = values.find(key);
  if (it == values.end()) return def;
  const std::string& v = it->second;
  Vector3 out{0, 0, 0};
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t comma = v.find(',', start);
    bool last = i == 2;
    // The first two numbers must be followed by a comma and the third must not. "1,2" fails at the
    // second number and "1,2,3,4" at the third.
    if (last != (comma == std::string::npos)) {
      Fail(error, key, "three numbers x,y,z", v);
      return def;
    }
    std::string_view part(v.data() + start, (last ? v.size() : comma) - start);
    if (!ParseNumber(part, out[i])) {
      Fail(error, key, "three numbers x,y,z", v);
      return def;
    }
    start = comma + 1;
  }
  return out;
}

// Registering a name again replaces its earlier builder.
void LevelKinds::Register(std::string name, Builder build) { Registry()[std::move(name)] = std::move(build); }

// The pointer leads into the map and stays valid when further kinds are registered.
const LevelKinds::Builder* LevelKinds::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> LevelKinds::Names() {
  std::vector<std::string> names;
  for (auto& [name, build] : Registry()) names.push_back(name);
  return names;
}

}  // namespace glimmerfold
