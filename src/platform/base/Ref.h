#pragma once
// A handle to an engine object (a GameObject or a component) that knows when the object is
// gone. Anything that waits or is kept across frames holds a Ref, never a raw pointer:
// after the object is destroyed the Ref reads as null.
#include <memory>

namespace gf {
// Every GameObject and component owns one token; handles watch it.
struct LifeToken {};
}  // namespace gf

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From a live object (nullptr gives an empty Ref).
  Ref(T* p) : ptr_(p) {
    if (p) life_ = p->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()) {
    if (ptr_) life_ = other.token();
  }

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  const std::weak_ptr<gf::LifeToken>& token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<gf::LifeToken> life_;
};
