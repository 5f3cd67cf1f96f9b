/*
 * Each function here returns a template whose lambda fills an empty root object when it runs. The
 * root gets its rigid body from Glide, then the visible parts and one collider, and Carry adds the
 * load last. Parts that turn, flap or bob sit under child objects of their own, which keeps
 * animation off the transform that physics moves. The lambdas copy speed, load and paint, so a
 * template outlives the call that made it.
 */
#include "gameplay/levelkit/MoverTemplates.h"

#include <string>

#include "gameplay/levelkit/Shapes.h"
#include "gameplay/spawners/BottlrAddForce.h"
#include "gameplay/spawners/Rotate.h"
#include "gameplay/spawners/flyanim.h"
#include "platform/anim/Animation.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace glimmerfold {

namespace MoverTemplates {
namespace {
using Shape = MeshRenderer::Shape;
using Ch = AnimationClip::Channel;

// Rotation is frozen so that a hit or an uneven load cannot turn the root off its forward axis;
// wheels and wings still turn because they are child transforms. Sleep is off so physics keeps
// stepping the body.
void Glide(GameObject& root, int speed) {
  auto* rb = root.AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->freezeRotation = true;
  rb->allowSleep = false;
  rb->mass = 1;
  root.AddComponent<BottlrAddForce>()->SpeedToMove = speed;
}

// The load as a child standing at `at` (its base), or hanging when `hang`.
void Carry(GameObject& root, const Load& load, Vector3 at, bool hang) {
  // A box wins when both are set, and it ignores `hang`: its base goes at `at` either way.
  if (load.box) {
    GameObject* box = GameObject::Create("BonusBox", &root.transform());
    box->transform().SetLocalPosition(at);
    TargetTemplates::BuildBox(*box);
    return;
  }
  if (!load.bottle) return;
  GameObject* bottle =
      GameObject::Create(std::string("Bottle_") + TargetTemplates::KindName(*load.bottle), &root.transform());
  // A bottle's origin is its base, so a hanging one is lowered by most of its 0.9 height. The bird
  // passes y -0.2, which puts the base at -1.05.
  bottle->transform().SetLocalPosition(hang ? at - Vector3(0, 0.85f, 0) : at);
  TargetTemplates::BuildBottle(*bottle, *load.bottle);
  if (hang)
    Shapes::Part(root, "String", Shape::Cylinder, at - Vector3(0, 0.03f, 0), {0.012f, 0.06f, 0.012f},
                 {0.9f, 0.9f, 0.85f, 1});
}

// The wing object is the hinge: feathers 0.84 wide, centred 0.42 out, start exactly at its origin,
// so a turn about z flaps from the shoulder. `side` is -1 or 1 and mirrors offsets and angles: at
// time 0 the left wing is at +35 and the right at -35, both tips down.
GameObject& Wing(GameObject& body, float side, Color feathers, Color tips) {
  GameObject* wing = GameObject::Create(side < 0 ? "WingLeft" : "WingRight", &body.transform());
  wing->transform().SetLocalPosition({side * 0.16f, 0.1f, 0});
  Shapes::Part(*wing, "Feathers", Shape::Box, {side * 0.42f, 0, 0}, {0.84f, 0.04f, 0.42f}, feathers);
  Shapes::Part(*wing, "Tip", Shape::Box, {side * 0.95f, 0, -0.04f}, {0.24f, 0.04f, 0.34f}, tips);
  auto* anim = wing->AddComponent<Animation>();
  AnimationClip fly{"BirdFly", 0.4f, true};
  // The last key repeats the first, so the beat closes without a jump.
  fly.Track(Ch::Rotation, {{0, {0, 0, side * -35}}, {0.2f, {0, 0, side * 30}}, {0.4f, {0, 0, side * -35}}});
  anim->AddClip(fly);
  wing->AddComponent<flyanim>();
  return *wing;
}
}  // namespace

Template Bird(int speed, Load load) {
  return Template{
      "Bird", [=](GameObject& root) {
        Glide(root, speed);
        const Color feathers{0.92f, 0.92f, 0.95f, 1}, tips{0.3f, 0.32f, 0.38f, 1};
        Shapes::Part(root, "Body", Shape::Capsule, {0, 0, 0}, {0.36f, 0.42f, 0.36f}, feathers, {90, 0, 0});
        Shapes::Part(root, "Head", Shape::Sphere, {0, 0.1f, 0.46f}, {0.28f, 0.28f, 0.28f}, feathers);
        Shapes::Part(root, "Beak", Shape::Box, {0, 0.08f, 0.64f}, {0.07f, 0.07f, 0.16f}, {0.95f, 0.6f, 0.1f, 1});
        Shapes::Part(root, "Tail", Shape::Box, {0, 0.02f, -0.48f}, {0.3f, 0.04f, 0.2f}, tips);
        Wing(root, -1, feathers, tips);
        Wing(root, 1, feathers, tips);
        auto* collider = root.AddComponent<CapsuleCollider>();
        // Direction 2 is the z axis, along the body. The capsule ends at z 0.525, so the beak's
        // tip at 0.72 lies outside it.
        collider->direction = 2;
        collider->radius = 0.2f;
        collider->height = 1.05f;
        Carry(root, load, {0, -0.2f, 0}, true);
      }};
}

Template Car(int speed, Load load, Color paint) {
  return Template{"Car", [=](GameObject& root) {
                    Glide(root, speed);
                    // The car drives along its forward axis; its wheels turn about its x axis.
                    Shapes::Part(root, "Chassis", Shape::Box, {0, 0.45f, 0}, {1.5f, 0.45f, 2.9f}, paint);
                    Shapes::Part(root, "Cabin", Shape::Box, {0, 0.88f, -0.2f}, {1.3f, 0.45f, 1.5f}, paint);
                    // The block is 0.02 wider than the cabin but shorter and lower, so glass shows
                    // 0.01 proud at the left and right and stays hidden elsewhere.
                    MeshRenderer& glass = Shapes::Part(root, "Windows", Shape::Box, {0, 0.88f, -0.2f},
                                                       {1.32f, 0.32f, 1.3f}, {0.6f, 0.8f, 0.95f, 0.6f});
                    glass.glass = true;
                    for (float x : {-0.75f, 0.75f})
                      for (float z : {-0.95f, 0.95f}) {
                        GameObject* axle = GameObject::Create("Axle", &root.transform());
                        axle->transform().SetLocalPosition({x, 0.3f, z});
                        // Rolling without slipping: speed over the tyre's radius (half of 0.58),
                        // in degrees, cut to an int. Speed 5 gives 5 / 0.29 = 17.24 rad/s, stored
                        // as 987. Change the diameter and this 0.29 together.
                        axle->AddComponent<Rotate>()->Speed = int(float(speed) / 0.29f * Mathf::Rad2Deg);
                        MeshRenderer& tyre = Shapes::Part(*axle, "Tyre", Shape::Cylinder, {0, 0, 0},
                                                          {0.58f, 0.22f, 0.58f}, {0.08f, 0.08f, 0.08f, 1}, {0, 0, 90});
                        tyre.pattern = MeshRenderer::Pattern::Rings;
                        tyre.patternColor = {0.55f, 0.55f, 0.55f, 1};
                      }
                    for (float x : {-0.5f, 0.5f})
                      Shapes::Part(root, "Lamp", Shape::Sphere, {x, 0.5f, 1.46f}, {0.2f, 0.15f, 0.05f},
                                   {1, 0.95f, 0.7f, 1})
                          .emission = 0.8f;
                    auto* box = root.AddComponent<BoxCollider>();
                    // Covers y 0.2 to 1.1, clear of the ground; the load's base at 1.11 is just
                    // above it.
                    box->center = {0, 0.65f, 0};
                    box->size = {1.5f, 0.9f, 2.9f};
                    Carry(root, load, {0, 1.11f, -0.2f}, false);
                  }};
}

Template Animal(int speed, Load load) {
  return Template{
      "Goat", [=](GameObject& root) {
        Glide(root, speed);
        const Color coat{0.92f, 0.9f, 0.85f, 1}, horn{0.5f, 0.45f, 0.35f, 1};
        // The clip keys a local position, so the looks hang under this child; on the root it would
        // fight the rigid body's movement. Collider and load stay on the root and do not bob.
        GameObject* trot = GameObject::Create("Trot", &root.transform());
        Shapes::Part(*trot, "Body", Shape::Capsule, {0, 0.7f, 0}, {0.4f, 0.45f, 0.4f}, coat, {90, 0, 0});
        Shapes::Part(*trot, "Head", Shape::Box, {0, 0.95f, 0.55f}, {0.2f, 0.22f, 0.32f}, coat);
        for (float x : {-0.07f, 0.07f})
          Shapes::Part(*trot, "Horn", Shape::Box, {x, 1.12f, 0.5f}, {0.04f, 0.16f, 0.04f}, horn, {-20, 0, 0});
        Shapes::Part(*trot, "Tail", Shape::Box, {0, 0.8f, -0.48f}, {0.06f, 0.15f, 0.06f}, coat, {30, 0, 0});
        for (float x : {-0.12f, 0.12f})
          for (float z : {-0.3f, 0.3f})
            Shapes::Part(*trot, "Leg", Shape::Box, {x, 0.25f, z}, {0.07f, 0.5f, 0.07f}, coat);
        auto* bob = trot->AddComponent<Animation>();
        AnimationClip clip{"Trot", 0.35f, true};
        clip.Track(Ch::Position, {{0, {0, 0, 0}}, {0.17f, {0, 0.05f, 0}}, {0.35f, {0, 0, 0}}});
        bob->AddClip(clip);
        bob->clip = "Trot";
        bob->playAutomatically = true;
        auto* box = root.AddComponent<BoxCollider>();
        box->center = {0, 0.75f, 0.05f};
        // Spans y 0.5 to 1.0. The legs below have no collider, and the load stands level with the
        // top face.
        box->size = {0.4f, 0.5f, 1.1f};
        Carry(root, load, {0, 1.0f, -0.05f}, false);
      }};
}

Template Wheel(int speed) {
  return Template{"Wheel", [=](GameObject& root) {
                    Glide(root, speed);
                    // Rolls along its forward axis about its x axis (the axle), so a wheel sent
                    // across the range shows the player its whole face.
                    GameObject* spin = GameObject::Create("Spin", &root.transform());
                    spin->transform().SetLocalPosition({0, 0.6f, 0});
                    // The car's rolling rule with radius 0.6: speed 5 gives 477 degrees per
                    // second.
                    spin->AddComponent<Rotate>()->Speed = int(float(speed) / 0.6f * Mathf::Rad2Deg);
                    MeshRenderer& tyre = Shapes::Part(*spin, "Tyre", Shape::Cylinder, {0, 0, 0}, {1.2f, 0.35f, 1.2f},
                                                      {0.1f, 0.1f, 0.1f, 1}, {0, 0, 90});
                    tyre.pattern = MeshRenderer::Pattern::Zigzag;
                    tyre.patternColor = {0.35f, 0.35f, 0.35f, 1};
                    Shapes::Part(*spin, "Hub", Shape::Cylinder, {0, 0, 0}, {0.5f, 0.37f, 0.5f},
                                 {0.75f, 0.75f, 0.78f, 1}, {0, 0, 90});
                    // Kept on the root, so the box does not turn with the tyre.
                    auto* box = root.AddComponent<BoxCollider>();
                    box->center = {0, 0.6f, 0};
                    box->size = {0.35f, 1.2f, 1.2f};
                  }};
}
}  // namespace MoverTemplates

}  // namespace glimmerfold
