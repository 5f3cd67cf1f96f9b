/*
 * Registers the builders that turn a named level entry and its text parameters into objects:
 * targets, people, props and spawners. A builder receives a root that is expected to stand in its
 * place already, reads its parameters with defaults, fills the root and returns true, or returns
 * false with a message in `error`. The number readers report into that same string, so a builder
 * can read several values and check once. The small parsers at the top turn names and comma lists
 * into bottle kinds and loads for the builders below.
 */
#include "gameplay/levelkit/GameplayKinds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/hits/GlassPane.h"
#include "gameplay/hits/TargetCharacter.h"
#include "gameplay/hits/redbottle.h"
#include "gameplay/levelkit/CharacterTemplates.h"
#include "gameplay/levelkit/LevelKinds.h"
#include "gameplay/levelkit/MoverTemplates.h"
#include "gameplay/levelkit/PropTemplates.h"
#include "gameplay/levelkit/Shapes.h"
#include "gameplay/levelkit/TargetTemplates.h"
#include "gameplay/spawners/BottleSpawner.h"
#include "gameplay/spawners/FlightMoveInstance.h"
#include "gameplay/spawners/Ins.h"
#include "gameplay/spawners/InstCar.h"
#include "gameplay/spawners/InstantiateAnimal.h"
#include "gameplay/spawners/MoveChar.h"
#include "gameplay/spawners/PARRASHOOT.h"
#include "gameplay/spawners/Wind.h"
#include "gameplay/spawners/birdinstanciate.h"
#include "gameplay/spawners/birdrelease.h"
#include "gameplay/spawners/carmoveinstan.h"
#include "gameplay/spawners/instanciatebottle.h"
#include "gameplay/spawners/randomrange.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace glimmerfold {

