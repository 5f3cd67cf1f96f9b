/*
 * Drives spawners, walkers and turners on a bare engine, frame by frame, and checks when copies
 * appear, how long they last and where things move. Most schedule checks use marker templates that
 * append a channel name and the current frame to one shared list, from which the tests read the
 * timing. Fields are assigned after a component is attached and before the next frames run, so its
 * first frame already sees them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/spawners/BottleSpawner.h"
#include "gameplay/spawners/BottleThrow.h"
#include "gameplay/spawners/FlightMoveInstance.h"
#include "gameplay/spawners/Ins.h"
#include "gameplay/spawners/InstBottle.h"
#include "gameplay/spawners/InstCar.h"
#include "gameplay/spawners/InstantiateAnimal.h"
#include "gameplay/spawners/MoveChar.h"
#include "gameplay/spawners/ObjectRotateTo.h"
#include "gameplay/spawners/PARRASHOOT.h"
#include "gameplay/spawners/Rotate.h"
#include "gameplay/spawners/RotateY.h"
#include "gameplay/spawners/addforce.h"
#include "gameplay/spawners/birdinstanciate.h"
#include "gameplay/spawners/birdrelease.h"
#include "gameplay/spawners/carmoveinstan.h"
#include "gameplay/spawners/instanciatebottle.h"
#include "gameplay/spawners/randomrange.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"

using namespace glimmerfold;

namespace {

class SpawnersTest : public ::testing::Test {
 protected:
  SpawnersTest() {
    gf::log::SetStderr(false);
    PrefStore::OpenInMemory();
    Input::Reset();
    Time::timeScale = 1;
    Time::fixedDeltaTime = 0.02f;
  }
  ~SpawnersTest() override { gf::log::SetStderr(true); }

  // A template that notes the frame and the name of the channel that made each copy.
  Template Marker(const std::string& channel) {
    // The build function captures the fixture, so a marker template is usable only while the test
    // object lives. All markers write to the one list, which therefore also keeps the order of
    // spawns within a frame.
    return Template{channel, [this, channel](GameObject&) { spawns.push_back({channel, Time::frameCount()}); }};
  }
  // Every call creates a new object, so two calls with the same name give two separate points.
  Ref<Transform> Point(const char* name) { return &GameObject::Create(name)->transform(); }
  // Frames on which `channel` spawned.
  std::vector<int> FramesOf(const std::string& channel) const {
    std::vector<int> out;
    for (auto& s : spawns)
      if (s.channel == channel) out.push_back(s.frame);
    return out;
  }

  struct Spawn {
    std::string channel;
    int frame;
  };
  Engine engine;
  std::vector<Spawn> spawns;
};

TEST_F(SpawnersTest, FrameCountedChannelsSpawnOnTheirFrames) {
  GameObject* g = GameObject::Create("Spawners");
  auto* birds = g->AddComponent<birdinstanciate>();
  birds->set1 = Marker("bird a");
  birds->set2 = Marker("bird b");
  birds->set3 = Marker("bird c");
  birds->set4 = Marker("bird d");
  // One point serves all four channels, since only the spawn frames are checked here, not the
  // places.
  birds->barrelEnd = birds->canpos = birds->redpos = birds->greenpos = Point("p");
  auto* release = g->AddComponent<birdrelease>();
  release->rocketPrefab = Marker("birdrelease");
  release->barrelEnd = Point("p");
  auto* flight = g->AddComponent<FlightMoveInstance>();
  flight->rocketPrefab = Marker("flight t");
  flight->rocketPrefab1 = Marker("flight a");
  flight->rocketPrefab2 = Marker("flight b");
  flight->barrelEnd = flight->barrelEnd1 = flight->barrelEnd2 = Point("p");
  auto* cars = g->AddComponent<carmoveinstan>();
  cars->rocketPrefab = Marker("carmoveinstan");
  cars->barrelEnd = Point("p");
  auto* bottles = g->AddComponent<instanciatebottle>();
  bottles->rocketPrefab = Marker("instanciatebottle");
  bottles->barrelEnd = Point("p");
  auto* para = g->AddComponent<PARRASHOOT>();
  para->rocketPrefab = Marker("PARRASHOOT");
  para->barrelEnd = Point("p");

  // Long enough for the latest frame listed below, the second spawn of bird c at 1334.
  engine.RunFrames(1400);
  struct Row {
    const char* channel;
    // The periods follow from counters that climb a little each frame: `a` of birdinstanciate
    // gains 0.01 a frame and is due at 5, hence every 500 frames.
    std::vector<int> first;  // the first spawn frames
  } rows[] = {
      {"bird a", {500, 1000}},         {"bird b", {600, 1200}},          {"bird c", {667, 1334}},
      {"bird d", {376, 752, 1128}},    {"birdrelease", {201, 402, 603}}, {"flight t", {251, 502}},
      {"flight b", {351, 702}},        {"flight a", {500, 1000}},        {"carmoveinstan", {131, 262}},
      {"instanciatebottle", {41, 82}}, {"PARRASHOOT", {101, 202}},
  };
  for (const Row& r : rows) {
    std::vector<int> got = FramesOf(r.channel);
    // Drops spawns beyond those listed. A channel that spawned too seldom keeps its shorter list
    // and fails the comparison.
    got.resize(std::min(got.size(), r.first.size()));
    EXPECT_EQ(got, r.first) << r.channel;
  }
}

TEST_F(SpawnersTest, ChannelsOfOneFrameSpawnInOrderAndAFullCounterSpawnsAtOnce) {
  GameObject* g = GameObject::Create("Flocks");
  auto* birds = g->AddComponent<birdinstanciate>();
  birds->set1 = Marker("a");
  birds->set2 = Marker("b");
  birds->set3 = Marker("c");
  birds->set4 = Marker("d");
  birds->barrelEnd = birds->canpos = birds->redpos = birds->greenpos = Point("p");
  // All four counters start full or one step short of it, so every channel comes due on the first
  // frame and the order within that frame can be checked.
  birds->a = 5;
  birds->b = 12;
  birds->c = 19.99f;
  birds->d = 15;
  engine.RunFrames(2);
  ASSERT_EQ(spawns.size(), 4u);
  EXPECT_EQ(spawns[0].channel + spawns[1].channel + spawns[2].channel + spawns[3].channel, "abcd");
  EXPECT_EQ(spawns[3].frame, 1);
  EXPECT_FLOAT_EQ(birds->a, 0.01f);  // restarted from 0 on frame 1, one step on frame 2
}

TEST_F(SpawnersTest, CopiesGoAfterTheirLifetime) {
  auto* release = GameObject::Create("Birds")->AddComponent<birdrelease>();
  release->rocketPrefab = Template{"Bird", [](GameObject&) {}};
  release->barrelEnd = Point("p");
  // A full counter makes the first frame spawn; from 0 it would take 201 frames, as the table of
  // channels above shows.
  release->t = 2;
  engine.RunFrames(1);
  Ref<GameObject> bird(GameObject::Find("Bird(Clone)"));
  ASSERT_TRUE(bird);
  // 474 frames here and 12 more below bracket a lifetime of eight seconds, at about 7.9 s and 8.1
  // s. Further copies spawn meanwhile, but the Ref stays with the first one.
  engine.RunFrames(int(7.9 * 60));
  EXPECT_TRUE(bird);
  engine.RunFrames(12);
  EXPECT_FALSE(bird);
}

TEST_F(SpawnersTest, ThrownBottleGetsOneContinuousPushUpTheSpawnPoint) {
  auto* thrower = GameObject::Create("Thrower")->AddComponent<instanciatebottle>();
  thrower->rocketPrefab = Template{"Bottle", [](GameObject& b) {
                                     b.AddComponent<BoxCollider>();
                                     auto* rb = b.AddComponent<Rigidbody>();
                                     rb->mass = 8;
                                     // Without gravity the velocity comes from the push alone.
                                     rb->useGravity = false;
                                   }};
  thrower->barrelEnd = Point("spout");
  thrower->barrelEnd->SetRotation(Quat::Euler(0, 0, -90));  // its up axis points along +x
  thrower->t = 0.4f;
  engine.RunFrames(3);
  auto* rb = GameObject::Find("Bottle(Clone)")->GetComponent<Rigidbody>();
  // 4000 × 0.02 / 8 = 10 units/s. A force that went on for a second step would give 20.
  EXPECT_NEAR(rb->velocity().x, 4000 * 0.02f / 8, 1e-3);  // force × step ÷ mass, once
  EXPECT_NEAR(rb->velocity().y, 0, 1e-3);
}

TEST_F(SpawnersTest, TimerSpawnersCallOnTheirSchedule) {
  struct Row {
    const char* name;
    std::function<void(GameObject&, const Template&)> attach;
    // The first entry also anchors the measured times, which are taken relative to the first
    // spawn.
    std::vector<double> times;  // seconds of the first calls
  };
  Row rows[] = {
      {"InstCar",
       [](GameObject& g, const Template& t) {
         auto* s = g.AddComponent<InstCar>();
         s->Car1.prefab = s->Car2.prefab = s->Car3.prefab = t;
         // One second of delay, then InstTime between calls: 1, 5, 9.
         s->InstTime = 4;
       },
       {1, 5, 9}},
      {"InstantiateAnimal",
       [](GameObject& g, const Template& t) {
         auto* s = g.AddComponent<InstantiateAnimal>();
         s->Animal = t;
         s->StartTime = 2;
         s->RepeatTime = 1.5f;
       },
       {2, 3.5, 5}},
      {"Ins",
       [this](GameObject& g, const Template& t) {
         auto* s = g.AddComponent<Ins>();
         s->wheel = t;
         s->dummy = &Point("dummy")->gameObject();
       },
       {3, 6, 9}},
      {"BottleSpawner",
       [](GameObject& g, const Template& t) {
         auto* s = g.AddComponent<BottleSpawner>();
         // Both entries are the same marker, so whichever is used leaves the same record.
         s->bottles = {t, t};
         s->spawnTime = 2;
       },
       {0, 2, 4}},
  };
  for (const Row& r : rows) {
    spawns.clear();
    GameObject* g = GameObject::Create(r.name);
    r.attach(*g, Marker(r.name));
    // Stops three frames after the last expected call, so a spawner that starts clearly late lacks
    // its last entry and fails.
    engine.RunFrames(int(r.times.back() * 60) + 3);
    std::vector<double> got;
    // Turns the frames since the first spawn into seconds, rounds them to tenths and adds the
    // expected first time. For InstCar, a spawn 240 frames after the first gives 4.0 + 1 = 5.
    for (auto& s : spawns) got.push_back(std::round(double(s.frame - spawns[0].frame) / 60.0 * 10) / 10 + r.times[0]);
    got.resize(std::min(got.size(), r.times.size()));
    EXPECT_EQ(got, r.times) << r.name;
    Destroy(g);
    // Lets the destruction take effect, so the old spawner cannot add to the list that the next
    // row clears and fills.
    engine.RunFrames(1);
  }
}

TEST_F(SpawnersTest, EmptyBottleListSpawnsNothing) {
  GameObject::Create("Spawner")->AddComponent<BottleSpawner>()->spawnTime = 1;
  size_t before = GameObject::AllObjects().size();
  // More than three seconds, so a spawn time of 1 comes due several times and each must pass
  // without a copy.
  engine.RunFrames(200);
  EXPECT_EQ(GameObject::AllObjects().size(), before);
}

TEST_F(SpawnersTest, HandsOnlyGetAnAnimalFromTheTrigger) {
  GameObject* box = GameObject::Create("Gift");
  box->AddComponent<BoxCollider>()->isTrigger = true;
  auto* gift = box->AddComponent<InstBottle>();
  gift->Animal = Marker("animal");
  gift->InstPos = GameObject::Create("There");
  // The tag must match exactly, capital included: two of these three visitors qualify, hence the
  // count of 2.
  for (const char* tag : {"Hand", "hand", "Hand"}) {
    GameObject* visitor = GameObject::Create(tag);
    visitor->tag = tag;
    visitor->transform().SetPosition({0, 0, 3});
    visitor->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    // The body makes the visitor a moving participant in trigger events, while being kinematic
    // leaves its position to the test.
    visitor->AddComponent<Rigidbody>()->isKinematic = true;
    // Physics has to see the visitor outside first, so that the jump to the origin counts as
    // entering the trigger.
    engine.RunFrames(2);
    visitor->transform().SetPosition({0, 0, 0});  // into the volume
    engine.RunFrames(3);
    Destroy(visitor);
    engine.RunFrames(1);
  }
  EXPECT_EQ(FramesOf("animal").size(), 2u);
}

TEST_F(SpawnersTest, RandomRangeDropsOneCopyOnTheGroundNearTheMiddle) {
  GameObject::Create("Drop")->AddComponent<randomrange>()->prefab = Template{"Crate", [](GameObject&) {}};
  engine.RunFrames(5);
  std::vector<GameObject*> copies;
  // Scans the whole scene, because finding one copy by name would not reveal a second.
  for (GameObject* g : GameObject::AllObjects())
    if (g->name == "Crate(Clone)") copies.push_back(g);
  ASSERT_EQ(copies.size(), 1u);
  Vector3 p = copies[0]->transform().position();
  EXPECT_EQ(p.y, 0);
  EXPECT_LE(std::abs(p.x), 10);
  EXPECT_LE(std::abs(p.z), 10);
}

TEST_F(SpawnersTest, BottleThrowThrustFadesToItsRest) {
  GameObject* b = GameObject::Create("Lob");
  b->AddComponent<BoxCollider>();
  b->AddComponent<Rigidbody>()->useGravity = false;
  auto* lob = b->AddComponent<BottleThrow>();
  lob->thrust = 100;
  lob->rotationSpeed = 90;
  // Frames until ten physics steps have run, then ten more.
  while (Time::fixedTime() < 0.2f - 1e-4f) engine.RunFrames(1);
  // Equal readings at 0.2 s and 0.4 s show that the thrust has settled at -10 and is not just
  // passing through it.
  EXPECT_FLOAT_EQ(lob->thrust, -10);
  while (Time::fixedTime() < 0.4f - 1e-4f) engine.RunFrames(1);
  EXPECT_FLOAT_EQ(lob->thrust, -10);
  // Lifted up and pushed to the world left while the thrust lasted, spun 90 degrees a second.
  Vector3 v = b->GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.y, 0);
  EXPECT_LT(v.x, 0);
  // 90 degrees per second for 0.4 s make 36.
  EXPECT_NEAR(b->transform().eulerAngles().x, 36, 0.5);
}

TEST_F(SpawnersTest, WalkerNeverReachesATargetFiveUnitsAboveIt) {
  GameObject* front = GameObject::Create("Front");
  front->transform().SetPosition({10, 6, 0});
  GameObject* back = GameObject::Create("Back");
  back->transform().SetPosition({-10, 0, 0});
  auto* walker = GameObject::Create("Walker")->AddComponent<MoveChar>();
  walker->MoveToPos = front;
  walker->MoveToBackPos = back;
  walker->SpeedToMove = 4;
  // 20 s at 4 units/s is far more than the 10 units to cover, so the walker has long settled.
  // Directly below the front point it is still 6 units away, outside the 5 at which it would turn,
  // so the flags still say front.
  engine.RunFrames(60 * 20);
  Vector3 p = walker->transform().position();
  EXPECT_NEAR(p.x, 10, 0.05);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_TRUE(walker->CanMoveFront);
  EXPECT_FALSE(walker->CanMoveBack);
}

TEST_F(SpawnersTest, WalkerStartingByItsBackPointWalksToTheFrontAndTurnsAround) {
  GameObject* front = GameObject::Create("Front");
  front->transform().SetPosition({20, 0, 0});
  GameObject* back = GameObject::Create("Back");
  // The walker starts at 0, only 2 units from this point and so already within its turning
  // distance of 5.
  back->transform().SetPosition({-2, 0, 0});
  GameObject* g = GameObject::Create("Walker");
  g->transform().SetEulerAngles({0, 90, 0});
  auto* walker = g->AddComponent<MoveChar>();
  walker->MoveToPos = front;
  walker->MoveToBackPos = back;
  walker->SpeedToMove = 5;
  engine.RunFrames(60);
  // One second at 5 units/s.
  EXPECT_NEAR(g->transform().position().x, 5, 0.1);
  EXPECT_TRUE(walker->CanMoveFront);
  // The walker gets within 5 of the front point at x = 15, after 180 frames; these bring the total
  // to 190. The yaw then reads 90 + 180 = 270.
  engine.RunFrames(130);  // past x = 15: walking back, turned half round
  EXPECT_TRUE(walker->CanMoveBack);
  EXPECT_NEAR(g->transform().eulerAngles().y, 270, 0.01);
  // From about x = 14 it takes little over two seconds to reach x = 3, where it turns again. The
  // rest of the four seconds is too short to reach 15 once more, so the flag still says front.
  engine.RunFrames(60 * 4);  // within 5 of the back point: front again
  EXPECT_TRUE(walker->CanMoveFront);
}

TEST_F(SpawnersTest, TurnersTurnAtTheirRates) {
  GameObject* x = GameObject::Create("X");
  x->AddComponent<Rotate>()->Speed = 45;
  GameObject* y = GameObject::Create("Y");
  y->AddComponent<RotateY>();
  GameObject* z = GameObject::Create("Z");
  z->AddComponent<ObjectRotateTo>()->zSpeed = 30;
  // Sixty frames make one second, so each angle equals the rate in degrees per second. RotateY is
  // given no speed and turns at its own 25.
  engine.RunFrames(60);
  EXPECT_NEAR(x->transform().eulerAngles().x, 45, 0.01);
  EXPECT_NEAR(y->transform().eulerAngles().y, 25, 0.01);
  EXPECT_NEAR(z->transform().eulerAngles().z, 30, 0.01);
}

TEST_F(SpawnersTest, AddforceClearsItsCubeAway) {
  GameObject* cube = GameObject::Create("Cube");
  auto* box = cube->AddComponent<BoxCollider>();
  GameObject::Create("Clearer")->AddComponent<addforce>()->cube1 = cube;
  // `box` is a plain pointer into the cube and is read only while the cube exists; the check after
  // its removal needs this Ref.
  Ref<GameObject> keep(cube);
  engine.RunFrames(1);
  EXPECT_FALSE(box->enabled());
  engine.RunFrames(7);
  EXPECT_FALSE(keep);
  engine.RunFrames(2);  // nothing left to do
}

}  // namespace
