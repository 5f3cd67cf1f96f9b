/*
 * Checks what a hit is worth, first by applying the hit table directly to named objects, then
 * through taps and projectiles in a running level. Each case starts a level from a text
 * description followed by its target count and bullet count, and afterwards compares counters,
 * removals and scene changes. The flag passed to Apply carries the once-per-shot state from one
 * hit to the next, so a case that needs a new shot needs a new flag.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelWorld.h"
#include "gameplay/hits/HitTable.h"
#include "gameplay/hits/PhysicalBullet.h"
#include "gameplay/hits/TargetCharacter.h"
#include "gameplay/screen/SlowMotion.h"
#include "menus/MenuCs.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"

using namespace glimmerfold;

namespace {

class HitTableTest : public ::testing::Test {
 protected:
  LevelWorld level;
  HitTable::Effects fx;  // no bursts: the rows' counters and removals are what is checked
  GameObject& Named(const char* name) {
    GameObject* g = GameObject::Find(name);
    EXPECT_TRUE(g) << name;
    return *g;
  }
  // Looked up afresh at each call, so the result belongs to the level now running even when a test
  // starts several in turn.
  SlowMotion& Slow() { return *GameObject::FindWithTag("MainCamera")->GetComponent<SlowMotion>(); }
};

TEST_F(HitTableTest, EachRowPaysAndRemovesAsListed) {
  struct Row {
    const char* kind;
    int score, targets, bullets, ticks;
    // Whether the object is gone one frame after the hit. False covers both the green bottle,
    // which lingers, and the crate, which matches no row.
    bool goneAtOnce;
    HitTable::Row row;
  } rows[] = {
      {"BottleBlue", 10, -1, 0, 0, true, HitTable::Row::Bottle},
      {"BottleYellow", 10, -1, 0, 0, true, HitTable::Row::Bottle},
      {"BottlePink", 10, -1, 0, 0, true, HitTable::Row::Bottle},
      {"BottleGreen", 10, -1, 0, 0, false, HitTable::Row::Bottle},  // bursts for 2 s first
      {"BottleSpecial", 30, -1, 2, 500, true, HitTable::Row::Bottle},
      {"Box", 0, 0, 2, 0, true, HitTable::Row::Box},
      {"Crate", 0, 0, 0, 0, false, HitTable::Row::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    level.Start(std::string("object ") + r.kind + " 0 1.2 30\n", 3, 6, 3600);
    GameManager& gm = level.gm();
    // The rows are checked as differences from these values: BottleSpecial must move the score by
    // 30, the targets by -1, both bullet figures by 2 and the time by 500.
    int score = GameManager::score, targets = gm.Tgcount, bullets = gm.btscount, allowance = GameManager::bulletcount,
        ticks = gm.time;
    GameObject& tagged = Named(r.kind);  // the root of the kind carries the tag
    // Declared inside the loop so that every kind meets a new shot; a flag left set by one bottle
    // would turn the next bottle's hit into Row::None.
    bool test = false;
    EXPECT_EQ(HitTable::Apply(tagged, fx, test), r.row);
    EXPECT_EQ(GameManager::score - score, r.score);
    EXPECT_EQ(gm.Tgcount - targets, r.targets);
    EXPECT_EQ(gm.btscount - bullets, r.bullets);
    EXPECT_EQ(GameManager::bulletcount - allowance, r.bullets);
    EXPECT_EQ(gm.time - ticks, r.ticks);
    // A Ref tests false once its object has been destroyed, which a plain pointer could not show.
    Ref<GameObject> keep(&tagged);
    level.Frames(1);
    EXPECT_EQ(!keep, r.goneAtOnce);
  }
}

TEST_F(HitTableTest, OncePerShotRowsActOnlyForTheFirstHit) {
  level.Start("object BottleBlue -1 1.2 30\nobject BottlePink 1 1.2 30\nobject Box 3 1.2 30\n", 3, 6);
  bool test = false;
  EXPECT_EQ(HitTable::Apply(Named("BottleBlue"), fx, test), HitTable::Row::Bottle);
  EXPECT_TRUE(test);
  EXPECT_EQ(HitTable::Apply(Named("BottlePink"), fx, test), HitTable::Row::None);
  EXPECT_EQ(HitTable::Apply(Named("Box"), fx, test), HitTable::Row::Box);  // not once per shot
  // 3 targets less the one bottle that counted. The bullets go from 6 to 8 through the box alone,
  // since calling Apply directly spends none.
  EXPECT_EQ(level.gm().Tgcount, 2);
  EXPECT_EQ(level.gm().btscount, 8);
}

TEST_F(HitTableTest, SpecialBottlePaysThirtyButThePopSaysTen) {
  level.Start("object BottleSpecial 0 1.2 10\n", 2, 6);
  level.TapShoot();
  EXPECT_EQ(GameManager::score, 30);
  Text* pop = nullptr;
  for (GameObject* g : GameObject::AllObjects())
    if (g->name == "ScorePopText") pop = g->GetComponent<Text>();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->text, "+ 10");
  EXPECT_EQ(level.gm().btscount, 7);  // 6 - 1 for the shot + 2
}

TEST_F(HitTableTest, BoxesAloneCannotCompleteALevel) {
  level.Start("object Box 0 1.2 10\n", 1, 6);
  level.TapShoot();
  EXPECT_FALSE(GameObject::Find("Box"));
  // 6 - 1 for the shot + 2 from the box. The target count stays at 1, so the level is still
  // running half a second later.
  EXPECT_EQ(level.gm().btscount, 7);
  EXPECT_EQ(level.gm().Tgcount, 1);
  level.Frames(30);
  EXPECT_EQ(level.world.Scene(), "Level1");
}

TEST_F(HitTableTest, TheLastGreenBottleStartsSlowMotionAndNoOtherDoes) {
  // The same shot is fired with two targets left and then with one; only the second may switch
  // slow motion on.
  for (int targets : {2, 1}) {
    SCOPED_TRACE(targets);
    level.Start("object BottleGreen 0 1.2 10\n", targets, 6);
    GameObject& green = Named("BottleGreen");
    LevelWorld::Touch(1, TouchPhase::Began, level.ShootPoint());
    level.Frames(1);  // the shot frame (the last target completes the level on the next one)
    EXPECT_EQ(Slow().enabled(), targets == 1);
    // The bottle outlives its hit to play the blast, so the disabled collider, not its removal,
    // marks it as spent.
    EXPECT_FALSE(green.GetComponent<SphereCollider>()->enabled());
    EXPECT_TRUE(green.GetComponent<Animator>()->IsTriggerSet("Blast"));
    EXPECT_EQ(level.gm().Tgcount, targets - 1);
    LevelWorld::Touch(1, TouchPhase::Ended, level.ShootPoint());
    if (targets == 2) {  // it stays in view for 2 s, then goes
      Ref<GameObject> keep(&green);
      level.world.Seconds(1.8);
      EXPECT_TRUE(keep);
      level.world.Seconds(0.3);
      EXPECT_FALSE(keep);
    }
  }
}

TEST_F(HitTableTest, TwoShotsOnOneCharacterEachPlayItsDeath) {
  level.Start("object Character 0 0 6\n", 3, 6);
  // The camera looks at the torso (1.6 m up): each tap is a hit on "Body".
  level.TapShoot();
  level.TapShoot();
  auto* character = GameObject::FindObjectOfType<TargetCharacter>();
  ASSERT_TRUE(character);
  EXPECT_EQ(character->deaths(), 2);
  EXPECT_TRUE(level.gm().IsInvoking("lvlFailed"));
  EXPECT_TRUE(level.world.Until("Menu", 3.2));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
}

TEST_F(HitTableTest, ProjectileGoesAfterABottleAndStaysAfterACharacter) {
  level.Start("object BottleBlue 0 1.2 6\nobject Character 0 0 12\nobject BottleYellow -3 1.2 6\n", 3, 6);
  // Builds a projectile by hand. No velocity is set, so the motion has to come from Bullet itself;
  // continuous detection keeps so small a sphere from passing through a target between two physics
  // steps.
  auto shoot = [&](Vector3 from) {
    GameObject* g = GameObject::Create("Shot");
    g->transform().SetPosition(from);
    g->AddComponent<SphereCollider>()->radius = 0.05f;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 0.05f;
    rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
    g->AddComponent<Bullet>();
    return Ref<GameObject>(g);
  };
  Ref<GameObject> first = shoot({0, 1.6f, 2});
  level.Frames(30);
  EXPECT_FALSE(GameObject::Find("BottleBlue"));
  EXPECT_FALSE(first);
  EXPECT_EQ(level.gm().Tgcount, 2);

  // Starts beyond the bottles' z of 6, with the character at z 12 straight ahead.
  Ref<GameObject> second = shoot({0.0f, 1.1f, 8});  // into the character's torso
  level.Frames(20);
  EXPECT_TRUE(second);
  EXPECT_EQ(GameObject::FindObjectOfType<TargetCharacter>()->deaths(), 1);
  // Its once-per-shot flag stays set: a bottle it meets later only stops it physically.
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->GetComponent<Bullet>()->test);
}

}  // namespace
