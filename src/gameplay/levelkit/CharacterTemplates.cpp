#include "gameplay/levelkit/CharacterTemplates.h"

#include <memory>

#include "gameplay/hits/TargetCharacter.h"
#include "gameplay/levelkit/Shapes.h"
#include "gameplay/levelkit/TargetTemplates.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace glimmerfold {

namespace CharacterTemplates {
namespace {
using Shape = MeshRenderer::Shape;
using Ch = AnimationClip::Channel;

std::shared_ptr<const AnimatorController> CharacterController() {
  static std::shared_ptr<const AnimatorController> shared = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Character";
    AnimationClip idle{"Idle", 2, true};
    idle.Track(Ch::Rotation, {{0, {0, 0, 0}}, {1, {0, 0, 1.5f}}, {2, {0, 0, 0}}});
    idle.Track(Ch::Position, {{0, {0, 0, 0}}});
    AnimationClip hands{"HandsAnim", 1.2f, true};
    hands.Track(Ch::Rotation, {{0, {0, 0, -4}}, {0.6f, {0, 0, 4}}, {1.2f, {0, 0, -4}}});
    hands.Track(Ch::Position, {{0, {0, 0, 0}}});
    AnimationClip cycle{"Cycle", 0.5f, true};
    cycle.Track(Ch::Position, {{0, {0, 0, 0}}, {0.25f, {0, 0.04f, 0}}, {0.5f, {0, 0, 0}}});
    cycle.Track(Ch::Rotation, {{0, {0, 0, 0}}});
    // Deaths: knocked back, spun off to either side, or folded forward.
    auto fall = [](const char* name, Vector3 to, float drop) {
      AnimationClip a{name, 0.6f};
      a.Track(Ch::Rotation, {{0, {0, 0, 0}}, {0.45f, to}, {0.6f, to}});
      a.Track(Ch::Position, {{0, {0, 0, 0}}, {0.45f, {0, drop, 0}}, {0.6f, {0, drop, 0}}});
      return a;
    };
    c->AddState(idle).AddState(hands).AddState(cycle);
    c->AddState(fall("HeadShot", {82, 0, 0}, 0.1f));
    c->AddState(fall("LeftShot", {20, 0, 80}, 0.15f));
    c->AddState(fall("RightShot", {20, 0, -80}, 0.15f));
    c->AddState(fall("Body", {-70, 0, 0}, 0.05f));
    c->AddTransition("Idle", "HandsAnim", "handsAnimChar");
    c->AddTransition("Idle", "Cycle", "cycleAnimChar");
    for (const char* death : {"HeadShot", "LeftShot", "RightShot", "Body"})
      c->AddTransition(AnimatorController::kAnyState, death, death);
    return std::shared_ptr<const AnimatorController>(std::move(c));
  }();
  return shared;
}

// A hit part: a tagged box collider sized by the part's scale. What it looks like is
// painted on the boards, so the part itself draws nothing.
GameObject& TaggedBox(GameObject& parent, const char* name, const char* tag, Vector3 pos, Vector3 size) {
  GameObject* part = GameObject::Create(name, &parent.transform());
  part->transform().SetLocalPosition(pos);
  part->transform().SetLocalScale(size);
  part->tag = tag;
  part->AddComponent<BoxCollider>();  // unit box × the part's scale
  return *part;
}

// A painted cut-out board standing in the parent's x-y plane, `size` wide and tall, facing -Z.
MeshRenderer& Board(GameObject& parent, const char* name, const char* picture, Vector3 pos, float width, float height,
                    Color tint, float roll = 0) {
  MeshRenderer& board = Shapes::Part(parent, name, Shape::Quad, pos, {width, height, 1}, tint, {0, 0, roll});
  board.texture = picture;
  return board;
}

// An arm hanging from the shoulder (its own object, so that it can wave): a sleeve and a
// painted hand, fingers down, over the arm's collider.
GameObject& Arm(GameObject& root, const char* name, const char* tag, float side, const Options& o) {
  GameObject* shoulder = GameObject::Create(std::string(name) + "Shoulder", &root.transform());
  shoulder->transform().SetLocalPosition({side * 0.31f, 1.42f, 0});
  GameObject& arm = TaggedBox(*shoulder, name, tag, {0, -0.28f, 0}, {0.13f, 0.58f, 0.16f});
  if (o.boardYaw == 0) {
    Shapes::Part(*shoulder, "Sleeve", Shape::Box, {0, -0.24f, -0.03f}, {0.12f, 0.5f, 0.02f}, o.shirt);
    Board(*shoulder, "Hand", "CutoutHand", {0, -0.56f, -0.05f}, 0.24f, 0.24f, Color::White(), 180);
  }
  if (o.hands) {
    auto* wave = shoulder->AddComponent<Animation>();
    AnimationClip clip{"Wave", 0.8f, true};
    clip.Track(Ch::Rotation, {{0, {0, 0, side * 10}}, {0.4f, {0, 0, side * 55}}, {0.8f, {0, 0, side * 10}}});
    wave->AddClip(clip);
    wave->clip = "Wave";
    wave->playAutomatically = true;
  }
  return arm;
}
}  // namespace

