/*
 * Equips a camera rig for shooting. A mount under the rig carries the gun models and the muzzle
 * point, and the aiming component on the rig receives that point together with the templates for
 * blasts and hits. The selected gun is read from the preferences once, during the build, so a
 * later change of selection does not move the muzzle point. Two helpers then add the death sound
 * and the ground collider if the scene lacks them, which means the ground has to exist before the
 * rig is built.
 */
#include "gameplay/levelkit/GunRig.h"

#include "content/ClipLibrary.h"
#include "core/PrefKeys.h"
#include "gameplay/aim/MuzzleFlash.h"
#include "gameplay/aim/SmoothMouseLook.h"
#include "gameplay/levelkit/GunModels.h"
#include "gameplay/levelkit/TargetTemplates.h"
#include "gameplay/screen/CameraFit.h"
#include "gameplay/screen/SlowMotion.h"
#include "gameplay/spawners/DestroyAfterDelay.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/PrefStore.h"
#include "platform/visual/Light.h"
#include "platform/visual/ParticleBurst.h"

namespace glimmerfold {

namespace {
// Sparks and a short orange light at the muzzle for every fired shot.
Template MuzzleBlast() {
  return Template{"MuzzleBlast", [](GameObject& root) {
                    auto* sparks = root.AddComponent<ParticleBurst>();
                    sparks->count = 14;
                    sparks->shape = ParticleBurst::Shape::Cone;
                    // The cone opens along z, the direction the guns point. Without gravity the
                    // sparks fly straight, and at up to 5 units a second for 0.12 s they get about
                    // 0.6 units far.
                    sparks->coneAxis = {0, 0, 1};
                    sparks->coneAngle = 18;
                    sparks->minSpeed = 2;
                    sparks->maxSpeed = 5;
                    sparks->gravityFactor = 0;
                    sparks->color = {1, 0.85f, 0.35f, 1};
                    sparks->useSecondColor = true;
                    sparks->secondColor = {1, 0.45f, 0.1f, 1};
                    sparks->size = 0.02f;
                    sparks->lifetime = 0.12f;
                    auto* light = root.AddComponent<Light>();
                    light->color = {1, 0.7f, 0.3f, 1};
                    light->range = 4;
                    auto* flash = root.AddComponent<MuzzleFlash>();
                    flash->Speed = 12;
                    root.AddComponent<destroy>();
                  }};
}

// The lookup by name keeps a second call from adding another player. The source does not play on
// awake, so creating it makes no sound.
void EnsureDeathSound() {
  if (GameObject::Find("DeathSound")) return;
  GameObject* g = GameObject::Create("DeathSound");
  auto* source = g->AddComponent<AudioSource>();
  source->clip = ClipLibrary::Get("DeathSound");
  source->playOnAwake = false;
}

// Does nothing when there is no ground yet or when it already has a collider of any kind.
void EnsureGroundCollider() {
  GameObject* ground = GameObject::Find("Ground");
  if (!ground || ground->GetComponent<Collider>()) return;
  // A slab under the floor plane: its top is the floor.
  auto* slab = ground->AddComponent<BoxCollider>();
  // The slab is 0.2 high and centred at -0.1, so it spans y -0.2 to 0 in the ground's own axes.
  slab->size = {1, 0.2f, 1};
  slab->center = {0, -0.1f, 0};
}
}  // namespace

void BuildGunRig(GameObject& rig) {
  GameObject* mount = GameObject::Create("GunMount", &rig.transform());
  // The mount's offset, turn and scale apply to all the guns and the muzzle point together. At
  // scale 0.8 the sniper's muzzle, 0.6 ahead in its own axes, ends up 0.48 ahead of the mount.
  mount->transform().SetLocalPosition({0.3f, -0.27f, 0.62f});
  mount->transform().SetLocalRotation(Quat::Euler(0, -4, 0));
  mount->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  for (int n = 1; n <= GunModels::kCount; ++n) GunModels::Build(n, mount->transform());

  // With nothing saved the number is 0, which MuzzleOf treats as gun 1.
  int selected = PrefStore::GetInt(PrefKeys::SelectedGunNumber, 0);
  GunModels::Muzzle m = GunModels::MuzzleOf(selected);
  // A child of the mount, not of a gun, so the recoil animation does not shift it.
  GameObject* barrel = GameObject::Create("BarrelEnd", &mount->transform());
  barrel->transform().SetLocalPosition({m.x, m.y, m.z});

  auto* look = rig.AddComponent<SmoothMouseLook>();
  look->barrelEnd = &barrel->transform();
  look->bulletNew = MuzzleBlast();
  look->particalsBlue = TargetTemplates::BurstOf(BottleKind::Blue);
  look->particalsGreen = TargetTemplates::BurstOf(BottleKind::Green);
  look->particalsYellow = TargetTemplates::BurstOf(BottleKind::Yellow);
  look->particalsPink = TargetTemplates::BurstOf(BottleKind::Pink);
  look->particalsSpcl = TargetTemplates::BurstOf(BottleKind::Special);
  look->whiteBlood = TargetTemplates::WhiteSplash();

  rig.AddComponent<SlowMotion>()->SetEnabled(false);
  rig.AddComponent<CameraFit>();
  EnsureDeathSound();
  EnsureGroundCollider();
}

}  // namespace glimmerfold
