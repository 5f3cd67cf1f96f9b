/*
 * Runs tweens on a game object through real engine frames and compares its position, scale, angle
 * or alpha with values worked out by hand. A typical test starts a tween, runs part of its
 * duration, checks the value on the way, then runs past the end and checks the resting value.
 * Linear easing makes the part-way values simple fractions of the distance. Other cases interrupt
 * a tween by stopping it, destroying or deactivating its object, freezing time or starting a
 * second tween.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/Tweener.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class TweenerTest : public ::testing::Test {
 protected:
  // Declared before obj because members are initialised in order, and the object is created inside
  // a running engine.
  Engine engine;
  GameObject* obj = GameObject::Create("playBtn");

  // With linear easing the share of the time is the share of the way: 0.25 s into a 1 s move to
  // 100 gives 25.
  static TweenOptions Linear() {
    TweenOptions o;
    o.ease = Ease::Linear;
    return o;
  }
  // Frames of 1/60 s: a tween made now advances from the first of them.
  void Seconds(float s) { engine.RunFrames(int(s * 60 + 0.5f)); }
};

// The default tolerance suits values at rest; checks in mid-flight pass a wider one.
void ExpectVec(Vector3 got, Vector3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

TEST_F(TweenerTest, MoveToReachesTheTargetAndCallsBackOnce) {
  obj->transform().SetPosition({0, 0, 0});
  int done = 0;
  TweenOptions o = Linear();
  o.onComplete = [&done] { ++done; };
  Tweener::MoveTo(obj, {100, 50, 0}, 1.f, o);
  Seconds(0.5f);
  ExpectVec(obj->transform().position(), {50, 25, 0}, 0.01f);
  EXPECT_TRUE(Tweener::IsTweening(obj));
  // Together 66 frames for a 60-frame move. The surplus shows that the value stops at the target
  // and that the callback is not repeated.
  Seconds(0.6f);
  ExpectVec(obj->transform().position(), {100, 50, 0});
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tweener::IsTweening(obj));
}

TEST_F(TweenerTest, MoveFromJumpsAtOnceWaitsThroughTheDelayAndComesBack) {
  // The menu's play button: local y from −800, 1 s after a 0.8 s delay.
  obj->transform().SetLocalPosition({30, 120, 0});
  TweenOptions o;
  o.local = true;
  o.delay = 0.8f;
  o.ease = Ease::EaseOutExpo;
  // A "from" tween takes the current value, 120, as its end and the argument as its start. The
  // object jumps to the start at the call, before the delay, so it is not seen at its resting
  // place first.
  Tweener::MoveFromY(obj, -800, 1.f, o);
  ExpectVec(obj->transform().localPosition(), {30, -800, 0});
  Seconds(0.7f);
  ExpectVec(obj->transform().localPosition(), {30, -800, 0});
  Seconds(0.2f);  // 0.1 s into the move: ease-out-expo is half way
  // Ease-out-expo is 1 − 2^(−10t), which is 0.5 at t = 0.1. The way from −800 to 120 is 920, so y
  // is about −340.
  EXPECT_NEAR(obj->transform().localPosition().y, -800 + 920 * 0.5f, 1.f);
  Seconds(1.f);
  ExpectVec(obj->transform().localPosition(), {30, 120, 0});
}

// The start vector has z = 0, yet z stays 3 because the axes option limits the tween to x and y.
TEST_F(TweenerTest, ScaleFromOnTwoAxesLeavesTheThird) {
  obj->transform().SetLocalScale({2, 2, 3});
  TweenOptions o = Linear();
  o.axes = TweenAxes::XY;
  Tweener::ScaleFrom(obj, {0, 0, 0}, 0.4f, o);
  ExpectVec(obj->transform().localScale(), {0, 0, 3});
  Seconds(0.2f);
  ExpectVec(obj->transform().localScale(), {1, 1, 3}, 0.01f);
  Seconds(0.3f);
  ExpectVec(obj->transform().localScale(), {2, 2, 3});
}

TEST_F(TweenerTest, RotateFromSwingsBackTheShortWay) {
  TweenOptions o = Linear();
  o.local = true;
  o.axes = TweenAxes::X;
  Tweener::RotateFrom(obj, {-90, 0, 0}, 1.f, o);
  // Angles read back in the range 0 to 360, so −90 shows as 270 and the half-way −45 as 315.
  EXPECT_NEAR(obj->transform().localEulerAngles().x, 270, 1e-2f);
  Seconds(0.5f);
  EXPECT_NEAR(obj->transform().localEulerAngles().x, 315, 0.1f);  // −45°
  Seconds(0.6f);
  Vector3 e = obj->transform().localEulerAngles();
  // The resting angle may read as a hair above 0 or just below 360; taking the smaller distance
  // accepts both.
  EXPECT_NEAR(std::min(e.x, 360 - e.x), 0, 1e-2f);
}

// Frames go on running at time scale 0. The game-time tween uses up none of its second meanwhile,
// so 0.5 s after the scale returns to 1 it is at 5, not at its end.
TEST_F(TweenerTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
  GameObject* real = GameObject::Create("MenuAdImg");
  TweenOptions scaled = Linear();
  TweenOptions unscaled = Linear();
  unscaled.ignoreTimeScale = true;
  Tweener::MoveToX(obj, 10, 1.f, scaled);
  Tweener::MoveToX(real, 10, 1.f, unscaled);
  Time::timeScale = 0;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 0);
  EXPECT_NEAR(real->transform().position().x, 5, 0.01f);
  Time::timeScale = 1;
  Seconds(0.5f);
  EXPECT_NEAR(obj->transform().position().x, 5, 0.01f);
}

TEST_F(TweenerTest, StopLeavesTheValueWhereItIsAndSkipsTheCallback) {
  bool done = false;
  TweenOptions o = Linear();
  o.onComplete = [&done] { done = true; };
  Tweener::MoveToY(obj, 100, 1.f, o);
  Tweener::ScaleTo(obj, {2, 2, 2}, 1.f, o);
  Seconds(0.25f);
  // One Stop ends both the move and the scale on this object. After 15 of 60 frames y is 25, and
  // it has to stay there.
  Tweener::Stop(obj);
  float y = obj->transform().position().y;
  EXPECT_FALSE(Tweener::IsTweening(obj));
  Seconds(1.f);
  EXPECT_FLOAT_EQ(obj->transform().position().y, y);
  EXPECT_NEAR(y, 25, 0.01f);
  EXPECT_FALSE(done);
}

TEST_F(TweenerTest, ATweenOnADestroyedObjectEndsSilently) {
  bool done = false;
  TweenOptions o;
  o.onComplete = [&done] { done = true; };
  Tweener::MoveTo(obj, {5, 5, 5}, 0.5f, o);
  Tweener::FadeTo(obj, 0, 0.5f, o);
  Seconds(0.1f);
  Destroy(obj);
  Seconds(1.f);
  EXPECT_EQ(Tweener::Count(), 0);
  EXPECT_FALSE(done);
}

TEST_F(TweenerTest, FadeActsOnTheGroupOrOnEveryGraphicBelow) {
  Image* img = obj->AddComponent<Image>();
  Text* label = GameObject::Create("label", &obj->transform())->AddComponent<Text>();
  Tweener::FadeTo(obj, 0.5f, 0.2f, Linear());
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(img->color.a, 0.5f);
  EXPECT_FLOAT_EQ(label->color.a, 0.5f);

  // Once the object has a group, a fade changes the group's alpha and leaves the graphics alone.
  // The image therefore keeps the 0.5 of the earlier fade.
  auto* group = obj->AddComponent<CanvasGroup>();
  Tweener::FadeFrom(obj, 0, 0.2f, Linear());
  EXPECT_FLOAT_EQ(group->alpha, 0);  // jumps at once
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(img->color.a, 0.5f);  // the group fades for it
}

TEST_F(TweenerTest, PunchScaleShakesAndReturnsToRest) {
  obj->transform().SetLocalScale({1, 1, 1});
  Tweener::PunchScale(obj, {-0.15f, -0.15f, 0}, 0.5f);
  Seconds(0.05f);  // early in the first swing: smaller
  EXPECT_LT(obj->transform().localScale().x, 0.95f);
  Seconds(0.5f);
  // The narrow tolerance demands the exact resting scale, so that repeated punches cannot make it
  // drift.
  ExpectVec(obj->transform().localScale(), {1, 1, 1}, 1e-6f);
}

TEST_F(TweenerTest, TheNewerTweenOfTheSameKindWins) {
  // Every level icon goes to 0.7, then the highlighted one to 1, in the same frame.
  Tweener::ScaleTo(obj, {0.7f, 0.7f, 1}, 1.f);
  Tweener::ScaleTo(obj, {1, 1, 1}, 1.f);
  Tweener::MoveToX(obj, 5, 1.f);  // another kind: both run
  // Three calls leave two tweens: the second scale replaced the first, while the move counts as
  // another kind.
  EXPECT_EQ(Tweener::Count(), 2);
  Seconds(1.1f);
  ExpectVec(obj->transform().localScale(), {1, 1, 1});
  EXPECT_FLOAT_EQ(obj->transform().position().x, 5);
}

TEST_F(TweenerTest, ATweenHoldsWhileItsObjectIsInactive) {
  Tweener::MoveToX(obj, 10, 1.f, Linear());
  Seconds(0.25f);
  obj->SetActive(false);
  Seconds(1.f);
  EXPECT_NEAR(obj->transform().position().x, 2.5f, 0.01f);
  EXPECT_TRUE(Tweener::IsTweening(obj));
  obj->SetActive(true);
  // A quarter of the move was done before the pause. The remaining 0.75 s is 45 frames, and 48 are
  // run.
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 10);
}

}  // namespace
