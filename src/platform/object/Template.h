#pragma once
// A template (prefab): a named builder that fills a fresh root object with its components
// and children. Instantiate() builds a copy and places it; the copy's behaviours wake
// (Awake, OnEnable) after the whole copy is built, so builders may set fields freely.
#include <functional>
#include <string>

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return bool(build); }
};