namespace {
using Load = MoverTemplates::Load;

// Cuts the text at commas and drops empty parts, so "blue,,pink" gives two names and an empty text
// gives none. Spaces are kept: "blue, pink" yields " pink" with its space.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The start may equal the size after a trailing comma. For "a," the second round starts at 2,
  // finds no comma, takes an empty part and stops.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) out.push_back(part);
    // This exit is needed: adding 1 to npos wraps to 0, and the scan would begin again from the
    // front.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// Writes `out` only when the name is known. On failure `out` keeps its old value, which in these
// callers is uninitialised, so they must return without reading it.
bool Kind(const std::string& text, BottleKind& out, std::string& error) {
  auto k = TargetTemplates::ParseKind(text);
  if (!k) {
    error = "expected a bottle kind (blue, green, yellow, pink, special), found '" + text + "'";
    return false;
  }
  out = *k;
  return true;
}

// Reads a comma list of kinds, keeping its order and its duplicates. It stops at the first unknown
// name with Kind's message, and `out` then holds the names before it.
bool Kinds(const LevelParams& p, const char* key, const std::string& def, std::vector<BottleKind>& out,
           std::string& error) {
  out.clear();
  for (const std::string& name : Split(p.Text(key, def))) {
    BottleKind k;
    if (!Kind(name, k, error)) return false;
    out.push_back(k);
  }
  // A value made only of commas gets this far, because Split drops the empty parts. The builders
  // that call this can therefore count on at least one bottle.
  if (out.empty()) {
    error = std::string("expected at least one bottle kind for ") + key;
    return false;
  }
  return true;
}

// Reads what a mover carries: a box, nothing, or one bottle. The result is reset first, so nothing
// from an earlier call is left in it.
bool LoadOf(const std::string& text, Load& out, std::string& error) {
  out = Load{};
  if (text == "none") return true;
  if (text == "box") {
    out.box = true;
    return true;
  }
  BottleKind k;
  if (!Kind(text, k, error)) {
    // Cuts the leading "expected " from Kind's message and puts a longer opening in front, giving
    // "expected box, none or a bottle kind (...), found 'x'". Kind's message has to go on starting
    // with that word, or the cut removes the wrong characters.
    error = "expected box, none or " + error.substr(std::string("expected ").size());
    return false;
  }
  out.bottle = k;
  return true;
}

// A spawn point under the spawner, `offset` along the spawner's own axes.
Transform* Point(GameObject& root, const char* name, Vector3 offset = {0, 0, 0}) {
  // Being a child, the point follows the spawner when that is moved or turned.
  GameObject* g = GameObject::Create(name, &root.transform());
  g->transform().SetLocalPosition(offset);
  return &g->transform();
}

// A point of a level in world units, for the walker's targets.
GameObject& Marker(const char* name, Vector3 world) {
  // Made without a parent on purpose: a marker under the walker would move along with it and never
  // come nearer.
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(world);
  return *g;
}

using Builder = LevelKinds::Builder;

// Registers the plain targets, and the thrown bottle, which can also be placed straight into a
// level.
void Bottles() {
  const std::pair<const char*, BottleKind> bottles[] = {{"BottleBlue", BottleKind::Blue},
                                                        {"BottleGreen", BottleKind::Green},
                                                        {"BottleYellow", BottleKind::Yellow},
                                                        {"BottlePink", BottleKind::Pink},
                                                        {"BottleSpecial", BottleKind::Special}};
  // The capture copies the kind, since the builder can be called after this function has returned
  // and the local array is gone.
  for (auto [name, kind] : bottles)
    LevelKinds::Register(name, [kind = kind](GameObject& root, const LevelParams&, std::string&) {
      TargetTemplates::BuildBottle(root, kind);
      return true;
    });
  LevelKinds::Register("Box", [](GameObject& root, const LevelParams&, std::string&) {
    TargetTemplates::BuildBox(root);
    return true;
  });
  LevelKinds::Register("ThrownBottle", [](GameObject& root, const LevelParams& p, std::string& error) {
    BottleKind kind;
    if (!Kind(p.Text("kind", "blue"), kind, error)) return false;
    int launch = p.Int("launch", 8, &error);
    float thrust = p.Float("thrust", 900, &error);
    // One check covers both numbers, so the bottle is not built from a value that failed to parse.
    if (!error.empty()) return false;
    // The template's build function is run on the root itself, so the level entry becomes the
    // bottle instead of something that spawns it.
    TargetTemplates::ThrownBottle(kind, launch, thrust).build(root);
    return true;
  });
}

// Registers the standing figure and the walking one. Both go through BuildCharacter; the walker
// adds a mover, and if asked a bicycle and a bottle on the head.
void People() {
  LevelKinds::Register("Character", [](GameObject& root, const LevelParams& p, std::string& error) {
    CharacterTemplates::Options o;
    o.hands = p.Bool("hands", false, &error);
    // An unknown shirt name gives red and no error, unlike an unknown fruit value below.
    o.shirt = CharacterTemplates::ShirtColor(p.Text("shirt", "red"));
    std::string fruit = p.Text("fruit", "none");
    if (fruit != "none" && fruit != "left" && fruit != "right" && fruit != "both") {
      // This message replaces one that a bad `hands` value may have left.
      error = "expected fruit=none, left, right or both, found '" + fruit + "'";
      return false;
    }
    o.fruitLeft = fruit == "left" || fruit == "both";
    o.fruitRight = fruit == "right" || fruit == "both";
    if (!error.empty()) return false;
    CharacterTemplates::BuildCharacter(root, o);
    return true;
  });
  LevelKinds::Register("Walker", [](GameObject& root, const LevelParams& p, std::string& error) {
    // Without `front` and `back` the walk runs 8 units to either side of the root along the
    // world's x axis, whatever way the root is turned.
    Vector3 here = root.transform().position();
    Vector3 front = p.Vec3("front", here + Vector3(8, 0, 0), &error);
    Vector3 back = p.Vec3("back", here - Vector3(8, 0, 0), &error);
    float speed = p.Float("speed", 1.5f, &error);
    bool cycle = p.Bool("cycle", false, &error);
    Load load;
    if (!error.empty() || !LoadOf(p.Text("carry", "none"), load, error)) return false;
    // The walker turns back once it is within 5 units of its marker, so the markers stand
    // 5 units beyond the ends written in the file: the figure turns where the file says.
    Vector3 along = front - back;
    // Ends that coincide would give a zero vector, which cannot be normalised, so they are turned
    // away before the division.
    if (glm::length(along) < 0.5f) {
      error = "expected front and back at least 0.5 units apart";
      return false;
    }
    along = glm::normalize(along);
    auto* walk = root.AddComponent<MoveChar>();
    // With front at x = 8 and back at x = -8, `along` is (1, 0, 0) and the markers stand at 13 and
    // -13. Turning 5 units short of them puts the turns at 8 and -8.
    walk->MoveToPos = &Marker("WalkFront", front + along * MoveChar::kTurnDistance);
    walk->MoveToBackPos = &Marker("WalkBack", back - along * MoveChar::kTurnDistance);
    // A rider goes at twice the written speed: the default 1.5 becomes 3.
    walk->SpeedToMove = cycle ? speed * 2 : speed;

    // The figure faces the walker's forward axis (a character is built facing the player,
    // so half a turn); place the walker with its yaw towards `front`.
    GameObject* figure = GameObject::Create("Figure", &root.transform());
    figure->transform().SetLocalRotation(Quat::Euler(0, 180, 0));
    CharacterTemplates::Options o;
    o.shirt = CharacterTemplates::ShirtColor(p.Text("shirt", "blue"));
    o.hands = p.Bool("hands", false, &error);
    o.boardYaw = 90;  // the figure faces along the walk; its boards face across it
    // The character component lands on the figure and not on the root, which holds the mover.
    TargetCharacter& character = CharacterTemplates::BuildCharacter(*figure, o);
    if (cycle) {
      // Lifts the rider onto the bicycle. The bicycle hangs under the root, beside the figure, so
      // neither this lift nor the figure's half turn reaches it.
      figure->transform().SetLocalPosition({0, 0.45f, 0});
      GameObject& bike = CharacterTemplates::BuildCycle(root);
      // BuildCycle lays the bicycle along x with the fork at the positive end. A turn of -90
      // degrees brings that end to +z, the way the walker faces.
      bike.transform().SetLocalRotation(Quat::Euler(0, -90, 0));
      // The options have no field for the cycle, so these are set by hand. Start reads `cycleChar`
      // to choose the pedalling move, so it must be set before Start runs; Die uses both to hide
      // the bicycle.
      character.cycleChar = true;
      character.cycleObject = &bike;
    }
    if (load.bottle) {
      // A child of the figure, so the bottle travels and turns with it, and a rider's lift raises
      // it too.
      GameObject* bottle = GameObject::Create("HeadBottle", &figure->transform());
      bottle->transform().SetLocalPosition({0, 2.25f, 0});
      TargetTemplates::BuildBottle(*bottle, *load.bottle);
      // Balanced on a stick above the head; neither stops a shot.
      Shapes::Part(*figure, "Stick", MeshRenderer::Shape::Cylinder, {0, 2.03f, 0}, {0.03f, 0.42f, 0.03f},
                   Shapes::kDarkWood);
      Shapes::Part(*figure, "Tray", MeshRenderer::Shape::Cylinder, {0, 2.24f, 0}, {0.34f, 0.02f, 0.34f}, Shapes::kWood);
    }
    // `hands` is read after the first check, so a bad value shows up only here, when the root has
    // already been filled.
    return error.empty();
  });
}

// A little shuttle train: an engine and one flat wagon per bottle, run to and fro by the
// walker's mover between the ends written in the file.
bool BuildTrain(GameObject& root, const LevelParams& p, std::string& error) {
  std::vector<BottleKind> bottles;
  Vector3 here = root.transform().position();
  Vector3 front = p.Vec3("front", here + Vector3(6, 0, 0), &error);
  Vector3 back = p.Vec3("back", here - Vector3(6, 0, 0), &error);
  float speed = p.Float("speed", 2.5f, &error);
  if (!error.empty() || !Kinds(p, "bottles", "blue,yellow,pink", bottles, error)) return false;
  Vector3 along = front - back;
  // The same guard as for the walker: the direction needs two separate ends.
  if (glm::length(along) < 0.5f) {
    error = "expected front and back at least 0.5 units apart";
    return false;
  }
  along = glm::normalize(along);
  auto* run = root.AddComponent<MoveChar>();
  // The same overshoot as for the walker: with the default front 6 units out, the marker stands 11
  // units out and the train turns at 6.
  run->MoveToPos = &Marker("TrainFront", front + along * MoveChar::kTurnDistance);
  run->MoveToBackPos = &Marker("TrainBack", back - along * MoveChar::kTurnDistance);
  run->SpeedToMove = speed;
  // Along the train's own forward axis: the engine first, the wagons behind it.
  const Color paint = CharacterTemplates::ShirtColor(p.Text("paint", "red"));
  Shapes::Part(root, "Engine", MeshRenderer::Shape::Box, {0, 0.45f, 0}, {0.7f, 0.8f, 1.2f}, paint);
  Shapes::Part(root, "Chimney", MeshRenderer::Shape::Cylinder, {0, 1.0f, 0.35f}, {0.18f, 0.35f, 0.18f},
               {0.15f, 0.15f, 0.17f, 1});
  for (size_t i = 0; i < bottles.size(); ++i) {
    // Wagon centres fall at -1.1, -2.2, -3.3 and so on. A wagon is 0.9 long, which leaves 0.2
    // between neighbours, and the first starts at -0.65, just behind the engine's end at -0.6.
    const float z = -1.1f * float(i + 1);
    Shapes::Part(root, "Wagon" + std::to_string(i), MeshRenderer::Shape::Box, {0, 0.25f, z}, {0.7f, 0.3f, 0.9f},
                 Shapes::kWood);
    GameObject* bottle = GameObject::Create("WagonBottle", &root.transform());
    // The wagon is 0.3 high and centred at 0.25, so its top is at 0.4, where the bottle stands.
    bottle->transform().SetLocalPosition({0, 0.4f, z});
    TargetTemplates::BuildBottle(*bottle, bottles[i]);
  }
  return true;
}

// Registers the scenery and the moving stands that carry bottles. The range checks here guard
// sizes that would make no sensible shape; the building itself is left to PropTemplates.
void Props() {
  LevelKinds::Register("Train", BuildTrain);
  LevelKinds::Register("Table", [](GameObject& root, const LevelParams& p, std::string& error) {
    float w = p.Float("width", 2, &error), h = p.Float("height", 1, &error);
    // Built before the error is looked at, so a false return can leave a table on the root.
    // Several of the simple props below work the same way.
    PropTemplates::BuildTable(root, w, h);
    return error.empty();
  });
  LevelKinds::Register("Shelf", [](GameObject& root, const LevelParams& p, std::string& error) {
    float w = p.Float("width", 2, &error), gap = p.Float("gap", 0.8f, &error);
    int levels = p.Int("levels", 2, &error);
    // Sets the message without returning; the next line returns for this and for a number that
    // failed to parse.
    if (levels < 1 || levels > 6) error = "expected levels=1..6, found " + std::to_string(levels);
    if (!error.empty()) return false;
    PropTemplates::BuildShelf(root, w, levels, gap);
    return true;
  });
  LevelKinds::Register("Crate", [](GameObject& root, const LevelParams& p, std::string& error) {
    PropTemplates::BuildCrate(root, p.Float("size", 0.8f, &error));
    return error.empty();
  });
  LevelKinds::Register("Barrel", [](GameObject& root, const LevelParams&, std::string&) {
    PropTemplates::BuildBarrel(root);
    return true;
  });
  LevelKinds::Register("Wall", [](GameObject& root, const LevelParams& p, std::string& error) {
    // C++ leaves open which of the two reads runs first, so neither may depend on the other.
    PropTemplates::BuildWall(root, p.Float("width", 3, &error), p.Float("height", 1, &error));
    return error.empty();
  });
  LevelKinds::Register("Post", [](GameObject& root, const LevelParams& p, std::string& error) {
    PropTemplates::BuildPost(root, p.Float("height", 1.2f, &error));
    return error.empty();
  });
  LevelKinds::Register("Turntable", [](GameObject& root, const LevelParams& p, std::string& error) {
    std::vector<BottleKind> bottles;
    float radius = p.Float("radius", 1, &error);
    // The order matters: Kinds is skipped when a number has already failed, so its message cannot
    // replace the first one.
    if (!error.empty() || !Kinds(p, "bottles", "blue,yellow,pink", bottles, error)) return false;
    PropTemplates::BuildTurntable(root, radius, bottles);
    return true;
  });
  LevelKinds::Register("Windmill", [](GameObject& root, const LevelParams& p, std::string& error) {
    std::vector<BottleKind> bottles;
    float height = p.Float("height", 3, &error), radius = p.Float("radius", 1.4f, &error);
    int speed = p.Int("speed", 40, &error);
    if (!error.empty() || !Kinds(p, "bottles", "blue,yellow,pink,green", bottles, error)) return false;
    PropTemplates::BuildWindmill(root, height, radius, speed, bottles);
    return true;
  });
  LevelKinds::Register("RopeSwing", [](GameObject& root, const LevelParams& p, std::string& error) {
    std::vector<BottleKind> bottles;
    float height = p.Float("height", 3.2f, &error), length = p.Float("length", 1.2f, &error);
    float swing = p.Float("swing", 30, &error), period = p.Float("period", 2.6f, &error);
    if (!error.empty() || !Kinds(p, "bottles", "blue,pink,yellow", bottles, error)) return false;
    // At the default height of 3.2 the rope may be 0.2 to 2.4 long. With a height below 1 no
    // length passes, so the entry fails whatever is written.
    if (length < 0.2f || length > height - 0.8f) {
      error = "expected length= from 0.2 to height - 0.8, found " + p.Text("length");
      return false;
    }
    if (period <= 0 || swing < 0 || swing > 80) {
      error = "expected period= above 0 and swing= from 0 to 80 degrees";
      return false;
    }
    PropTemplates::BuildRopeSwing(root, height, length, swing, period, bottles);
    return true;
  });
  // A pane of glass on a low frame; two shots break it. Tagged "Glass" for the hit table.
  LevelKinds::Register("GlassPane", [](GameObject& root, const LevelParams& p, std::string& error) {
    float w = p.Float("width", 1.6f, &error), h = p.Float("height", 1.2f, &error), base = p.Float("base", 0.8f, &error);
    // Two is only the default; the level may ask for one to three.
    int hits = p.Int("hits", 2, &error);
    if (!error.empty()) return false;
    if (w <= 0.1f || h <= 0.1f || hits < 1 || hits > 3) {
      error = "expected width= and height= above 0.1 and hits= from 1 to 3";
      return false;
    }
    // A post on each side runs from the ground to the top of the pane. With base 0.8 and height
    // 1.2 it is 2 tall, centred at 1, and the posts stand at x = -0.8 and 0.8.
    for (float x : {-w / 2, w / 2})
      Shapes::Part(root, "PaneFrame", MeshRenderer::Shape::Box, {x, (base + h) / 2, 0}, {0.06f, base + h, 0.08f},
                   Shapes::kDarkWood);
    GameObject* pane = GameObject::Create("Pane", &root.transform());
    // The hit table goes by the tag of the object that was hit, so the tag sits on the object that
    // also gets the collider and the GlassPane, not on the drawn part below it.
    pane->tag = "Glass";
    // With the defaults the centre is at 0.8 + 0.6 = 1.4, so the glass fills 0.8 to 2.0.
    pane->transform().SetLocalPosition({0, base + h / 2, 0});
    MeshRenderer& look =
        Shapes::Part(*pane, "PaneGlass", MeshRenderer::Shape::Box, {0, 0, 0}, {w, h, 0.03f}, {0.75f, 0.9f, 1, 0.3f});
    look.glass = true;
    // Thicker than it looks, so a shot that grazes it is stopped too.
    auto* stop = pane->AddComponent<BoxCollider>();
    stop->size = {w, h, 0.2f};
    pane->AddComponent<GlassPane>()->hitsToBreak = hits;
    return true;
  });
  LevelKinds::Register("FerrisWheel", [](GameObject& root, const LevelParams& p, std::string& error) {
    std::vector<BottleKind> bottles;
    float height = p.Float("height", 3, &error), radius = p.Float("radius", 1.6f, &error);
    int speed = p.Int("speed", 25, &error);
    if (!error.empty() || !Kinds(p, "bottles", "blue,yellow,pink,green,blue,pink", bottles, error)) return false;
    // At the default height of 3 the radius may go from 0.5 to 2.4. A height below 1.1 leaves no
    // radius that passes.
    if (radius < 0.5f || radius > height - 0.6f) {
      error = "expected radius= from 0.5 to height - 0.6, found " + p.Text("radius");
      return false;
    }
    PropTemplates::BuildFerrisWheel(root, height, radius, speed, bottles);
    return true;
  });
  LevelKinds::Register("Spinner", [](GameObject& root, const LevelParams& p, std::string& error) {
    Vector3 speeds = p.Vec3("speed", {0, 90, 0}, &error);
    float w = p.Float("width", 1.6f, &error), h = p.Float("height", 1, &error);
    PropTemplates::BuildSpinner(root, speeds, w, h);
    return error.empty();
  });
}

// Registers the kinds that make things during play, and the wind. A spawner builder adds one
// component to the root and gives it templates of what to make, usually with spawn points under
// the root; nothing is spawned while the level is being built here.
void Spawners() {
  LevelKinds::Register("BirdRelease", [](GameObject& root, const LevelParams& p, std::string& error) {
    Load load;
    int speed = p.Int("speed", 5, &error);
    float t = p.Float("t", 0, &error);
    if (!error.empty() || !LoadOf(p.Text("carry", "pink"), load, error)) return false;
    // Added only after the parameters have passed, so a rejected entry leaves the root without a
    // spawner.
    auto* s = root.AddComponent<birdrelease>();
    s->rocketPrefab = MoverTemplates::Bird(speed, load);
    s->barrelEnd = Point(root, "BirdStart");
    s->t = t;
    return true;
  });
  LevelKinds::Register("BirdFlocks", [](GameObject& root, const LevelParams& p, std::string& error) {
    int speed = p.Int("speed", 5, &error);
    auto carry = Split(p.Text("carry", "pink,yellow,blue,green"));
    if (!error.empty()) return false;
    Load loads[4];
    // The names are dealt out in turn and repeat when there are fewer than four: "pink,box" gives
    // pink, box, pink, box. Names past the fourth are not looked at, and a list of only commas
    // gives four empty loads.
    for (int i = 0; i < 4; ++i)
      if (!LoadOf(carry.empty() ? "none" : carry[size_t(i) % carry.size()], loads[i], error)) return false;
    auto* s = root.AddComponent<birdinstanciate>();
    s->set1 = MoverTemplates::Bird(speed, loads[0]);
    s->set2 = MoverTemplates::Bird(speed, loads[1]);
    s->set3 = MoverTemplates::Bird(speed, loads[2]);
    s->set4 = MoverTemplates::Bird(speed, loads[3]);
    // The offsets are along the root's own axes, so turning the spawner turns the whole set of
    // lanes with it.
    s->barrelEnd = Point(root, "Lane1");
    s->canpos = Point(root, "Lane2", {0, 1.5f, 2});
    s->redpos = Point(root, "Lane3", {0, 3, 4});
    s->greenpos = Point(root, "Lane4", {0, 0.8f, -2});
    // These four are read after the first check, which is why the end of the builder looks at
    // `error` again.
    s->a = p.Float("a", 0, &error);
    s->b = p.Float("b", 0, &error);
    s->c = p.Float("c", 0, &error);
    s->d = p.Float("d", 0, &error);
    return error.empty();
  });
  LevelKinds::Register("FlightLanes", [](GameObject& root, const LevelParams& p, std::string& error) {
    int speed = p.Int("speed", 5, &error);
    auto carry = Split(p.Text("carry", "yellow,pink,blue"));
    if (!error.empty()) return false;
    Load loads[3];
    // The same dealing as for the flocks, over three lanes: "pink,blue" gives pink, blue, pink.
    for (int i = 0; i < 3; ++i)
      if (!LoadOf(carry.empty() ? "none" : carry[size_t(i) % carry.size()], loads[i], error)) return false;
    auto* s = root.AddComponent<FlightMoveInstance>();
    s->rocketPrefab = MoverTemplates::Bird(speed, loads[0]);
    s->rocketPrefab1 = MoverTemplates::Bird(speed, loads[1]);
    s->rocketPrefab2 = MoverTemplates::Bird(speed, loads[2]);
    s->barrelEnd = Point(root, "Lane1");
    s->barrelEnd1 = Point(root, "Lane2", {0, 1.6f, 3});
    s->barrelEnd2 = Point(root, "Lane3", {0, 3.2f, 6});
    s->t = p.Float("t", 0, &error);
    s->a = p.Float("a", 0, &error);
    s->b = p.Float("b", 0, &error);
    return error.empty();
  });
  LevelKinds::Register("CarLane", [](GameObject& root, const LevelParams& p, std::string& error) {
    Load load;
    int speed = p.Int("speed", 4, &error);
    float t = p.Float("t", 0, &error);
    if (!error.empty() || !LoadOf(p.Text("carry", "box"), load, error)) return false;
    auto* s = root.AddComponent<carmoveinstan>();
    // An unknown paint name falls back to red without an error.
    s->rocketPrefab = MoverTemplates::Car(speed, load, CharacterTemplates::ShirtColor(p.Text("paint", "red")));
    s->barrelEnd = Point(root, "CarStart", {0, 0.05f, 0});
    s->t = t;
    return true;
  });
  LevelKinds::Register("CarTimer", [](GameObject& root, const LevelParams& p, std::string& error) {
    int speed = p.Int("speed", 4, &error);
    int every = p.Int("every", 5, &error);
    auto carry = Split(p.Text("carry", "yellow,box,blue"));
    if (!error.empty()) return false;
    if (every < 1) {
      error = "expected every= of at least 1 second, found " + std::to_string(every);
      return false;
    }
    auto* s = root.AddComponent<InstCar>();
    s->InstTime = every;
    const char* paints[3] = {"blue", "yellow", "green"};
    // Pointers to the three separate fields let one loop fill them in.
    PlacedTemplate* cars[3] = {&s->Car1, &s->Car2, &s->Car3};
    for (int i = 0; i < 3; ++i) {
      Load load;
      // Checked inside the loop, so a bad second or third name fails when the component and the
      // cars before it are already set up.
      if (!LoadOf(carry.empty() ? "none" : carry[size_t(i) % carry.size()], load, error)) return false;
      cars[i]->prefab = MoverTemplates::Car(speed, load, CharacterTemplates::ShirtColor(paints[i]));
      // The cars start 0, 3.5 and 7 units to the root's left. These are world values worked out
      // once, so moving the root afterwards does not move them.
      cars[i]->position =
          root.transform().TransformPoint({0, 0.05f, 0}) + root.transform().right() * (-3.5f * float(i));
      cars[i]->rotation = root.transform().rotation();
    }
    return true;
  });
  LevelKinds::Register("AnimalSpawner", [](GameObject& root, const LevelParams& p, std::string& error) {
    Load load;
    int speed = p.Int("speed", 2, &error);
    float start = p.Float("start", 1, &error), every = p.Float("every", 5, &error);
    if (!error.empty() || !LoadOf(p.Text("carry", "yellow"), load, error)) return false;
    // The interval is a float here, so 0.5 passes, while the car timer takes whole seconds from 1
    // up.
    if (every <= 0) {
      error = "expected every= above 0 seconds";
      return false;
    }
    auto* s = root.AddComponent<InstantiateAnimal>();
    s->Animal = MoverTemplates::Animal(speed, load);
    s->StartTime = start;
    s->RepeatTime = every;
    return true;
  });
  LevelKinds::Register("WheelSpawner", [](GameObject& root, const LevelParams& p, std::string& error) {
    int speed = p.Int("speed", 3, &error);
    if (!error.empty()) return false;
    auto* s = root.AddComponent<Ins>();
    s->wheel = MoverTemplates::Wheel(speed);
    // This spawner holds its start as a game object, so the transform that Point returns is traded
    // for its owner.
    s->dummy = &Point(root, "WheelStart", {0, 0.05f, 0})->gameObject();
    return true;
  });
  LevelKinds::Register("BottleLauncher", [](GameObject& root, const LevelParams& p, std::string& error) {
    std::vector<BottleKind> kinds;
    int every = p.Int("every", 6, &error), launch = p.Int("launch", 8, &error);
    float thrust = p.Float("thrust", 900, &error);
    if (!error.empty() || !Kinds(p, "kinds", "blue,yellow,pink", kinds, error)) return false;
    if (every < 1) {
      error = "expected every= of at least 1 second, found " + std::to_string(every);
      return false;
    }
    auto* s = root.AddComponent<BottleSpawner>();
    s->spawnTime = every;
    // One template per listed name, in the order written; a name written twice gets two entries.
    for (BottleKind k : kinds) s->bottles.push_back(TargetTemplates::ThrownBottle(k, launch, thrust));
    // The mortar the bottles come out of.
    Shapes::Part(root, "Mortar", MeshRenderer::Shape::Cylinder, {0, -0.45f, 0}, {0.45f, 0.7f, 0.45f},
                 {0.25f, 0.28f, 0.3f, 1}, {0, 0, 0});
    return true;
  });
  LevelKinds::Register("BottleFountain", [](GameObject& root, const LevelParams& p, std::string& error) {
    BottleKind kind;
    float mass = p.Float("mass", 8, &error), t = p.Float("t", 0, &error);
    // One kind only: the text goes to Kind whole, without being split at commas.
    if (!error.empty() || !Kind(p.Text("kind", "green"), kind, error)) return false;
    auto* s = root.AddComponent<instanciatebottle>();
    s->rocketPrefab = TargetTemplates::FlyingBottle(kind, mass);
    s->barrelEnd = Point(root, "Spout");
    s->t = t;
    return true;
  });
  LevelKinds::Register("RedThrower", [](GameObject& root, const LevelParams& p, std::string& error) {
    BottleKind kind;
    float mass = p.Float("mass", 6, &error), t = p.Float("t", 0, &error);
    if (!error.empty() || !Kind(p.Text("kind", "pink"), kind, error)) return false;
    auto* s = root.AddComponent<redbottle>();
    s->rocketPrefab = TargetTemplates::FlyingBottle(kind, mass);
    s->barrelEnd = Point(root, "Hand");
    // The thrower's counter may start partway. From 0.3 the first throw comes after about 10
    // frames instead of 41; later rounds start from 0 again.
    s->t = t;
    return true;
  });
  LevelKinds::Register("Parachutes", [](GameObject& root, const LevelParams& p, std::string& error) {
    BottleKind kind;
    float t = p.Float("t", 0, &error);
    if (!error.empty() || !Kind(p.Text("kind", "yellow"), kind, error)) return false;
    auto* s = root.AddComponent<PARRASHOOT>();
    s->rocketPrefab = TargetTemplates::ParachuteBottle(kind);
    s->barrelEnd = Point(root, "Drop");
    s->t = t;
    return true;
  });
  // A wind over the range and the windsock that shows it: thrown and flying bottles drift.
  LevelKinds::Register("Wind", [](GameObject& root, const LevelParams& p, std::string& error) {
    Vector3 blow = p.Vec3("blow", {2, 0, 0}, &error);
    if (!error.empty()) return false;
    // The limit is on the full length, vertical part included: (15, 0, 15) is about 21.2 and is
    // refused.
    if (glm::length(blow) > 20) {
      error = "expected a blow= of at most 20 units per second per second";
      return false;
    }
    root.AddComponent<Wind>()->acceleration = blow;
    Shapes::Part(root, "SockPole", MeshRenderer::Shape::Cylinder, {0, 1.5f, 0}, {0.06f, 3, 0.06f}, Shapes::kDarkWood);
    // The sock streams out along the wind, further the harder it blows.
    GameObject* sock = GameObject::Create("Windsock", &root.transform());
    sock->transform().SetLocalPosition({0, 2.8f, 0});
    Vector3 flat{blow.x, 0, blow.z};
    // Only the level part of the wind sets the yaw. The default (2, 0, 0) gives 90 degrees, which
    // swings the sock from +z to +x. With no level part there is no direction to take, so the yaw
    // stays 0.
    float yaw = glm::length(flat) > 1e-3f ? std::atan2(flat.x, flat.z) * Mathf::Rad2Deg : 0;
    // Set as a world rotation, so a root that is itself turned does not swing the sock off the
    // wind.
    sock->transform().SetRotation(Quat::Euler(0, yaw, 0));
    // The default wind of 2 gives 0.7, and from 6 upwards the length stays at 1.3. Still air
    // leaves 0.4, so there is something to see.
    const float reach = 0.4f + 0.15f * std::min(glm::length(blow), 6.f);
    // Centred at half its length, so the near end stays at the pole however long the sock is.
    Shapes::Part(*sock, "Sock", MeshRenderer::Shape::Box, {0, 0, reach / 2}, {0.25f, 0.25f, reach},
                 {0.95f, 0.45f, 0.15f, 1});
    return true;
  });
  LevelKinds::Register("RandomBox", [](GameObject& root, const LevelParams&, std::string&) {
    // The template's function captures nothing, so it does not depend on this root or these
    // parameters when a box is made.
    root.AddComponent<randomrange>()->prefab =
        Template{"RandomBox", [](GameObject& box) { TargetTemplates::BuildBox(box); }};
    return true;
  });
}
}  // namespace

// The four groups share no names, so their order is free.
void RegisterGameplayLevelKinds() {
  Bottles();
  People();
  Props();
  Spawners();
}

}  // namespace glimmerfold
