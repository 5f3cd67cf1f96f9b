/*
 * Checks a particle burst in three ways: how many particles it emits and when, how long they live,
 * and how gravity and the cone direct them. MakeBurst sets the fields after AddComponent, and the
 * burst emits in the next frame run, so a test can still change fields in between.
 */
#include <gtest/gtest.h>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/visual/ParticleBurst.h"

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* obj = GameObject::Create("shards");
  ParticleBurst* MakeBurst(int count, float lifetime) {
    obj->transform().SetPosition({0, 5, 10});
    auto* b = obj->AddComponent<ParticleBurst>();
    b->count = count;
    b->lifetime = lifetime;
    b->seed = 42;
    return b;
  }
};

TEST_F(ParticleTest, EmitsItsCountOnceFromTheObjectAndAgainWhenReEnabled) {
  ParticleBurst* b = MakeBurst(25, 5.f);
  engine.RunFrames(1);
  ASSERT_EQ(b->aliveCount(), 25);
  for (auto& p : b->particles()) EXPECT_LE(Vec3::Distance(p.position, {0, 5, 10}), b->maxSpeed / 60.f + 0.01f);
  engine.RunFrames(10);
  EXPECT_EQ(b->aliveCount(), 25);
  obj->SetActive(false);
  obj->SetActive(true);
  engine.RunFrames(1);
  // Switching the object off and on emits a second 25, and the first 25 are still within their 5
  // s.
  EXPECT_EQ(b->aliveCount(), 50);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetimeInGameTime) {
  ParticleBurst* b = MakeBurst(10, 0.49f);
  engine.RunFrames(1);
  Time::timeScale = 0;
  engine.RunFrames(100);
  EXPECT_EQ(b->aliveCount(), 10);
  Time::timeScale = 1;
  // With the one frame before the freeze that makes 29; 0.49 s is 29.4 frames, so the particles
  // still live and the 30th, at 0.5 s, ends them.
  engine.RunFrames(28);  // 29 frames of age: 0.483 s
  EXPECT_EQ(b->aliveCount(), 10);
  EXPECT_FALSE(b->finished());
  engine.RunFrames(1);
  EXPECT_EQ(b->aliveCount(), 0);
  EXPECT_TRUE(b->finished());
}

TEST_F(ParticleTest, GravityPullsStraightDownByItsFactorAndTheConeAimsAlongTheAxis) {
  for (float factor : {0.f, 1.f, 2.f}) {
    ParticleBurst* b = MakeBurst(20, 10.f);
    b->gravityFactor = factor;
    b->shape = ParticleBurst::Shape::Cone;
    b->coneAngle = 20;
    b->coneAxis = {0, 0, 1};
    obj->transform().SetEulerAngles({-90, 0, 0});  // pitched to look straight up: the cone points up
    engine.RunFrames(1);
    // A copy, since the burst's own list moves on in the next 30 frames.
    auto start = b->particles();
    for (auto& p : start) EXPECT_GT(p.velocity.y, 0.9f * std::cos(20 * Mathf::Deg2Rad) * glm::length(p.velocity));
    engine.RunFrames(30);
    for (size_t i = 0; i < start.size(); ++i) {
      Vector3 dv = b->particles()[i].velocity - start[i].velocity;
      EXPECT_NEAR(dv.x, 0, 1e-4);
      EXPECT_NEAR(dv.z, 0, 1e-4);
      // Thirty frames are 0.5 s, so factor 2 gives -9.81 and factor 0 no change.
      EXPECT_NEAR(dv.y, -9.81 * factor * 0.5, 1e-3) << "factor " << factor;
    }
    Destroy(obj);
    obj = GameObject::Create("shards");
  }
}

}  // namespace
