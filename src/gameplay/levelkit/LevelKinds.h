#pragma once
// The kinds of object a level file may place ("object BottleBlue 0 1 10 ..."). The gameplay
// code registers each kind once; the level loader looks kinds up by name and builds them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

class GameObject;

namespace glimmerfold {

// The key=value pairs written after an object's place in a level file.
class LevelParams {
 public:
  std::map<std::string, std::string, std::less<>> values;
  bool Has(std::string_view key) const { return values.count(key) != 0; }
  // Typed reads; a value that does not parse sets error (when given) and gives def.
  float Float(std::string_view key, float def, std::string* error = nullptr) const;
  int Int(std::string_view key, int def, std::string* error = nullptr) const;
  bool Bool(std::string_view key, bool def, std::string* error = nullptr) const;
  std::string Text(std::string_view key, const std::string& def = "") const;
  Vector3 Vec3(std::string_view key, Vector3 def, std::string* error = nullptr) const;  // "x,y,z"
};

class LevelKinds {
 public:
  // Fills a fresh root object placed at the file's position and rotation. Returns false
  // with a message when the parameters are unusable.
  using Builder = std::function<bool(GameObject& root, const LevelParams& params, std::string& error)>;

  static void Register(std::string name, Builder build);
  static const Builder* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace glimmerfold