Color ShirtColor(const std::string& name) {
  if (name == "blue") return {0.2f, 0.4f, 0.85f, 1};
  if (name == "green") return {0.25f, 0.6f, 0.25f, 1};
  if (name == "yellow") return {0.95f, 0.8f, 0.2f, 1};
  if (name == "purple") return {0.55f, 0.3f, 0.7f, 1};
  if (name == "orange") return {0.95f, 0.5f, 0.15f, 1};
  return {0.85f, 0.25f, 0.2f, 1};
}

TargetCharacter& BuildCharacter(GameObject& root, const Options& o) {
  TaggedBox(root, "Legs", "Body", {0, 0.44f, 0}, {0.36f, 0.88f, 0.2f});
  TaggedBox(root, "Torso", "Body", {0, 1.17f, 0}, {0.48f, 0.6f, 0.24f});

  GameObject* head = GameObject::Create("Head", &root.transform());
  head->transform().SetLocalPosition({0, 1.66f, 0});
  head->transform().SetLocalScale({0.3f, 0.32f, 0.3f});
  head->tag = "Head";
  head->AddComponent<SphereCollider>();

  // The painted boards: clothes from the feet to the collar (the shirt takes the tint), the
  // face over the head's collider with the chin on the collar.
  GameObject* boards = GameObject::Create("Boards", &root.transform());
  boards->transform().SetLocalRotation(Quat::Euler(0, o.boardYaw, 0));
  Board(*boards, "Clothes", "CutoutBody", {0, 0.81f, 0}, 0.8f, 1.62f, o.shirt);
  Board(*boards, "Face", "CutoutHead", {0, 1.674f, -0.01f}, 0.46f, 0.46f, Color::White());

  GameObject& left = Arm(root, "LeftHand", "LeftHand", -1, o);
  GameObject& right = Arm(root, "RightHand", "RightHand", 1, o);

  auto* character = root.AddComponent<TargetCharacter>();
  character->handsAnimChar = o.hands;
  root.AddComponent<Animator>()->controller = CharacterController();

  // Fruit is held out in front of the hand (it moves with the arm), clear of the arm's collider.
  auto holdFruit = [&](GameObject& arm) {
    GameObject* fruit = GameObject::Create("Melon", arm.transform().parent());
    fruit->transform().SetLocalPosition({0, -0.6f, -0.3f});
    TargetTemplates::BuildFruit(*fruit);
    character->waterMelons.emplace_back(fruit);
  };
  if (o.fruitLeft) holdFruit(left);
  if (o.fruitRight) holdFruit(right);
  return *character;
}

GameObject& BuildCycle(GameObject& parent) {
  GameObject* cycle = GameObject::Create("Cycle", &parent.transform());
  const Color frame{0.1f, 0.55f, 0.75f, 1}, tyre{0.08f, 0.08f, 0.08f, 1};
  for (float x : {-0.5f, 0.5f}) {
    MeshRenderer& wheel =
        Shapes::Part(*cycle, "Wheel", Shape::Cylinder, {x, 0.35f, 0}, {0.7f, 0.05f, 0.7f}, tyre, {90, 0, 0});
    wheel.pattern = MeshRenderer::Pattern::Rings;
    wheel.patternColor = {0.6f, 0.6f, 0.6f, 1};
  }
  Shapes::Part(*cycle, "Bar", Shape::Box, {0, 0.62f, 0}, {1.0f, 0.05f, 0.05f}, frame);
  Shapes::Part(*cycle, "Down", Shape::Box, {-0.2f, 0.48f, 0}, {0.05f, 0.5f, 0.05f}, frame, {0, 0, 30});
  Shapes::Part(*cycle, "Fork", Shape::Box, {0.47f, 0.6f, 0}, {0.05f, 0.55f, 0.05f}, frame, {0, 0, -15});
  Shapes::Part(*cycle, "Handles", Shape::Box, {0.42f, 0.9f, 0}, {0.05f, 0.05f, 0.5f}, {0.2f, 0.2f, 0.2f, 1});
  Shapes::Part(*cycle, "Saddle", Shape::Box, {-0.25f, 0.75f, 0}, {0.25f, 0.06f, 0.15f}, {0.2f, 0.2f, 0.2f, 1});
  return *cycle;
}
}  // namespace CharacterTemplates

}  // namespace glimmerfold
