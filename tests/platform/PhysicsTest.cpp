#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Input.h"
#include "platform/visual/Camera.h"

namespace {

// Writes every contact it hears of as "<own object>:<call>:<other object>".
class ContactLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  Collision last;
  void OnCollisionEnter(const Collision& c) override {
    last = c;
    Put("Collision", c.gameObject->name);
  }
  void OnTriggerEnter(Collider& other) override { Put("Trigger", other.gameObject().name); }
  void OnMouseDown() override { Put("MouseDown", "-"); }
  void Put(const std::string& call, const std::string& other) {
    if (log) log->push_back(gameObject().name + ":" + call + ":" + other);
  }
};

// Hides its object when it starts, as a scene's dimming or prompt does.
class HideWhenStarting : public Behaviour {
 public:
  void Start() override { gameObject().SetActive(false); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  Engine engine;

  GameObject* Box(const std::string& name, Vector3 at, Vector3 size = Vec3::one) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->AddComponent<BoxCollider>()->size = size;
    g->AddComponent<ContactLog>()->log = &log;
    return g;
  }
  GameObject* Ground() { return Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40)); }
  Rigidbody* Body(GameObject* g) { return g->AddComponent<Rigidbody>(); }
  int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }
  static std::string HitName(Vector3 origin, Vector3 dir, float maxDistance) {
    RaycastHit hit;
    return Physics::Raycast(Ray{origin, dir}, hit, maxDistance) ? hit.collider->gameObject().name : "";
  }
};

TEST_F(PhysicsTest, FallingBoxLandsAndBothSidesHearOnce) {
  Ground();
  GameObject* box = Box("Box", Vector3(0, 2, 0));
  Body(box);
  engine.RunFrames(180);  // three seconds: it lands and settles

  // The collider made first hears first.
  EXPECT_EQ(log, (std::vector<std::string>{"Ground:Collision:Box", "Box:Collision:Ground"}));
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
  const Collision& c = box->GetComponent<ContactLog>()->last;
  EXPECT_EQ(c.rigidbody, nullptr);       // the ground is static
  EXPECT_GT(c.normal.y, 0.9f);           // from the ground up to the box
  EXPECT_GT(c.relativeVelocity.y, 3.f);  // the ground rushed up at the falling box
  EXPECT_NEAR(c.point.y, 0.f, 0.05f);
}

TEST_F(PhysicsTest, TriggerEntryIsReportedOncePerEntryAndLetsBodiesPass) {
  Ground();
  GameObject* zone = Box("Zone", Vector3(0, 3, 0), Vector3(4, 1, 4));
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  GameObject* faller = Box("Faller", Vector3(0, 5, 0), Vector3(0.5f, 0.5f, 0.5f));
  Body(faller);
  GameObject* mover = Box("Mover", Vector3(10, 3, 0), Vector3(0.5f, 0.5f, 0.5f));
  Body(mover)->isKinematic = true;
  engine.RunFrames(120);
  EXPECT_EQ(Count("Zone:Trigger:Faller"), 1);
  EXPECT_EQ(Count("Faller:Trigger:Zone"), 1);
  EXPECT_EQ(Count("Faller:Collision:Ground"), 1);  // passed through the zone to the ground
  EXPECT_LT(faller->transform().position().y, 0.5f);

  // A kinematic body moved by code: in, out, in again.
  for (float x : {0.f, 10.f, 0.5f}) {
    mover->transform().SetPosition(Vector3(x, 3, 0));
    engine.RunFrames(3);
  }
  EXPECT_EQ(Count("Zone:Trigger:Mover"), 2);
  EXPECT_EQ(Count("Mover:Trigger:Zone"), 2);
}

