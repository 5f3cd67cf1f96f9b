#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

namespace {

using Channel = AnimationClip::Channel;

// A gun-like controller: Idle loops; Shoot kicks back along -Z and returns to Idle;
// Blast shrinks the object from any state; Aim is reached from Idle only.
std::shared_ptr<AnimatorController> GunController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState({"Idle", 1.f, true});
  c->AddState(AnimationClip{"Shoot", 0.25f}.Track(Channel::Position,
                                                  {{0, {0, 0, 0}}, {0.125f, {0, 0, -0.2f}}, {0.25f, {0, 0, 0}}}));
  c->AddState(AnimationClip{"Blast", 0.5f}.Track(Channel::Scale, {{0, {1, 1, 1}}, {0.5f, {0, 0, 0}}}));
  c->AddState(AnimationClip{"Aim", 1.f}.Track(Channel::Rotation, {{0, {0, 0, 0}}, {1, {0, 90, 0}}}));
  c->AddTransition(AnimatorController::kAnyState, "Blast", "Blast");
  c->AddTransition("Idle", "Aim", "Aim");
  c->AddExit("Shoot", "Idle");
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* obj = GameObject::Create("gun");
  Animator* MakeAnimator() {
    obj->transform().SetLocalPosition({1, 2, 3});
    auto* a = obj->AddComponent<Animator>();
    a->controller = GunController();
    engine.RunFrames(1);  // enters the default state
    return a;
  }
};

TEST_F(AnimatorTest, TriggerTakesItsTransitionAndIsConsumed) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(a->currentStateName(), "Idle");
  a->SetTrigger("Blast");
  engine.RunFrames(1);
  EXPECT_EQ(a->currentStateName(), "Blast");
  EXPECT_FALSE(a->IsTriggerSet("Blast"));
  engine.RunFrames(15);
  EXPECT_NEAR(a->normalizedTime(), 0.5, 1e-4);
  EXPECT_NEAR(obj->transform().localScale().x, 0.5, 1e-4);
  a->SetTrigger("Blast");  // from any state, but never into the state already playing
  engine.RunFrames(1);
  EXPECT_TRUE(a->IsTriggerSet("Blast"));
  EXPECT_NEAR(a->normalizedTime(), 16 / 30.0, 1e-4);
}

TEST_F(AnimatorTest, PlayedStateReturnsToDefaultAtItsEndAndRestoresTheRestPose) {
  Animator* a = MakeAnimator();
  a->Play("Shoot");
  engine.RunFrames(8);  // 0.133 s: near the deepest kick
  EXPECT_EQ(a->currentStateName(), "Shoot");
  EXPECT_NEAR(obj->transform().localPosition().z, 3 - 0.2 * (0.25 - 8 / 60.0) / 0.125, 1e-4);
  EXPECT_EQ(obj->transform().localPosition().x, 1.f);
  engine.RunFrames(7);  // 15 frames = 0.25 s: played once through
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(obj->transform().localPosition(), Vector3(1, 2, 3));
  a->Play("Shoot");
  engine.RunFrames(3);
  a->Play("Shoot");  // Play starts over even in the same state
  EXPECT_EQ(a->stateTime(), 0.f);
  a->Play("Reload");  // unknown: nothing changes
  EXPECT_EQ(a->currentStateName(), "Shoot");
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatListensAndUnknownTriggersAreDropped) {
  Animator* a = MakeAnimator();
  a->Play("Shoot");
  a->SetTrigger("Aim");  // only Idle goes to Aim
  engine.RunFrames(5);
  EXPECT_EQ(a->currentStateName(), "Shoot");
  EXPECT_TRUE(a->IsTriggerSet("Aim"));
  engine.RunFrames(10);  // Shoot ends -> Idle
  EXPECT_EQ(a->currentStateName(), "Idle");
  engine.RunFrames(1);
  EXPECT_EQ(a->currentStateName(), "Aim");
  EXPECT_FALSE(a->IsTriggerSet("Aim"));
  a->SetTrigger("HeadShot");
  EXPECT_FALSE(a->IsTriggerSet("HeadShot"));
  a->SetTrigger("Blast");
  a->ResetTrigger("Blast");
  engine.RunFrames(1);
  EXPECT_EQ(a->currentStateName(), "Aim");
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneAndStandsStillAtTimeScaleZero) {
  Animator* a = MakeAnimator();
  a->SetTrigger("Blast");
  engine.RunFrames(61);  // one to enter, then a second: twice the state's length
  EXPECT_NEAR(a->normalizedTime(), 2.0, 1e-4);
  EXPECT_EQ(obj->transform().localScale(), Vector3(0, 0, 0));
  Time::timeScale = 0;
  engine.RunFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 2.0, 1e-4);
}

TEST_F(AnimatorTest, RotationTrackTurnsFromTheRestPoseAndDisablingFreezes) {
  obj->transform().SetLocalEulerAngles({0, 10, 0});
  Animator* a = MakeAnimator();
  a->SetTrigger("Aim");
  engine.RunFrames(31);  // enter, then half a second
  EXPECT_NEAR(obj->transform().localEulerAngles().y, 55, 1e-2);
  a->SetEnabled(false);
  engine.RunFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.5, 1e-4);
  EXPECT_NEAR(obj->transform().localEulerAngles().y, 55, 1e-2);
}

TEST_F(AnimatorTest, LegacyClipPlaysByNameAndKeepsGoingWhenAskedEveryFrame) {
  auto* anim = obj->AddComponent<Animation>();
  anim->AddClip(AnimationClip{"BirdFly", 1.f, true}.Track(Channel::Position,
                                                          {{0, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1, {0, 0, 0}}}));
  anim->AddClip(AnimationClip{"Land", 0.5f}.Track(Channel::Position, {{0, {0, 0, 0}}, {0.5f, {0, -2, 0}}}));
  EXPECT_FALSE(anim->Play("Dive"));
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(anim->Play("BirdFly"));
    engine.RunFrames(1);
  }
  EXPECT_TRUE(anim->IsPlaying("BirdFly"));
  EXPECT_NEAR(anim->time(), 0.5, 1e-4);
  EXPECT_NEAR(obj->transform().localPosition().y, 1, 1e-4);
  anim->Play("Land");
  engine.RunFrames(30);
  EXPECT_FALSE(anim->isPlaying());  // a clip that does not loop ends, holding its last pose
  EXPECT_NEAR(obj->transform().localPosition().y, -2, 1e-4);
}

}  // namespace
