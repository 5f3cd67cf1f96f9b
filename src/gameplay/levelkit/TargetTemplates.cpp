/*
 * Turns bottle kinds, the bonus box and the fruit into game objects. One table row per kind
 * supplies name, tag and look; Tagged applies them with a collider, and the thrown, flying and
 * parachute templates add a rigid body and a landing check to that same bottle. Functions that
 * take a root build at once, while those returning a Template store a lambda that builds when it
 * is run. The bursts share MakeBurst, and each landing check is handed a GroundBurst template.
 */
#include "gameplay/levelkit/TargetTemplates.h"

#include <memory>

#include "content/ClipLibrary.h"
#include "gameplay/hits/AS_SoundOnHit.h"
#include "gameplay/hits/BottleCollisionCheck.h"
#include "gameplay/hits/WaterMelon.h"
#include "gameplay/levelkit/Shapes.h"
#include "gameplay/spawners/BottleThrow.h"
#include "gameplay/spawners/BottlrAddForce.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/visual/ParticleBurst.h"

namespace glimmerfold {

namespace TargetTemplates {
namespace {
using Shape = MeshRenderer::Shape;
using Pattern = MeshRenderer::Pattern;

// `name` is what ParseKind matches and object names use; `tag` goes on the root object. The alpha
// in `color` is for the glass, and BurstOf replaces it with 1.
struct KindLook {
  const char* name;
  const char* tag;
  Color color;
  Pattern pattern;
  Color patternColor;
};
// Row order must match the values of BottleKind, since Look indexes by int(k) without a check. A
// new kind needs a row at its own index and a higher bound in ParseKind's loop.
constexpr KindLook kLooks[] = {
    {"blue", "bottleblue", {0.15f, 0.42f, 0.95f, 0.85f}, Pattern::Stripes, {0.85f, 0.92f, 1, 1}},
    {"green", "bottleGreen", {0.15f, 0.75f, 0.3f, 0.85f}, Pattern::Dots, {0.9f, 1, 0.85f, 1}},
    {"yellow", "bottleYellow", {1.0f, 0.82f, 0.12f, 0.85f}, Pattern::Rings, {0.55f, 0.3f, 0.05f, 1}},
    {"pink", "bottlePink", {1.0f, 0.42f, 0.72f, 0.85f}, Pattern::Zigzag, {1, 0.95f, 1, 1}},
    {"special", "Spclbottle", {0.62f, 0.22f, 0.95f, 0.9f}, Pattern::Checker, {1, 0.8f, 0.2f, 1}},
};
const KindLook& Look(BottleKind k) { return kLooks[int(k)]; }

constexpr float kHeight = 0.9f;
constexpr float kWidth = 0.36f;

std::shared_ptr<const AnimatorController> BlastController() {
  // Built on the first call and then shared by the green bottles, hence const. Blast can start
  // from any state: it squashes the bottle to 0.8 of its height at 0.12 s and shrinks it to
  // nothing by 0.6 s, toward the base, which is the origin.
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "BottleBlast";
    AnimationClip idle{"Idle", 1, true};
    AnimationClip blast{"Blast", 0.6f};
    blast.Track(AnimationClip::Channel::Scale,
                {{0, {1, 1, 1}}, {0.12f, {1.35f, 0.8f, 1.35f}}, {0.45f, {0.15f, 0.1f, 0.15f}}, {0.6f, {0, 0, 0}}});
    idle.Track(AnimationClip::Channel::Scale, {{0, {1, 1, 1}}});
    c->AddState(idle).AddState(blast);
    c->AddTransition(AnimatorController::kAnyState, "Blast", "Blast");
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return shared;
}

// The glass and its label band, base at the origin.
void BottleLook(GameObject& root, BottleKind kind) {
  const KindLook& look = Look(kind);
  // Special is 12 percent larger: 0.9 * 1.12 = 1.008 tall and centred at 0.504, so its base stays
  // at 0. The collider does not take this factor.
  float grow = kind == BottleKind::Special ? 1.12f : 1.f;
  MeshRenderer& glass = Shapes::Part(root, "Glass", Shape::Bottle, {0, kHeight * grow / 2, 0},
                                     {kWidth * grow, kHeight * grow, kWidth * grow}, look.color);
  glass.glass = true;
  glass.pattern = look.pattern;
  glass.patternColor = look.patternColor;
  if (kind == BottleKind::Special) glass.emission = 0.55f;
  Shapes::Part(root, "Cap", Shape::Cylinder, {0, kHeight * grow + 0.015f, 0}, {0.07f, 0.03f, 0.07f},
               kind == BottleKind::Special ? Color{1, 0.8f, 0.2f, 1} : Color{0.85f, 0.85f, 0.8f, 1});
}

void BottleCollider(GameObject& root, BottleKind kind) {
  if (kind == BottleKind::Green) {
    // The green bottle's collider is a sphere round its body (the hit table switches it off).
    auto* sphere = root.AddComponent<SphereCollider>();
    // Spans y 0.09 to 0.63, leaving the neck out.
    sphere->center = {0, 0.36f, 0};
    sphere->radius = 0.27f;
  } else {
    // Runs from y 0 to 0.9 with radius 0.19, 0.01 wider than the ordinary glass.
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->center = {0, kHeight / 2, 0};
    capsule->radius = kWidth / 2 + 0.01f;
    capsule->height = kHeight;
  }
}

// The steps shared by standing and moving bottles. It adds no rigid body: on a stand or a mover
// the bottle belongs to its parent, and the templates below add their own. Only green gets an
// Animator.
void Tagged(GameObject& root, BottleKind kind) {
  root.tag = Look(kind).tag;
  BottleLook(root, kind);
  BottleCollider(root, kind);
  if (kind == BottleKind::Green) root.AddComponent<Animator>()->controller = BlastController();
}

// Colours and numbers are copied into the lambda, so callers may pass temporaries. No component is
// made and no clip looked up until the template runs.
Template MakeBurst(const char* name, Color color, Color second, int count, float life, bool chime) {
  return Template{name, [=](GameObject& root) {
                    auto* burst = root.AddComponent<ParticleBurst>();
                    burst->count = count;
                    burst->color = color;
                    burst->useSecondColor = true;
                    burst->secondColor = second;
                    burst->minSpeed = 1.5f;
                    burst->maxSpeed = 4.5f;
                    burst->size = 0.06f;
                    burst->sizeJitter = 0.5f;
                    burst->lifetime = life;
                    burst->lifetimeJitter = 0.3f;
                    burst->radius = 0.12f;
                    if (chime) {
                      auto* source = root.AddComponent<AudioSource>();
                      source->playOnAwake = false;
                      auto* sound = root.AddComponent<AS_SoundOnHit>();
                      sound->Sounds = {ClipLibrary::Get("SpclBottleShoot")};
                    }
                  }};
}
}  // namespace

// Exact, case-sensitive match on the table's names: "pink" is found, while "Pink" and the tag
// "bottlePink" give nullopt.
std::optional<BottleKind> ParseKind(std::string_view name) {
  for (int i = 0; i < 5; ++i)
    if (name == kLooks[i].name) return BottleKind(i);
  return std::nullopt;
}

const char* KindName(BottleKind kind) { return Look(kind).name; }
const char* TagOf(BottleKind kind) { return Look(kind).tag; }

void BuildBottle(GameObject& root, BottleKind kind) { Tagged(root, kind); }

Template ThrownBottle(BottleKind kind, int launch, float thrust) {
  return Template{std::string("Thrown") + KindName(kind), [=](GameObject& root) {
                    Tagged(root, kind);
                    auto* rb = root.AddComponent<Rigidbody>();
                    rb->mass = 1;
                    rb->allowSleep = false;
                    // Continuous detection sweeps the body between physics steps, so a fast bottle
                    // does not skip through a thin collider.
                    rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
                    root.AddComponent<BottlrAddForce>()->SpeedToMove = launch;
                    auto* lob = root.AddComponent<BottleThrow>();
                    lob->thrust = thrust;
                    lob->rotationSpeed = 240;
                    auto* landing = root.AddComponent<BottleCollisionCheck>();
                    landing->blastParticle = GroundBurst();
                  }};
}

// Unlike ThrownBottle it adds no component that launches it, so whoever makes the bottle has to
// set it moving, with `mass` chosen to suit.
Template FlyingBottle(BottleKind kind, float mass) {
  return Template{std::string("Flying") + KindName(kind), [=](GameObject& root) {
                    Tagged(root, kind);
                    auto* rb = root.AddComponent<Rigidbody>();
                    rb->mass = mass;
                    rb->allowSleep = false;
                    auto* landing = root.AddComponent<BottleCollisionCheck>();
                    landing->isFlyBottle = true;
                    landing->blastParticle = GroundBurst();
                  }};
}

Template ParachuteBottle(BottleKind kind) {
  return Template{
      std::string("Parachute") + KindName(kind), [=](GameObject& root) {
        Tagged(root, kind);
        // The canopy: a half-sphere of cloth on four lines, no collider.
        Shapes::Part(root, "Canopy", Shape::Sphere, {0, 1.7f, 0}, {1.3f, 0.55f, 1.3f}, {0.95f, 0.35f, 0.25f, 1});
        for (int i = 0; i < 4; ++i) {
          // The four corners in x and z: (-, +), (+, +), (-, -), (+, -). Each line is centred
          // halfway out at 0.225 and leans 0.45 * 35 = 15.75 degrees outward as it rises to the
          // canopy.
          float x = (i % 2 ? 0.45f : -0.45f), z = (i < 2 ? 0.45f : -0.45f);
          Shapes::Part(root, "Line", Shape::Cylinder, {x * 0.5f, 1.2f, z * 0.5f}, {0.01f, 0.85f, 0.01f},
                       {0.9f, 0.9f, 0.9f, 1}, {z * 35, 0, -x * 35});
        }
        auto* rb = root.AddComponent<Rigidbody>();
        rb->mass = 1;
        // Drag slows the fall: as linear damping under gravity of 9.81 it would settle near 9.81 /
        // 3.5 = 2.8 m/s. Frozen rotation keeps the canopy overhead.
        rb->drag = 3.5f;
        rb->freezeRotation = true;
        rb->allowSleep = false;
        auto* landing = root.AddComponent<BottleCollisionCheck>();
        landing->isFlyBottle = true;
        landing->blastParticle = GroundBurst();
      }};
}

// One collider on the root covers the crate; slats and band stick out slightly and are looks only.
// Without a rigid body of its own, a carried box stays part of its mover.
void BuildBox(GameObject& root) {
  root.tag = "Box";
  constexpr float s = 0.5f;
  Shapes::Part(root, "Crate", Shape::Box, {0, s / 2, 0}, {s, s, s}, {1, 0.85f, 0.55f, 1}).texture = "Crate";
  // Dark slats round the edges and a bright band: the bonus box reads as a crate of ammunition.
  const Color slat{0.38f, 0.24f, 0.1f, 1};
  for (float y : {0.03f, s - 0.03f})
    for (float z : {-s / 2, s / 2}) Shapes::Part(root, "Slat", Shape::Box, {0, y, z}, {s + 0.02f, 0.05f, 0.04f}, slat);
  Shapes::Part(root, "Band", Shape::Box, {0, s / 2, -s / 2 - 0.01f}, {0.3f, 0.12f, 0.02f}, {0.95f, 0.8f, 0.2f, 1})
      .emission = 0.3f;
  auto* box = root.AddComponent<BoxCollider>();
  box->center = {0, s / 2, 0};
  box->size = {s, s, s};
}

// The origin is the fruit's centre, not its base as with the bottles and the box.
void BuildFruit(GameObject& root) {
  MeshRenderer& melon =
      Shapes::Part(root, "Melon", Shape::Sphere, {0, 0, 0}, {0.32f, 0.28f, 0.28f}, {0.2f, 0.55f, 0.18f, 1});
  melon.pattern = Pattern::Stripes;
  melon.patternColor = {0.1f, 0.3f, 0.08f, 1};
  auto* sphere = root.AddComponent<SphereCollider>();
  sphere->radius = 0.15f;
  auto* rb = root.AddComponent<Rigidbody>();
  // Kinematic, so forces and gravity do not move it; its path comes from whatever moves the
  // object.
  rb->isKinematic = true;
  rb->useGravity = false;
  rb->allowSleep = false;
  auto* melonScript = root.AddComponent<WaterMelon>();
  melonScript->particles = {MakeBurst("MelonBurst", {0.9f, 0.15f, 0.2f, 1}, {0.25f, 0.6f, 0.2f, 1}, 30, 1.2f, false)};
  // A new controller for each fruit, where green bottles share one. Its Blast ends small, at 0.2
  // by 0.1, rather than at zero.
  auto c = std::make_shared<AnimatorController>();
  AnimationClip idle{"Idle", 1, true};
  idle.Track(AnimationClip::Channel::Scale, {{0, {1, 1, 1}}});
  AnimationClip blast{"Blast", 0.4f};
  blast.Track(AnimationClip::Channel::Scale, {{0, {1, 1, 1}}, {0.15f, {1.4f, 0.5f, 1.4f}}, {0.4f, {0.2f, 0.1f, 0.2f}}});
  c->AddState(idle).AddState(blast);
  c->AddTransition(AnimatorController::kAnyState, "Blast", "Blast");
  root.AddComponent<Animator>()->controller = c;
}

Template BurstOf(BottleKind kind) {
  const KindLook& look = Look(kind);
  // Shards are opaque: blue's alpha of 0.85 becomes 1 while its red, green and blue stay.
  Color shard{look.color.r, look.color.g, look.color.b, 1};
  return MakeBurst(kind == BottleKind::Special ? "SpclBurst" : "GlassBurst", shard, look.patternColor,
                   kind == BottleKind::Special ? 60 : 40, 0.9f, kind == BottleKind::Special);
}

Template WhiteSplash() { return MakeBurst("WhiteSplash", {1, 1, 1, 1}, {0.85f, 0.95f, 0.85f, 1}, 35, 1.5f, false); }

// The same burst whatever the bottle's kind; each call returns a new template, so the builders
// above need no shared one.
Template GroundBurst() {
  return MakeBurst("GroundBurst", {0.8f, 0.8f, 0.75f, 1}, {0.5f, 0.4f, 0.3f, 1}, 30, 0.8f, false);
}
}  // namespace TargetTemplates

}  // namespace glimmerfold