TEST_F(PhysicsTest, TwoCollidersWithoutBodiesNeverMeet) {
  Box("Zone", Vector3(0, 0, 0), Vector3(4, 4, 4))->GetComponent<BoxCollider>()->isTrigger = true;
  Box("Wall", Vector3(0, 0, 0));
  engine.RunFrames(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, RaycastFindsTheClosestSolidColliderWithinDistance) {
  Box("Far", Vector3(0, 0, 20));
  GameObject* a = Box("A", Vector3(0, 0, 10));
  Box("Zone", Vector3(0, 0, 5))->GetComponent<BoxCollider>()->isTrigger = true;
  GameObject* near = Box("Near", Vector3(0, 0, 3));
  near->GetComponent<BoxCollider>()->SetEnabled(false);

  struct Case {
    float maxDistance;
    const char* want;
  } cases[] = {{1000, "A"}, {9.6f, "A"}, {9.4f, ""}, {0, ""}};
  for (const Case& c : cases) EXPECT_EQ(HitName(Vec3::zero, Vec3::forward, c.maxDistance), c.want) << c.maxDistance;

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vec3::zero, Vec3::forward}, hit, 100));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.gameObject(), a);

  near->GetComponent<BoxCollider>()->SetEnabled(true);  // back in the world
  EXPECT_EQ(HitName(Vec3::zero, Vec3::forward, 100), "Near");
  near->SetActive(false);  // an inactive object leaves it
  EXPECT_EQ(HitName(Vec3::zero, Vec3::forward, 100), "A");
  Destroy(a);
  engine.RunFrames(1);
  EXPECT_EQ(HitName(Vec3::zero, Vec3::forward, 100), "Far");
}

TEST_F(PhysicsTest, ObjectsMovedByCodeAreHitWhereTheyNowStand) {
  for (bool kinematic : {false, true}) {
    GameObject* g = Box(kinematic ? "Kinematic" : "Static", Vector3(0, 0, 10));
    if (kinematic) Body(g)->isKinematic = true;
    engine.RunFrames(1);
    g->transform().SetPosition(Vector3(5, 0, 10));  // no frame in between
    EXPECT_EQ(HitName(Vector3(5, 0, 0), Vec3::forward, 100), g->name);
    EXPECT_EQ(HitName(Vector3(0, 0, 0), Vec3::forward, 100), "");
    Destroy(g);
    engine.RunFrames(1);
  }
}

TEST_F(PhysicsTest, ChildCollidersOfABodyReportTheirOwnObject) {
  // A figure: the root carries the (kinematic) body, the parts are children.
  GameObject* figure = GameObject::Create("Figure");
  figure->transform().SetPosition(Vector3(0, 0, 10));
  Rigidbody* rb = Body(figure);
  rb->isKinematic = true;
  figure->AddComponent<ContactLog>()->log = &log;
  GameObject* torso = GameObject::Create("Torso", &figure->transform());
  torso->AddComponent<BoxCollider>();
  GameObject* head = GameObject::Create("Head", &figure->transform());
  head->transform().SetLocalPosition(Vector3(0, 1.5f, 0));
  head->AddComponent<SphereCollider>()->radius = 0.4f;
  head->AddComponent<ContactLog>()->log = &log;

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(0, 1.5f, 0), Vec3::forward}, hit, 100));
  EXPECT_EQ(hit.gameObject(), head);
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.distance, 9.6f, 1e-3f);
  EXPECT_EQ(HitName(Vec3::zero, Vec3::forward, 100), "Torso");

  // A stone dropped on the head: the stone hears of the head; the head and the figure of the stone.
  GameObject* stone = Box("Stone", Vector3(0, 3, 10), Vector3(0.2f, 0.2f, 0.2f));
  Body(stone);
  engine.RunFrames(60);
  EXPECT_EQ(Count("Stone:Collision:Head"), 1);
  EXPECT_EQ(Count("Head:Collision:Stone"), 1);
  EXPECT_EQ(Count("Figure:Collision:Stone"), 1);
  EXPECT_EQ(stone->GetComponent<ContactLog>()->last.rigidbody, rb);
}

TEST_F(PhysicsTest, ContinuousDetectionStopsAFastShotAtAThinWall) {
  Box("Wall", Vector3(0, 0, 10), Vector3(4, 4, 0.1f));
  for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
    GameObject* shot = GameObject::Create(mode == CollisionDetectionMode::Continuous ? "Swept" : "Plain");
    shot->AddComponent<SphereCollider>()->radius = 0.05f;
    shot->AddComponent<ContactLog>()->log = &log;
    Rigidbody* rb = Body(shot);
    rb->useGravity = false;
    rb->collisionDetectionMode = mode;
    rb->SetVelocity(Vector3(0, 0, 300));  // 6 m per step
    engine.RunFrames(30);
    Destroy(shot);
  }
  EXPECT_EQ(Count("Plain:Collision:Wall"), 0);  // passed through between two steps
  EXPECT_EQ(Count("Swept:Collision:Wall"), 1);
}

