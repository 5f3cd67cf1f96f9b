/*
 * Exercises the smaller firing scripts inside a real level: a shooter that launches a bullet body,
 * a starter for the aim controller, the push on a shot, the fading muzzle light and the hit sound.
 * Each test builds its own level, attaches the script to an object by hand and steps frames.
 * Several change Time::timeScale, which is static, and set it back to 1 so that later steps run at
 * normal speed.
 */
#include <gtest/gtest.h>

#include "content/ClipLibrary.h"
#include "gameplay/LevelWorld.h"
#include "gameplay/aim/BulletNew.h"
#include "gameplay/aim/MuzzleFlash.h"
#include "gameplay/aim/Shooting.h"
#include "gameplay/aim/variants/SmoothMouseLook111.h"
#include "gameplay/hits/AS_SoundOnHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/visual/Light.h"

using namespace glimmerfold;

namespace {

TEST(OtherFireScripts, ShootingCountsOnlyFiredShotsOnTheNextFrame) {
  LevelWorld level;
  level.Start("", 3, 6);
  GameObject* g = GameObject::Create("Fire");
  auto* fire = g->AddComponent<Shooting>();
  // Sharing the rig's button lets ShootPoint serve as the touch position for this script too.
  fire->button = level.look().shootbutton;
  fire->barrelEnd = &GameObject::Create("Barrel")->transform();
  fire->barrelEnd->SetPosition({0, 5, 0});
  fire->bullet = Template{"Ball", [](GameObject& b) {
                            b.AddComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
                            b.AddComponent<Rigidbody>()->useGravity = false;
                          }};
  level.look().SetEnabled(false);  // only the fire script answers the button here
  int allowance = GameManager::bulletcount;
  LevelWorld::Touch(0, TouchPhase::Began, level.ShootPoint());
  level.Frames(1);
  EXPECT_TRUE(Shooting::TempBool);
  EXPECT_EQ(GameManager::bulletcount, allowance);  // counted a frame later
  level.Frames(1);
  EXPECT_EQ(GameManager::bulletcount, allowance - 1);
  EXPECT_GT(GameObject::Find("Ball(Clone)")->GetComponent<Rigidbody>()->velocity().z, 100);
  LevelWorld::Touch(0, TouchPhase::Ended, level.ShootPoint());
  // The finger has to lift first, so that the touch below counts as a new press.
  level.Frames(1);
  Time::timeScale = 0.5f;  // not normal speed: no shot, nothing counted
  LevelWorld::Touch(0, TouchPhase::Began, level.ShootPoint());
  level.Frames(2);
  EXPECT_FALSE(Shooting::TempBool);
  EXPECT_EQ(GameManager::bulletcount, allowance - 1);
  Time::timeScale = 1;
}

TEST(OtherFireScripts, StarterSwitchesOnTheAimControllerAndStepsAside) {
  LevelWorld level;
  level.Start("", 3, 6);
  GameObject& rig = level.look().gameObject();
  // Switched off beforehand, so that finding it enabled after one frame is the starter's doing.
  level.look().SetEnabled(false);
  auto* starter = rig.AddComponent<SmoothMouseLook111>();
  level.Frames(1);
  EXPECT_TRUE(level.look().enabled());
  EXPECT_FALSE(starter->enabled());
}

TEST(OtherFireScripts, ShotPushIsHundredTwentyTimesStrongerWhenSlowed) {
  LevelWorld level;
  level.Start("", 3, 6);
  auto push = [&](float scale) {
    GameObject* g = GameObject::Create("Shot");
    g->AddComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
    auto* rb = g->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 1000;
    g->AddComponent<BulletNew>();
    // Set before the shot's first frame, so the push is worked out under this scale from the
    // start.
    Time::timeScale = scale;
    level.Frames(3);
    Time::timeScale = 1;
    // Read before Destroy, while the body still exists.
    float v = rb->velocity().z;
    Destroy(g);
    return v;
  };
  float normal = push(1), slowed = push(0.5f);
  ASSERT_GT(normal, 0);
  EXPECT_GT(slowed / normal, 60);  // 120 × the force over the half as many steps of a slowed clock
}

TEST(OtherFireScripts, MuzzleLightAndEffectSound) {
  LevelWorld level;
  level.Start("", 3, 6);
  GameObject* flash = GameObject::Create("Flash");
  flash->AddComponent<Light>();
  auto* fade = flash->AddComponent<MuzzleFlash>();
  fade->Speed = 3;
  level.Frames(6);  // 6 × 1/60 s × 3 per second: 0.3 gone
  EXPECT_NEAR(flash->GetComponent<Light>()->intensity, 0.7f, 1e-3);
  // 18 frames in all take 18 / 60 × 3 = 0.9 from the starting intensity of 1.
  level.Frames(12);
  EXPECT_NEAR(flash->GetComponent<Light>()->intensity, 0.1f, 1e-3);
  level.Frames(1);  // just below 0.05: off
  EXPECT_EQ(flash->GetComponent<Light>()->intensity, 0.f);

  GameObject* effect = GameObject::Create("Effect");
  auto* source = effect->AddComponent<AudioSource>();
  // With playOnAwake off, a playing source can only have been started by the hit script.
  source->playOnAwake = false;
  effect->AddComponent<AS_SoundOnHit>()->Sounds = {ClipLibrary::Get("BottleShoot")};
  level.Frames(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->pitch, 1.f);
  // The pitch must still follow the time scale while the clock is stopped, dropping from 1 to 0.5
  // within a frame.
  Time::timeScale = 0;
  level.Frames(1);
  EXPECT_EQ(source->pitch, 0.5f);
  Time::timeScale = 1;
}

}  // namespace
