/*
 * Emits particles with random direction, speed, colour and size, then moves them until their
 * lifetime ends. Enabling only marks a burst as due; the next Update emits it and advances it in
 * the same call. Each burst keeps its own generator state, so a fixed seed repeats the same
 * sequence.
 */
#include "platform/visual/ParticleBurst.h"

#include <atomic>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "platform/base/FieldTable.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace {
constexpr float kGravity = 9.81f;  // units per second², down the world Y axis

std::atomic<uint32_t> gBurstCounter{0x9E3779B9u};

// A xorshift step, which would stay at zero forever from a zero state. The top 24 bits are divided
// by 2^24, giving 0 up to but not including 1.
float Next01(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return float(s >> 8) / 16777216.f;
}
float Range(uint32_t& s, float lo, float hi) { return lo + (hi - lo) * Next01(s); }

// A random unit vector, uniform over the sphere.
Vector3 OnSphere(uint32_t& s) {
  float z = Range(s, -1.f, 1.f);
  float a = Range(s, 0.f, 6.2831853f);
  // Rounding could push the difference just below zero, where the root is not a number.
  float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// A random unit vector within halfAngle degrees of axis (uniform over the cap).
Vector3 InCone(uint32_t& s, Vector3 axis, float halfAngle) {
  float cosMax = std::cos(std::clamp(halfAngle, 0.f, 180.f) * Mathf::Deg2Rad);
  // Equal steps in z cover equal areas of a sphere, so a uniform z spreads evenly: a 30 degree
  // half angle draws z from 0.866 to 1.
  float z = Range(s, cosMax, 1.f);
  float a = Range(s, 0.f, 6.2831853f);
  float r = std::sqrt(std::max(0.f, 1.f - z * z));
  Vector3 local(r * std::cos(a), r * std::sin(a), z);
  Quaternion to = glm::rotation(Vector3(0, 0, 1), axis);
  return to * local;
}
}  // namespace

void ParticleBurst::OnEnable() {
  if (emitOnEnable) pendingEmit_ = true;
}

void ParticleBurst::Emit() { Emit(count); }

void ParticleBurst::Emit(int n) {
  // A nonzero seed is loaded at the first emission only, and later ones continue its sequence.
  // With seed 0 each emission takes a fresh value from the shared counter.
  if (!emitted_ || seed == 0) state_ = seed ? seed : (gBurstCounter += 0x6D2B79F5u);
  if (state_ == 0) state_ = 1;
  emitted_ = true;
  const Transform& t = transform();
  const Vector3 origin = t.position();
  // A zero axis cannot be normalised, so it falls back to up.
  Vector3 axis = t.rotation() * (glm::length(coneAxis) > 0 ? glm::normalize(coneAxis) : Vec3::up);
  particles_.reserve(particles_.size() + size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    Particle p;
    Vector3 dir = shape == Shape::Cone ? InCone(state_, axis, coneAngle) : OnSphere(state_);
    // The cube root fills the ball evenly instead of crowding its centre: a draw of 0.125 lands at
    // half the radius.
    p.position = origin + (radius > 0 ? OnSphere(state_) * radius * std::cbrt(Next01(state_)) : Vec3::zero);
    p.velocity = dir * Range(state_, std::min(minSpeed, maxSpeed), std::max(minSpeed, maxSpeed));
    if (useSecondColor) {
      float m = Next01(state_);
      p.color = {color.r + (secondColor.r - color.r) * m, color.g + (secondColor.g - color.g) * m,
                 color.b + (secondColor.b - color.b) * m, color.a + (secondColor.a - color.a) * m};
    } else {
      p.color = color;
    }
    // Jitter above 1 could make the size negative, hence the floor at 0.
    p.size = std::max(0.f, size * (1.f + Range(state_, -sizeJitter, sizeJitter)));
    p.lifetime = std::max(0.f, lifetime * (1.f + Range(state_, -lifetimeJitter, lifetimeJitter)));
    particles_.push_back(p);
  }
}

void ParticleBurst::Simulate(float dt) {
  if (dt <= 0) return;
  const Vector3 g(0, -kGravity * gravityFactor, 0);
  for (auto& p : particles_) {
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  // A particle with lifetime 0 goes at the first step of positive length.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Update() {
  if (pendingEmit_) {
    pendingEmit_ = false;
    Emit();
  }
  Simulate(Time::deltaTime());
}

void ParticleBurst::Fields(FieldTable& t) {
  // Refreshes the copy that the table lists, since the count itself is computed.
  aliveField_ = aliveCount();
  GF_FIELDS(t, count);
  t.Add("alive", aliveField_);
  GF_FIELDS(t, lifetime);
}