TEST_F(PhysicsTest, FreezeRotationKeepsATiltedBoxFromToppling) {
  Ground();
  for (bool frozen : {true, false}) {
    GameObject* box = Box(frozen ? "Frozen" : "Free", Vector3(frozen ? -5.f : 5.f, 1.5f, 0));
    box->transform().SetEulerAngles(Vector3(0, 0, 30));
    Rigidbody* rb = Body(box);
    rb->freezeRotation = frozen;
    rb->SetAngularVelocity(Vector3(0, 0, 3));
  }
  Quaternion start = Quat::Euler(0, 0, 30);
  engine.RunFrames(180);
  auto turned = [&](const char* name) {
    return 1.f - std::fabs(glm::dot(GameObject::Find(name)->transform().rotation(), start));
  };
  EXPECT_LT(turned("Frozen"), 1e-5f);
  EXPECT_GT(turned("Free"), 1e-3f);
}

TEST_F(PhysicsTest, ABodyAtRestSleepsUnlessItMayNot) {
  Ground();
  Rigidbody* sleeper = Body(Box("Sleeper", Vector3(-2, 0.5f, 0)));
  Rigidbody* insomniac = Body(Box("Insomniac", Vector3(2, 0.5f, 0)));
  insomniac->allowSleep = false;
  engine.RunFrames(240);  // four seconds at rest
  EXPECT_TRUE(sleeper->IsSleeping());
  EXPECT_FALSE(insomniac->IsSleeping());
  sleeper->AddForce(Vector3(0, 50, 0), ForceMode::Impulse);  // a push wakes it
  engine.RunFrames(2);
  EXPECT_FALSE(sleeper->IsSleeping());
  EXPECT_GT(sleeper->transform().position().y, 0.6f);
}

// Bodies at rest are not looked at by the physics steps until something touches them: a
// change made by code to a sleeping body still counts from the very next step.
TEST_F(PhysicsTest, CodeChangesToASleepingBodyCountFromTheNextStep) {
  Time::fixedDeltaTime = 0.02f;
  Ground();
  struct Case {
    const char* name;
    std::function<void(GameObject&, Rigidbody&)> change;
    std::function<void(GameObject&, Rigidbody&)> check;  // after one step of 0.02 s
  } cases[] = {
      {"moved up",
       [](GameObject& g, Rigidbody&) { g.transform().SetPosition(g.transform().position() + Vector3(0, 2, 0)); },
       [](GameObject& g, Rigidbody& rb) {
         EXPECT_FALSE(rb.IsSleeping());
         EXPECT_NEAR(g.transform().position().y, 2.5f - 9.81f * 0.02f * 0.02f, 1e-3f);  // falling from there
       }},
      {"parent moved up",
       [](GameObject& g, Rigidbody&) {
         Transform* shelf = g.transform().parent();
         shelf->SetPosition(shelf->position() + Vector3(0, 2, 0));
       },
       [](GameObject& g, Rigidbody& rb) {
         EXPECT_FALSE(rb.IsSleeping());
         EXPECT_GT(g.transform().position().y, 2.4f);
       }},
      {"heavier",
       [](GameObject&, Rigidbody& rb) {
         rb.mass = 10;
         rb.AddForce(Vector3(10, 0, 0), ForceMode::Impulse);
       },
       [](GameObject&, Rigidbody& rb) { EXPECT_NEAR(rb.velocity().x, 1.f, 0.15f); }},
      {"no gravity",
       [](GameObject&, Rigidbody& rb) {
         rb.useGravity = false;
         rb.SetVelocity(Vector3(0, 1, 0));
       },
       [](GameObject& g, Rigidbody& rb) {
         EXPECT_NEAR(rb.velocity().y, 1.f, 1e-3f);
         EXPECT_NEAR(g.transform().position().y, 0.52f, 2e-3f);
       }},
      {"kinematic",
       [](GameObject& g, Rigidbody& rb) {
         rb.isKinematic = true;
         g.transform().SetPosition(Vector3(g.transform().position().x, 3, 0));
       },
       [](GameObject& g, Rigidbody&) { EXPECT_FLOAT_EQ(g.transform().position().y, 3.f); }},
      {"frozen upright",
       [](GameObject&, Rigidbody& rb) {
         rb.constraints = RigidbodyConstraints::FreezePositionY;
         rb.AddForce(Vector3(0, 10, 0), ForceMode::VelocityChange);
       },
       [](GameObject& g, Rigidbody&) { EXPECT_NEAR(g.transform().position().y, 0.5f, 2e-3f); }},
      {"grown", [](GameObject& g, Rigidbody&) { g.GetComponent<BoxCollider>()->size = Vector3(1, 4, 1); },
       [](GameObject& g, Rigidbody&) {
         EXPECT_EQ(HitName(Vector3(g.transform().position().x, 1.8f, -5), Vec3::forward, 10), g.name);
       }},
  };
  float x = -15;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* shelf = GameObject::Create(std::string("Shelf ") + c.name);
    shelf->transform().SetPosition(Vector3(x += 4, 0, 0));
    GameObject* g = Box(c.name, Vector3(x, 0.5f, 0));
    g->transform().SetParent(&shelf->transform());
    Rigidbody* rb = Body(g);
    engine.RunFrames(90);
    ASSERT_TRUE(rb->IsSleeping());
    EXPECT_EQ(HitName(Vector3(x, 1.8f, -5), Vec3::forward, 10), "");
    c.change(*g, *rb);
    engine.Frame(0.02);  // exactly one physics step
    c.check(*g, *rb);
    Destroy(shelf);
    engine.RunFrames(1);
  }
}

