/*
 * Scenery is built straight onto a root the caller supplies, with heights measured from its
 * origin. Still props are made of parts, and Solid gives a collider to those that must stop shots
 * or bear weight. Moving props put an unscaled child under the root, give it a turning or swinging
 * script and parent the bottles below it, so the bottles follow through the transform tree without
 * rigid bodies of their own.
 */
#include "gameplay/levelkit/PropTemplates.h"

#include <cmath>
#include <string>

#include "gameplay/levelkit/Shapes.h"
#include "gameplay/spawners/ObjectRotateTo.h"
#include "gameplay/spawners/Rotate.h"
#include "gameplay/spawners/RotateY.h"
#include "gameplay/spawners/StayUpright.h"
#include "gameplay/spawners/SwingOnRope.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace glimmerfold {

namespace PropTemplates {
namespace {
using Shape = MeshRenderer::Shape;
using Shapes::kDarkWood;
using Shapes::kWood;

// A box part that blocks shots and holds what stands on it.
MeshRenderer& Solid(GameObject& parent, const std::string& name, Vector3 pos, Vector3 size, Color color) {
  // The collider sits on the scaled part, so its default unit box comes out exactly `size`. A size
  // set on it later counts in units of that scale.
  MeshRenderer& part = Shapes::Part(parent, name, Shape::Box, pos, size, color);
  part.gameObject().AddComponent<BoxCollider>();
  return part;
}

// The parent should be unscaled, or the bottle would be stretched with it; hence the props make
// their parts beside the bottle, not above it in the tree.
GameObject& BottleAt(GameObject& parent, BottleKind kind, Vector3 localPos, Quaternion localRot = Quat::identity) {
  GameObject* bottle =
      GameObject::Create(std::string("Bottle_") + TargetTemplates::KindName(kind), &parent.transform());
  bottle->transform().SetLocalPosition(localPos);
  bottle->transform().SetLocalRotation(localRot);
  TargetTemplates::BuildBottle(*bottle, kind);
  return *bottle;
}
}  // namespace

// For height 1 the top is centred at 0.95 and the legs are 0.9 tall, centred at 0.45. The legs are
// looks without colliders.
void BuildTable(GameObject& root, float width, float height) {
  Solid(root, "Top", {0, height - 0.05f, 0}, {width, 0.1f, 0.8f}, kWood).texture = "Wood";
  for (float x : {-width / 2 + 0.1f, width / 2 - 0.1f})
    for (float z : {-0.3f, 0.3f})
      Shapes::Part(root, "Leg", Shape::Box, {x, (height - 0.1f) / 2, z}, {0.08f, height - 0.1f, 0.08f}, kDarkWood);
}

// Board i has its upper face at gap * i: with gap 0.8 the first is 0.06 thick and centred at 0.77.
// The sides run 0.05 past both ends of the stack, and the back has no collider.
void BuildShelf(GameObject& root, float width, int levels, float gap) {
  float top = gap * float(levels);
  for (float x : {-width / 2, width / 2}) Solid(root, "Side", {x, top / 2, 0}, {0.08f, top + 0.1f, 0.5f}, kDarkWood);
  Shapes::Part(root, "Back", Shape::Box, {0, top / 2, 0.24f}, {width, top, 0.03f}, {0.55f, 0.38f, 0.2f, 1});
  for (int i = 1; i <= levels; ++i)
    Solid(root, "Board" + std::to_string(i), {0, gap * float(i) - 0.03f, 0}, {width, 0.06f, 0.5f}, kWood).texture =
        "Wood";
}

void BuildCrate(GameObject& root, float size) {
  Solid(root, "Crate", {0, size / 2, 0}, {size, size, size}, {0.8f, 0.7f, 0.55f, 1}).texture = "Crate";
}

void BuildBarrel(GameObject& root) {
  MeshRenderer& drum =
      Shapes::Part(root, "Drum", Shape::Cylinder, {0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}, {0.75f, 0.2f, 0.15f, 1});
  drum.pattern = MeshRenderer::Pattern::Rings;
  drum.patternColor = {0.3f, 0.3f, 0.3f, 1};
  // A capsule has domed ends: with these sizes it has its full width only from y 0.3 to 0.6, and
  // the drum's rims stick out of it.
  auto* c = root.AddComponent<CapsuleCollider>();
  c->center = {0, 0.45f, 0};
  c->radius = 0.3f;
  c->height = 0.9f;
}

void BuildWall(GameObject& root, float width, float height) {
  Solid(root, "Wall", {0, height / 2, 0}, {width, height, 0.3f}, {0.9f, 0.85f, 0.8f, 1}).texture = "Brick";
}

// The plate fills the top 0.04, so its upper face is at `height`. The pole has no collider.
void BuildPost(GameObject& root, float height) {
  Shapes::Part(root, "Pole", Shape::Cylinder, {0, (height - 0.04f) / 2, 0}, {0.1f, height - 0.04f, 0.1f}, kDarkWood);
  Solid(root, "Plate", {0, height - 0.02f, 0}, {0.36f, 0.04f, 0.36f}, kWood);
}

void BuildTurntable(GameObject& root, float radius, const std::vector<BottleKind>& bottles) {
  Shapes::Part(root, "Stand", Shape::Cylinder, {0, 0.45f, 0}, {0.3f, 0.9f, 0.3f}, {0.3f, 0.3f, 0.32f, 1});
  GameObject* disc = GameObject::Create("Disc", &root.transform());
  disc->transform().SetLocalPosition({0, 0.95f, 0});
  disc->AddComponent<RotateY>();
  MeshRenderer& plate = Shapes::Part(*disc, "Plate", Shape::Cylinder, {0, 0, 0},
                                     {2 * radius + 0.5f, 0.1f, 2 * radius + 0.5f}, {0.85f, 0.8f, 0.7f, 1});
  plate.pattern = MeshRenderer::Pattern::Rings;
  plate.patternColor = {0.6f, 0.2f, 0.2f, 1};
  // Counted in the plate's scaled axes: radius 0.5 makes the plate 1.5 across and this box 1.05.
  // The corners of a 0.7 square lie 0.495 from the centre, just inside the round edge at 0.5.
  plate.gameObject().AddComponent<BoxCollider>()->size = {0.7f, 1, 0.7f};  // the hub under the bottles
  for (size_t i = 0; i < bottles.size(); ++i) {
    // Even spacing from +z: four bottles stand at 0, 90, 180 and 270 degrees. The division is
    // inside the loop, so an empty list cannot divide by zero.
    float a = float(i) / float(bottles.size()) * 2 * 3.14159265f;
    BottleAt(*disc, bottles[i], {radius * std::sin(a), 0.05f, radius * std::cos(a)});
  }
}

// Arm 0 starts pointing up. Bottles are fixed to the arms and point outward, so they pass the
// bottom upside down and need room there: with height 3 and radius 1.5 an ordinary bottle's glass
// comes down to 3 - 1.54 - 0.9 = 0.56.
void BuildWindmill(GameObject& root, float height, float radius, int speed, const std::vector<BottleKind>& bottles) {
  Shapes::Part(root, "Tower", Shape::Box, {0, height / 2, 0.25f}, {0.3f, height, 0.3f}, {0.9f, 0.88f, 0.82f, 1});
  // The hub's own x axis points at the player, so Rotate turns the arms in the view plane.
  GameObject* hub = GameObject::Create("Hub", &root.transform());
  hub->transform().SetLocalPosition({0, height, 0});
  hub->transform().SetLocalRotation(Quat::Euler(0, 90, 0));
  hub->AddComponent<Rotate>()->Speed = speed;
  Shapes::Part(*hub, "Cap", Shape::Sphere, {0, 0, 0}, {0.35f, 0.35f, 0.35f}, {0.75f, 0.2f, 0.15f, 1});
  for (size_t i = 0; i < bottles.size(); ++i) {
    float a = float(i) / float(bottles.size()) * 2 * 3.14159265f;
    // In the hub's axes the arms lie in its y-z plane.
    Quaternion armTurn = Quat::AngleAxis(a * Mathf::Rad2Deg, Vec3::right);
    GameObject* arm = GameObject::Create("Arm" + std::to_string(i), &hub->transform());
    arm->transform().SetLocalRotation(armTurn);
    Shapes::Part(*arm, "Sail", Shape::Box, {0, radius / 2, 0}, {0.05f, radius, 0.25f}, {0.95f, 0.95f, 0.9f, 1});
    Solid(*arm, "Tip", {0, radius + 0.02f, 0}, {0.3f, 0.04f, 0.3f}, Shapes::kDarkWood);
    BottleAt(*arm, bottles[i], {0, radius + 0.04f, 0});
  }
}

void BuildFerrisWheel(GameObject& root, float height, float radius, int speed, const std::vector<BottleKind>& bottles) {
  // The legs stand behind the wheel and lean together at the top: 0.9 gives a centre at x 0.45 and
  // a turn of 10.8 degrees.
  for (float x : {-0.9f, 0.9f})
    Shapes::Part(root, "Leg", Shape::Box, {x * 0.5f, height / 2, 0.3f}, {0.12f, height + 0.3f, 0.12f}, Shapes::kSteel,
                 {0, 0, x * 12});
  GameObject* hub = GameObject::Create("WheelHub", &root.transform());
  hub->transform().SetLocalPosition({0, height, 0});
  hub->transform().SetLocalRotation(Quat::Euler(0, 90, 0));  // its x axis at the player: Rotate turns it in view
  hub->AddComponent<Rotate>()->Speed = speed;
  Shapes::Part(*hub, "Axle", Shape::Sphere, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, {0.8f, 0.2f, 0.25f, 1});
  for (size_t i = 0; i < bottles.size(); ++i) {
    // In degrees, where the windmill's angle is in radians; six bottles give spokes 60 apart.
    float a = float(i) / float(bottles.size()) * 360;
    GameObject* spoke = GameObject::Create("Spoke" + std::to_string(i), &hub->transform());
    spoke->transform().SetLocalRotation(Quat::AngleAxis(a, Vec3::right));
    Shapes::Part(*spoke, "Rod", Shape::Box, {0, radius / 2, 0}, {0.04f, radius, 0.04f}, Shapes::kSteel);
    GameObject* seat = GameObject::Create("Seat" + std::to_string(i), &spoke->transform());
    seat->transform().SetLocalPosition({0, radius, 0});
    // Set as a world rotation after parenting, this cancels the hub's 90 degrees and the spoke's
    // angle, so the seat starts level in the root's axes.
    seat->transform().SetRotation(root.transform().rotation());
    seat->AddComponent<StayUpright>();
    // The seat hangs below the rim and the bottle stands on it.
    Solid(*seat, "SeatBoard", {0, -0.3f, 0}, {0.5f, 0.05f, 0.4f}, {0.95f, 0.8f, 0.25f, 1});
    BottleAt(*seat, bottles[i], {0, -0.27f, 0});
  }
}

void BuildRopeSwing(GameObject& root, float height, float length, float swing, float period,
                    const std::vector<BottleKind>& bottles) {
  // Three bottles give a span of 4, with uprights at -2 and 2.
  const float span = 1.2f * float(bottles.size()) + 0.4f;
  for (float x : {-span / 2, span / 2})
    Shapes::Part(root, "Upright", Shape::Box, {x, height / 2, 0}, {0.12f, height, 0.12f}, kDarkWood);
  Shapes::Part(root, "Beam", Shape::Box, {0, height, 0}, {span + 0.12f, 0.12f, 0.12f}, kDarkWood);
  for (size_t i = 0; i < bottles.size(); ++i) {
    GameObject* rope = GameObject::Create("Rope" + std::to_string(i), &root.transform());
    // Centres the row: three ropes hang at -1.2, 0 and 1.2, two at -0.6 and 0.6. Inside the loop
    // the list is not empty, so size() - 1 cannot wrap. The pivot is the beam's underside, and
    // cord and bottle hang below it, so turning this object swings both.
    rope->transform().SetLocalPosition({1.2f * (float(i) - float(bottles.size() - 1) / 2), height - 0.06f, 0});
    auto* swingOn = rope->AddComponent<SwingOnRope>();
    swingOn->amplitude = swing;
    swingOn->period = period;
    swingOn->phase = float(i) * 0.37f;
    Shapes::Part(*rope, "Cord", Shape::Cylinder, {0, -length / 2, 0}, {0.03f, length, 0.03f}, {0.8f, 0.72f, 0.5f, 1});
    // The bottle hangs by its neck: its base is a bottle's height below the rope's end.
    BottleAt(*rope, bottles[i], {0, -length - 0.62f, 0});
  }
}

void BuildSpinner(GameObject& root, Vector3 speeds, float width, float height) {
  Shapes::Part(root, "Pole", Shape::Cylinder, {0, 0.6f, 0}, {0.08f, 1.2f, 0.08f}, kDarkWood);
  GameObject* board = GameObject::Create("Board", &root.transform());
  // The board turns about its centre. Unturned, its lower edge meets the pole's top at 1.2, so
  // height 0.8 puts the centre at 1.6.
  board->transform().SetLocalPosition({0, 1.2f + height / 2, 0});
  auto* turn = board->AddComponent<ObjectRotateTo>();
  turn->xSpeed = speeds.x;
  turn->ySpeed = speeds.y;
  turn->zSpeed = speeds.z;
  MeshRenderer& sign = Solid(*board, "Sign", {0, 0, 0}, {width, height, 0.06f}, {0.95f, 0.85f, 0.3f, 1});
  sign.pattern = MeshRenderer::Pattern::Zigzag;
  sign.patternColor = {0.8f, 0.25f, 0.2f, 1};
}
}  // namespace PropTemplates

}  // namespace glimmerfold
