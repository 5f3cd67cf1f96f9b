#pragma once
// A behaviour's public fields by name, read by the automation driver's "find".
#include <concepts>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

class GameObject;
class Transform;

using FieldValue = std::variant<std::nullptr_t, bool, int, double, std::string, std::vector<double>>;

class FieldTable {
 public:
  struct Entry {
    std::string name;
    std::function<FieldValue()> read;
  };

  void Add(std::string name, const bool& v) {
    Push(std::move(name), [&v] { return FieldValue(v); });
  }
  void Add(std::string name, const int& v) {
    Push(std::move(name), [&v] { return FieldValue(v); });
  }
  void Add(std::string name, const float& v) {
    Push(std::move(name), [&v] { return FieldValue(double(v)); });
  }
  void Add(std::string name, const double& v) {
    Push(std::move(name), [&v] { return FieldValue(v); });
  }
  void Add(std::string name, const std::string& v) {
    Push(std::move(name), [&v] { return FieldValue(v); });
  }
  void Add(std::string name, const Vector3& v) {
    Push(std::move(name), [&v] { return FieldValue(std::vector<double>{v.x, v.y, v.z}); });
  }
  void Add(std::string name, const std::vector<int>& v) {
    Push(std::move(name), [&v] { return FieldValue(std::vector<double>(v.begin(), v.end())); });
  }
  // A setting that wraps its value (PhysicsSetting) reads as the value.
  template <class S>
  requires requires(const S& s) {
    typename S::Value;
    { s.get() } -> std::same_as<const typename S::Value&>;
  }
  void Add(std::string name, const S& v) { Add(std::move(name), v.get()); }
  // An object reference reads as the object's name, or null when it is gone.
  void Add(std::string name, const Ref<GameObject>& v);
  void Add(std::string name, const Ref<Transform>& v);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void Push(std::string name, std::function<FieldValue()> read) {
    entries_.push_back({std::move(name), std::move(read)});
  }
  std::vector<Entry> entries_;
};