// A body without colliders hears of no collider coming or going, yet it stops with its
// object and goes on when the object is back.
TEST_F(PhysicsTest, ABodyWithoutCollidersRestsWhileItsObjectIsInactive) {
  Ground();
  engine.RunFrames(3);  // the world has stepped before the body comes
  GameObject* g = GameObject::Create("Bare");
  g->transform().SetPosition(Vector3(0, 10, 0));
  Rigidbody* rb = Body(g);
  engine.RunFrames(5);
  float y = g->transform().position().y;
  EXPECT_LT(y, 10.f);
  g->SetActive(false);
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(g->transform().position().y, y);
  g->SetActive(true);
  engine.RunFrames(5);
  EXPECT_LT(g->transform().position().y, y);
  EXPECT_LT(rb->velocity().y, 0.f);
}

TEST_F(PhysicsTest, ForceModesOverOneStep) {
  Time::fixedDeltaTime = 0.02f;
  struct Case {
    ForceMode mode;
    bool relative;
    Vector3 want;  // velocity after one step of 0.02 s, mass 2
  } cases[] = {
      {ForceMode::Force, false, {0.1f, 0, 0}},         // 10 N / 2 kg × 0.02 s
      {ForceMode::Acceleration, false, {0.2f, 0, 0}},  // 10 m/s² × 0.02 s
      {ForceMode::Impulse, false, {5, 0, 0}},          // 10 N·s / 2 kg
      {ForceMode::VelocityChange, false, {10, 0, 0}},
      {ForceMode::Impulse, true, {5, 0, 0}},  // along its own forward axis, turned to +x
  };
  int i = 0;
  for (const Case& c : cases) {
    ++i;
    GameObject* g = Box("Body" + std::to_string(i), Vector3(0, 10.f * float(i), 0));
    g->transform().SetEulerAngles(Vector3(0, 90, 0));
    Rigidbody* rb = Body(g);
    rb->mass = 2;
    rb->useGravity = false;
    if (c.relative)
      rb->AddRelativeForce(Vector3(0, 0, 10), c.mode);
    else
      rb->AddForce(Vector3(10, 0, 0), c.mode);
    Vector3 start = g->transform().position();
    engine.Frame(0.02);  // exactly one physics step
    Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, c.want.x, 1e-4f) << i;
    EXPECT_NEAR(glm::length(v - c.want), 0.f, 1e-4f) << i;
    EXPECT_NEAR(g->transform().position().x - start.x, c.want.x * 0.02f, 1e-4f) << i;
    engine.Frame(0.02);  // the push is spent: the speed stays
    EXPECT_NEAR(rb->velocity().x, c.want.x, 1e-4f) << i;
    Destroy(g);
  }
}

