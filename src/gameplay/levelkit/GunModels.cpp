/*
 * Assembles ten gun models from simple shapes and gives each an animator that plays a shared
 * recoil. A gun number is first turned into a table index, and that index picks the builder
 * function, the muzzle point and the name from three parallel tables, so an entry must keep the
 * same place in all of them. The builders work in the gun's own axes, with z forward and y up.
 * Build creates the object, lets the builder add its parts and then attaches the controller.
 */
#include "gameplay/levelkit/GunModels.h"

#include <string>

#include "gameplay/levelkit/Shapes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/object/GameObject.h"

namespace glimmerfold {

namespace GunModels {
namespace {
using Shape = MeshRenderer::Shape;
using Shapes::kDarkWood;
using Shapes::kGold;
using Shapes::kGunMetal;
using Shapes::kSteel;
using Shapes::kWood;
using Shapes::Part;
using Shapes::Tube;
constexpr Color kBlack{0.08f, 0.08f, 0.09f, 1};
constexpr Color kOlive{0.33f, 0.36f, 0.22f, 1};
constexpr Color kSand{0.76f, 0.66f, 0.45f, 1};
constexpr Color kTeal{0.1f, 0.75f, 0.8f, 1};
constexpr Color kRed{0.8f, 0.12f, 0.1f, 1};
constexpr Color kChrome{0.82f, 0.84f, 0.88f, 1};

// The tilt is given as a positive angle in degrees and negated for the turn about x, so the
// default 15 becomes -15. The centre lies below and slightly behind the origin, which puts the
// gun's origin near the top of the grip. The shotgun is the one model that does without it.
void Grip(GameObject& g, Color c, float tilt = 15) {
  Part(g, "Grip", Shape::Box, {0, -0.07f, -0.02f}, {0.04f, 0.13f, 0.06f}, c, {-tilt, 0, 0});
}

// 1: a plain pistol: slide, frame and grip.
void Pistol(GameObject& g) {
  Part(g, "Slide", Shape::Box, {0, 0.02f, 0.06f}, {0.045f, 0.045f, 0.2f}, kGunMetal);
  Part(g, "Frame", Shape::Box, {0, -0.01f, 0.04f}, {0.04f, 0.03f, 0.15f}, kBlack);
  Grip(g, kBlack);
  Part(g, "Guard", Shape::Box, {0, -0.035f, 0.03f}, {0.012f, 0.01f, 0.05f}, kBlack);
}

// 2: a revolver: drum, long round barrel, wooden grip.
void Revolver(GameObject& g) {
  // A quarter turn about x lays the cylinder's y axis along z. The middle scale number, 0.06,
  // therefore runs along the barrel, and the two 0.07 values give the round section.
  Part(g, "Drum", Shape::Cylinder, {0, 0.015f, 0.04f}, {0.07f, 0.06f, 0.07f}, kSteel, {90, 0, 0});
  Tube(g, "Barrel", {0, 0.025f, 0.17f}, 0.028f, 0.2f, kSteel);
  Part(g, "Rib", Shape::Box, {0, 0.045f, 0.16f}, {0.012f, 0.012f, 0.2f}, kSteel);
  Part(g, "Frame", Shape::Box, {0, -0.01f, 0.02f}, {0.035f, 0.04f, 0.09f}, kGunMetal);
  Grip(g, kWood, 25);
}

// 3: a compact submachine gun: boxy body, short barrel, straight magazine, wire stock.
void Smg(GameObject& g) {
  Part(g, "Body", Shape::Box, {0, 0.02f, 0.05f}, {0.06f, 0.07f, 0.24f}, kBlack);
  Tube(g, "Barrel", {0, 0.03f, 0.2f}, 0.025f, 0.08f, kGunMetal);
  Part(g, "Magazine", Shape::Box, {0, -0.08f, 0.09f}, {0.03f, 0.14f, 0.04f}, kGunMetal);
  Grip(g, kBlack);
  Part(g, "Stock", Shape::Box, {0, 0.0f, -0.13f}, {0.015f, 0.05f, 0.14f}, kGunMetal);
}

// 4: an assault rifle: long receiver, curved magazine, carry handle, stock.
void Rifle(GameObject& g) {
  Part(g, "Receiver", Shape::Box, {0, 0.02f, 0.08f}, {0.055f, 0.07f, 0.34f}, kOlive);
  Tube(g, "Barrel", {0, 0.035f, 0.33f}, 0.022f, 0.2f, kBlack);
  Part(g, "Handle", Shape::Box, {0, 0.075f, 0.06f}, {0.02f, 0.03f, 0.14f}, kBlack);
  Part(g, "Magazine", Shape::Box, {0, -0.08f, 0.13f}, {0.035f, 0.14f, 0.05f}, kBlack, {-20, 0, 0});
  Grip(g, kBlack);
  Part(g, "Stock", Shape::Box, {0, 0.0f, -0.17f}, {0.045f, 0.08f, 0.18f}, kOlive);
}

// 5: a double-barrelled shotgun: two tubes side by side and a wooden stock.
void Shotgun(GameObject& g) {
  Tube(g, "BarrelLeft", {-0.018f, 0.04f, 0.25f}, 0.034f, 0.42f, kSteel);
  Tube(g, "BarrelRight", {0.018f, 0.04f, 0.25f}, 0.034f, 0.42f, kSteel);
  Part(g, "Forend", Shape::Box, {0, 0.01f, 0.17f}, {0.06f, 0.035f, 0.16f}, kWood);
  Part(g, "Action", Shape::Box, {0, 0.02f, 0.02f}, {0.06f, 0.06f, 0.08f}, kGunMetal);
  Part(g, "Stock", Shape::Box, {0, -0.02f, -0.16f}, {0.05f, 0.09f, 0.26f}, kWood, {8, 0, 0});
}

// 6: a sniper rifle: very long thin barrel, big scope, bipod.
void Sniper(GameObject& g) {
  Part(g, "Receiver", Shape::Box, {0, 0.02f, 0.05f}, {0.05f, 0.06f, 0.26f}, kSand);
  Tube(g, "Barrel", {0, 0.03f, 0.38f}, 0.02f, 0.44f, kBlack);
  Tube(g, "Scope", {0, 0.1f, 0.06f}, 0.05f, 0.24f, kBlack);
  Part(g, "ScopeMount", Shape::Box, {0, 0.065f, 0.06f}, {0.02f, 0.03f, 0.05f}, kBlack);
  Part(g, "LegLeft", Shape::Box, {-0.03f, -0.05f, 0.42f}, {0.008f, 0.1f, 0.008f}, kBlack, {0, 0, 20});
  Part(g, "LegRight", Shape::Box, {0.03f, -0.05f, 0.42f}, {0.008f, 0.1f, 0.008f}, kBlack, {0, 0, -20});
  Grip(g, kBlack);
  Part(g, "Stock", Shape::Box, {0, 0.0f, -0.17f}, {0.04f, 0.09f, 0.18f}, kSand);
}

// 7: a blaster: rounded body with glowing coils and a wide emitter.
void Blaster(GameObject& g) {
  Part(g, "Body", Shape::Capsule, {0, 0.03f, 0.08f}, {0.08f, 0.12f, 0.08f}, kChrome, {90, 0, 0});
  // The coils sit at z 0.02, 0.08 and 0.14. Their 0.095 section is wider than the body's 0.08, so
  // they stand out as rings instead of vanishing inside it.
  for (int i = 0; i < 3; ++i) {
    MeshRenderer& coil = Part(g, "Coil" + std::to_string(i), Shape::Cylinder, {0, 0.03f, 0.02f + 0.06f * float(i)},
                              {0.095f, 0.015f, 0.095f}, kTeal, {90, 0, 0});
    coil.emission = 0.9f;
  }
  Part(g, "Emitter", Shape::Cylinder, {0, 0.03f, 0.22f}, {0.06f, 0.03f, 0.06f}, kGunMetal, {90, 0, 0});
  Grip(g, kGunMetal, 10);
}

// 8: a hand cannon: one fat short barrel with a muzzle ring.
void HandCannon(GameObject& g) {
  Tube(g, "Barrel", {0, 0.035f, 0.12f}, 0.08f, 0.22f, kGunMetal);
  Part(g, "Ring", Shape::Cylinder, {0, 0.035f, 0.24f}, {0.1f, 0.025f, 0.1f}, kGold, {90, 0, 0});
  Part(g, "Breech", Shape::Sphere, {0, 0.035f, 0.0f}, {0.09f, 0.09f, 0.09f}, kGunMetal);
  Grip(g, kDarkWood, 20);
}

// 9: a rotary gun: six barrels around a hub, a drum below.
void Rotary(GameObject& g) {
  for (int i = 0; i < 6; ++i) {
    // The barrels stand 60 degrees apart on a circle of radius 0.025 around x 0, y 0.035. For i =
    // 1 that gives x 0.0125 and y about 0.057. The muzzle table holds the centre of this circle,
    // not the end of one barrel.
    float a = float(i) * 60.f * Mathf::Deg2Rad;
    Tube(g, "Barrel" + std::to_string(i), {0.025f * std::cos(a), 0.035f + 0.025f * std::sin(a), 0.2f}, 0.018f, 0.3f,
         kSteel);
  }
  Part(g, "Hub", Shape::Cylinder, {0, 0.035f, 0.09f}, {0.08f, 0.03f, 0.08f}, kGunMetal, {90, 0, 0});
  Part(g, "Housing", Shape::Box, {0, 0.03f, -0.01f}, {0.09f, 0.09f, 0.14f}, kRed);
  // Turned about z instead of x, so this drum's axis lies across the gun while the hub's axis
  // follows the barrels.
  Part(g, "Drum", Shape::Cylinder, {0, -0.06f, 0.0f}, {0.1f, 0.05f, 0.1f}, kGunMetal, {0, 0, 90});
  Grip(g, kBlack, 0);
}

// 10: the golden gun: a long ornate pistol with a glowing sight.
void Golden(GameObject& g) {
  Part(g, "Slide", Shape::Box, {0, 0.02f, 0.09f}, {0.045f, 0.05f, 0.26f}, kGold).emission = 0.15f;
  Tube(g, "Barrel", {0, 0.02f, 0.25f}, 0.03f, 0.08f, kGold);
  MeshRenderer& sight = Part(g, "Sight", Shape::Sphere, {0, 0.055f, 0.19f}, {0.015f, 0.015f, 0.015f}, kRed);
  sight.emission = 1;
  Part(g, "Guard", Shape::Box, {0, -0.035f, 0.04f}, {0.012f, 0.01f, 0.05f}, kGold);
  Grip(g, kDarkWood, 18);
}

using Builder = void (*)(GameObject&);
// Ordered by gun number, starting with gun 1. If kCount grows without a new entry here, the code
// still compiles, but the last slot is a null function pointer that Build would call.
constexpr Builder kBuilders[kCount] = {Pistol, Revolver, Smg,        Rifle,  Shotgun,
                                       Sniper, Blaster,  HandCannon, Rotary, Golden};
// These points are written by hand and must follow the barrel when a model changes. The revolver's
// barrel is centred at z 0.17 and is 0.2 long, so it ends at 0.17 + 0.1 = 0.27, and y 0.025 is the
// barrel's height.
constexpr Muzzle kMuzzles[kCount] = {{0, 0.02f, 0.17f},  {0, 0.025f, 0.27f}, {0, 0.03f, 0.24f}, {0, 0.035f, 0.43f},
                                     {0, 0.04f, 0.46f},  {0, 0.03f, 0.6f},   {0, 0.03f, 0.24f}, {0, 0.035f, 0.25f},
                                     {0, 0.035f, 0.35f}, {0, 0.02f, 0.29f}};
// The order matches kBuilders, so a gun's name plate and its model share an index.
constexpr const char* kNames[kCount] = {"SPARROW P9",      "MARLOW .38",     "KESTREL SMG",    "HARRIER AR",
                                        "BREAKER 12",      "LONGBOW SNIPER", "FALCON BLASTER", "TEMPEST CANNON",
                                        "VANGUARD ROTARY", "GLIMMER GOLD"};
// Maps 1..kCount to 0..kCount - 1 and sends everything else to the first gun: 7 gives 6, while 0
// and 11 both give 0. The table lookups rely on this and make no range check of their own.
int IndexOf(int number) { return (number >= 1 && number <= kCount ? number : 1) - 1; }
}  // namespace

// The controller is built on the first call and then shared by all guns, so it is handed out as
// const. A change to a clip here alters the recoil of every model.
std::shared_ptr<const AnimatorController> RecoilController() {
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "GunRecoil";
    using Ch = AnimationClip::Channel;
    AnimationClip idle{"Idle", 1, true};
    // A single zero key holds the gun at rest at its parent's origin, which is where Build leaves
    // it. Any offset in the view belongs on the parent, as with GunMount in BuildGunRig.
    idle.Track(Ch::Position, {{0, {0, 0, 0}}});
    idle.Track(Ch::Rotation, {{0, {0, 0, 0}}});
    AnimationClip shoot{"Shoot", 0.22f};
    // The kick peaks after 0.04 s, 0.05 back and 0.006 up, and the remaining 0.18 s bring the gun
    // back. The last key equals the first and falls on the clip's end, so the change to Idle shows
    // no jump.
    shoot.Track(Ch::Position, {{0, {0, 0, 0}}, {0.04f, {0, 0.006f, -0.05f}}, {0.22f, {0, 0, 0}}});
    shoot.Track(Ch::Rotation, {{0, {0, 0, 0}}, {0.04f, {-9, 0, 0}}, {0.22f, {0, 0, 0}}});
    c->AddState(idle).AddState(shoot);
    c->AddExit("Shoot", "Idle");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return shared;
}

// The object is named after the corrected index, not the number passed in, so Build(0, parent)
// creates "Gun1". Each call makes a new object, even if that gun already exists under the parent.
GameObject& Build(int number, Transform& parent) {
  int index = IndexOf(number);
  GameObject* gun = GameObject::Create("Gun" + std::to_string(index + 1), &parent);
  kBuilders[index](*gun);
  gun->AddComponent<Animator>()->controller = RecoilController();
  return *gun;
}

// The point is in the gun's unscaled axes, so it has to be placed under the same parent transform
// as the gun to land on the barrel.
Muzzle MuzzleOf(int number) { return kMuzzles[IndexOf(number)]; }

const char* NameOf(int number) { return kNames[IndexOf(number)]; }
}  // namespace GunModels

}  // namespace glimmerfold
