#pragma once
// Templates stored by name, as the game loads them at run time ("RuntimeCanvas").
#include <map>
#include <string>
#include <string_view>

#include "platform/object/Template.h"

class Resources {
 public:
  // Registers (or replaces) a template under its name.
  static void Register(const Template& t) { Store()[t.name] = t; }
  // The template of that name, or an empty one (false when tested) when none is stored.
  static Template Load(std::string_view name) {
    auto it = Store().find(name);
    return it == Store().end() ? Template{} : it->second;
  }
  static bool Has(std::string_view name) { return Store().count(name) != 0; }

 private:
  static std::map<std::string, Template, std::less<>>& Store() {
    static std::map<std::string, Template, std::less<>> s;
    return s;
  }
};
