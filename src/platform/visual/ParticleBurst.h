#pragma once
// A one-time burst of particles (bottle shards, splashes, sparks). At the first update
// after it becomes enabled it emits `count` particles from its object's world position;
// they then fly under gravity by scaled game time (frozen at time scale 0) and vanish at
// the end of their lifetime. Simulated headless in the Update pass; the renderer draws
// particles() as camera-facing squares of `size` (world units) in their colour, fading
// out by age / lifetime if it likes.
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/object/Behaviour.h"

class ParticleBurst : public Behaviour {
 public:
  enum class Shape { Sphere, Cone };
  struct Particle {
    Vector3 position{0, 0, 0};  // world
    Vector3 velocity{0, 0, 0};  // world units per second
    Color color;
    float size = 0.1f;   // world units across
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
  };

  int count = 20;
  float minSpeed = 1.f, maxSpeed = 4.f;  // world units per second
  float gravityFactor = 1.f;             // × 9.81 units/s² down the world Y axis; 0 floats
  Color color = Color::White();
  bool useSecondColor = false;  // each particle takes a random mix of color and secondColor
  Color secondColor = Color::White();
  float size = 0.1f;
  float sizeJitter = 0;         // sizes spread by ± this fraction
  float lifetime = 1.f;         // seconds
  float lifetimeJitter = 0;     // lifetimes spread by ± this fraction
  Shape shape = Shape::Sphere;  // all directions, or a cone
  float coneAngle = 30.f;       // half angle, degrees, around coneAxis
  Vector3 coneAxis{0, 1, 0};    // in the object's own axes (up by default)
  float radius = 0;             // particles start anywhere within this distance of the object
  uint32_t seed = 0;            // 0: a different burst every time
  bool emitOnEnable = true;

  // Emits `count` more particles now.
  void Emit();
  void Emit(int n);
  const std::vector<Particle>& particles() const { return particles_; }
  int aliveCount() const { return int(particles_.size()); }
  // Emitted at least once and every particle has died.
  bool finished() const { return emitted_ && particles_.empty(); }
  // Advances every particle by dt seconds (Update does this with the frame's time).
  void Simulate(float dt);

  void OnEnable() override;
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  std::vector<Particle> particles_;
  bool pendingEmit_ = false;
  bool emitted_ = false;
  int aliveField_ = 0;
  uint32_t state_ = 0;  // random generator state
};
