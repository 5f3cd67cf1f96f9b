#pragma once
// A public setting of a rigid body or collider (mass, drag, size, trigger flag...). It reads
// and writes like the plain value; a write that changes it tells the physics, which looks at
// the body again at the next step. Bodies whose settings and transforms nobody touched are
// not looked at at all.
namespace gf::physics {
struct BodyRec;
struct PartRec;
// The record's body or collider is looked at in the next step (PhysicsWorld.cpp).
void SettingChanged(BodyRec* rec);
void SettingChanged(PartRec* rec);
}  // namespace gf::physics

template <class T, class Rec>
class PhysicsSetting {
 public:
  using Value = T;
  // `rec` is the component's own record pointer, which the physics fills in and clears.
  PhysicsSetting(Rec* const& rec, T value) : value_(value), rec_(&rec) {}
  PhysicsSetting(const PhysicsSetting&) = delete;
  PhysicsSetting& operator=(const PhysicsSetting& other) { return *this = other.value_; }
  PhysicsSetting& operator=(const T& v) {
    if (v == value_) return *this;
    value_ = v;
    if (*rec_) gf::physics::SettingChanged(*rec_);
    return *this;
  }
  operator T() const { return value_; }
  const T& get() const { return value_; }
  friend bool operator==(const PhysicsSetting& a, const T& b) { return a.value_ == b; }

 private:
  T value_;
  Rec* const* rec_;
};