TEST_F(PhysicsTest, PressOnAnObjectCallsOnMouseDown) {
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  Box("Button", Vector3(0, 0, 10));
  Box("Other", Vector3(5, 0, 10));
  Input::InjectTouch(0, TouchPhase::Began, Vector2(640, 360));  // the screen's centre
  Input::InjectTouch(0, TouchPhase::Ended, Vector2(640, 360));
  engine.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:MouseDown:-"}));
}

// Objects made before a frame have started when its press arrives: a press on the very
// first frame passes the cover that hides itself in Start and reaches the button behind.
TEST_F(PhysicsTest, APressOnTheFirstFrameFindsTheSceneStarted) {
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  Box("Button", Vector3(0, 0, 10));
  Box("Cover", Vector3(0, 0, 5), Vector3(4, 4, 0.1f))->AddComponent<HideWhenStarting>();
  Input::InjectTouch(0, TouchPhase::Began, Vector2(640, 360));
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Button:MouseDown:-"}));
}

// A plane is endless flat ground: bottles dropped on it (upright, and tilted) come to rest on
// it where they fell, it answers rays and contacts like any static collider, and on a rigid
// body it is left out of the body's shape.
TEST_F(PhysicsTest, BottlesRestOnAPlaneWhereTheyFellAndRaysMeetIt) {
  GameObject* ground = GameObject::Create("Plane");
  ground->AddComponent<PlaneCollider>();
  ground->AddComponent<ContactLog>()->log = &log;
  struct Drop {
    float x, height, tilt;  // tilt: degrees about z
  };
  const Drop drops[] = {{-30.f, 0.01f, 0}, {-10.f, 1.5f, 0}, {10.f, 1.5f, 15.f}, {30.f, 0.8f, 50.f}};
  std::vector<GameObject*> bottles;
  for (const Drop& d : drops) {
    GameObject* b =
        Box("Bottle" + std::to_string(bottles.size()), Vector3(d.x, 0.3f + d.height, 0), Vector3(0.3f, 0.6f, 0.3f));
    b->transform().SetEulerAngles(Vector3(0, 0, d.tilt));
    Body(b);
    bottles.push_back(b);
  }
  engine.RunFrames(240);
  for (size_t i = 0; i < bottles.size(); ++i) {
    Vector3 p = bottles[i]->transform().position();
    EXPECT_NEAR(p.x, drops[i].x, 0.4f) << i;
    EXPECT_NEAR(p.z, 0.f, 0.4f) << i;
    // Upright (0.3) or on its side (0.15), never through the ground.
    EXPECT_GT(p.y, 0.13f) << i;
    EXPECT_LT(p.y, 0.32f) << i;
    EXPECT_TRUE(bottles[i]->GetComponent<Rigidbody>()->IsSleeping()) << i;
  }
  // The two dropped upright stand.
  EXPECT_NEAR(bottles[0]->transform().position().y, 0.3f, 0.02f);
  EXPECT_NEAR(bottles[1]->transform().position().y, 0.3f, 0.02f);
  for (size_t i = 0; i < bottles.size(); ++i)
    EXPECT_EQ(Count("Bottle" + std::to_string(i) + ":Collision:Plane"), 1) << i;

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{Vector3(100, 5, 100), Vector3(0.f, -1.f, 0.f)}, hit, 10.f));
  EXPECT_EQ(hit.collider->gameObject().name, "Plane");
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);

  GameObject* odd = Box("Odd", Vector3(0, 3, 20), Vector3(0.5f, 0.5f, 0.5f));
  odd->AddComponent<PlaneCollider>();
  Body(odd);
  engine.RunFrames(60);
  EXPECT_NEAR(odd->transform().position().y, 0.25f, 0.05f);  // rests on its box, not on a plane of its own
}

}  // namespace
