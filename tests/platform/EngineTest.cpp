/*
 * Drives the object engine frame by frame and compares what ran, and in which order, with what was
 * expected. Recorder behaviours add an "id:call" entry to a list owned by the fixture for each
 * lifecycle call; coroutine tests count resumes in local variables instead. The scene tests build
 * on the same fixture and register small scenes whose builders make objects. Time, SceneManager,
 * Input and GameObject are used through static calls, so the tests that need them create an Engine
 * first. Scene loads, touches and messages are requested first and looked at after RunFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"
#include "platform/services/Input.h"
#include "platform/services/PlatformClasses.h"

namespace {

// Writes every lifecycle call it gets to a shared list.
class Recorder : public Behaviour {
 public:
  // Null until the test sets it, and Put drops entries meanwhile, so calls made inside
  // AddComponent leave no trace.
  std::vector<std::string>* log = nullptr;
  std::string id = "r";
  Recorder() {
    RegisterMethod("Ping", [this] { Put("Ping"); });
  }
  void Put(const std::string& s) {
    if (log) log->push_back(id + ":" + s);
  }
  void Awake() override { Put("Awake"); }
  void OnEnable() override { Put("OnEnable"); }
  void Start() override { Put("Start"); }
  void FixedUpdate() override { Put("FixedUpdate"); }
  void Update() override { Put("Update"); }
  void OnDisable() override { Put("OnDisable"); }
  void OnDestroy() override { Put("OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine: teardown still records
  Engine engine;
  // AddComponent on an active object runs Awake and OnEnable before log is set here, so lists from
  // Make begin with Start. The optional out hands back the object for tests that destroy it.
  Recorder* Make(const std::string& id, GameObject** out = nullptr) {
    GameObject* g = GameObject::Create(id);
    auto* r = g->AddComponent<Recorder>();
    r->log = &log;
    r->id = id;
    if (out) *out = g;
    return r;
  }
};

TEST_F(EngineTest, FrameOrderAndStartBeforeFirstUpdate) {
  // Fixed step = frame length, so each frame owes one physics step.
  Time::fixedDeltaTime = float(Engine::kFrameSeconds);
  GameObject* g = GameObject::Create("a");
  auto* r = g->AddComponent<Recorder>();  // outside a build: Awake at once, log not yet set
  r->log = &log;
  r->id = "a";
  // A delay of 0 does not call at once: the Ping lands after Update in the first frame.
  r->Invoke("Ping", 0);
  engine.RunFrames(2);
  // The first four entries are frame one, the last two frame two; Start runs once, ahead of even
  // the physics step.
  std::vector<std::string> want = {"a:Start", "a:FixedUpdate", "a:Update", "a:Ping", "a:FixedUpdate", "a:Update"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineTest, InstantiateWakesAfterTheWholeBuild) {
  Template t{"T", [this](GameObject& root) {
               auto* r = root.AddComponent<Recorder>();
               r->log = &log;  // fields set by the builder are there before Awake
               r->id = "t";
               log.push_back("built");
             }};
  GameObject* copy = Instantiate(t, Vector3(1, 2, 3), Quat::identity);
  EXPECT_EQ(copy->name, "T(Clone)");
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
  std::vector<std::string> want = {"built", "t:Awake", "t:OnEnable"};
  EXPECT_EQ(log, want);
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationAndStopsRoutines) {
  GameObject* g = GameObject::Create("g");
  // Switched off before the component is added, so its Awake waits for SetActive(true) and can be
  // recorded, unlike in Make.
  g->SetActive(false);
  auto* r = g->AddComponent<Recorder>();
  r->log = &log;
  r->id = "g";
  EXPECT_TRUE(log.empty());
  g->SetActive(true);
  int steps = 0;
  // A coroutine lambda reads its captures through the lambda object, so it is kept in a named
  // local that outlives the frames run below.
  auto routine = [&steps]() -> Routine {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  };
  r->StartCoroutine(routine());
  engine.RunFrames(2);
  // One step runs inside StartCoroutine, up to the first co_await, and one more in each of the two
  // frames.
  EXPECT_EQ(steps, 3);
  r->SetEnabled(false);  // disabling the behaviour does not stop its routines
  engine.RunFrames(1);
  EXPECT_EQ(steps, 4);
  g->SetActive(false);  // deactivating the object does
  engine.RunFrames(2);
  g->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(log.front(), "g:Awake");
}

TEST_F(EngineTest, TimeScaleZeroFreezesDelayedCallsAndScaledRoutinesButNotUpdate) {
  Recorder* r = Make("p");
  int realResumes = 0, scaledResumes = 0;
  auto scaled = [&]() -> Routine {
    co_await WaitForSeconds{0.1f};
    ++scaledResumes;
  };
  auto real = [&]() -> Routine {
    co_await WaitForRealSeconds{0.1f};
    ++realResumes;
  };
  r->StartCoroutine(scaled());
  r->StartCoroutine(real());
  r->Invoke("Ping", 0.05f);
  Time::timeScale = 0;
  log.clear();
  // Thirty frames are half a second of real time, well past every delay above, so only the zero
  // time scale can hold a call back.
  engine.RunFrames(30);
  EXPECT_EQ(scaledResumes, 0);
  EXPECT_EQ(realResumes, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:Ping"), 0);
  EXPECT_GT(std::count(log.begin(), log.end(), "p:Update"), 0);
  Time::timeScale = 1;
  // Ten frames are about 0.167 s of game time, enough for both the 0.1 s wait and the 0.05 s call.
  engine.RunFrames(10);
  EXPECT_EQ(scaledResumes, 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "p:Ping"), 1);
}

TEST_F(EngineTest, DelayedCallsAndRoutinesDieWithTheirObject) {
  GameObject* g = nullptr;
  Recorder* r = Make("d", &g);
  bool resumed = false;
  auto w = [&]() -> Routine {
    co_await WaitForSeconds{0.5f};
    resumed = true;
  };
  r->StartCoroutine(w());
  r->InvokeRepeating("Ping", 0.1f, 0.1f);
  // Turns false once the object is gone, whereas the raw g must not be used after that.
  Ref<GameObject> ref(g);
  Destroy(g, 0.25f);
  // One second in all, past the 0.5 s wait, so an unset resumed shows that the routine died with
  // its object.
  engine.RunFrames(60);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(std::count(log.begin(), log.end(), "d:Ping"), 2);  // at 0.1 s and 0.2 s, gone at 0.25 s
  EXPECT_EQ(log.back(), "d:OnDestroy");
}

TEST_F(EngineTest, PlatformMessagesReachTheNamedObjectAtTheNextFrame) {
  class Bridge : public Behaviour {
   public:
    std::vector<std::string> got;
    Bridge() {
      RegisterMethodWithText("OnPageClosed", [this](std::string_view arg) { got.emplace_back(arg); });
    }
  };
  auto* bridge = GameObject::Create("WebViewBridge")->AddComponent<Bridge>();
  PlatformClasses::SendMessageToObject("WebViewBridge", "OnPageClosed", "exit");
  // A message to an unknown name is dropped and does not hold up the others.
  PlatformClasses::SendMessageToObject("NoSuchObject", "OnPageClosed", "lost");
  EXPECT_TRUE(bridge->got.empty());  // not before the next frame
  engine.RunFrames(1);
  EXPECT_EQ(bridge->got, std::vector<std::string>{"exit"});
}

TEST_F(EngineTest, RemovalWaitsForTheEndOfTheFrame) {
  GameObject* g = GameObject::Create("bottle");
  Destroy(g);
  EXPECT_EQ(GameObject::Find("bottle"), g);  // the rest of the frame still sees it
  engine.RunFrames(1);
  EXPECT_EQ(GameObject::Find("bottle"), nullptr);
}

TEST_F(EngineTest, InvokeRepeatingAndCancel) {
  Recorder* r = Make("i");
  r->InvokeRepeating("Ping", 0, 0.5f);
  // Just over one second: room for the call at 1.0 s, short of the one at 1.5 s.
  engine.RunFrames(61);  // calls at frames 1.., 0.5 s and 1.0 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "i:Ping"), 3);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  r->CancelInvoke("Ping");
  EXPECT_FALSE(r->IsInvoking("Ping"));
  engine.RunFrames(60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "i:Ping"), 3);
}

// Adds three scenes to the engine fixture, each with a name, a number and a builder that returns
// whether the scene could be built. SetUp runs after the engine member exists, and the first two
// builders reach the shared log through this.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    SceneManager::Register("Boot", 0, [this] {
      Make("keeper");
      DontDestroyOnLoad(GameObject::Find("keeper"));
      Make("bootOnly");
      return true;
    });
    SceneManager::Register("Menu", 1, [this] {
      Make("menuThing");
      return true;
    });
    // Leaves an object behind and then fails, so a test can see that the half-built scene is
    // thrown away.
    SceneManager::Register("Broken", 2, [] {
      GameObject::Create("half");
      return false;
    });
  }
};

TEST_F(SceneTest, DontDestroyOnLoadSurvivesAndOthersGo) {
  SceneManager::LoadScene(0);
  engine.RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
  std::vector<std::string> loaded;
  SceneManager::AddSceneLoaded([&](const Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
  SceneManager::LoadScene("Menu");
  engine.RunFrames(1);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("bootOnly"), nullptr);
  EXPECT_NE(GameObject::Find("menuThing"), nullptr);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
  // A scene whose data is bad is refused; the current one stays.
  SceneManager::LoadScene("Broken");
  engine.RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  EXPECT_EQ(GameObject::Find("half"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHeldBackStaysAtNinetyPercent) {
  SceneManager::LoadScene(0);
  engine.RunFrames(1);
  auto op = SceneManager::LoadSceneAsync("Menu");
  // Holds the load at 0.9 however many frames pass; the old scene stays active until this is set
  // to true.
  op->allowSceneActivation = false;
  engine.RunFrames(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
  op->allowSceneActivation = true;
  engine.RunFrames(1);  // the frame that allowed it still draws the old scene
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
  engine.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(SceneTest, RoutineWaitsForASceneLoadAndDiesWithItsScene) {
  SceneManager::LoadScene(0);
  engine.RunFrames(1);
  Recorder* r = Make("waiter");  // in the boot scene: gone once the menu is in
  Recorder* keeper = GameObject::Find("keeper")->GetComponent<Recorder>();
  bool resumed = false, orphanResumed = false;
  auto op = SceneManager::LoadSceneAsync("Menu");
  // Captures nothing: the operation is copied into the routine and shares ownership, while flag
  // refers to a local that has to outlive it.
  auto wait = [](std::shared_ptr<AsyncOperation> o, bool& flag) -> Routine {
    co_await WaitFor(o);
    flag = true;
  };
  keeper->StartCoroutine(wait(op, resumed));
  r->StartCoroutine(wait(op, orphanResumed));
  engine.RunFrames(4);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(resumed);
  EXPECT_FALSE(orphanResumed);
}

TEST(InputTest, OneChangePerTouchPerFrame) {
  Engine engine;
  Input::InjectTouch(0, TouchPhase::Began, {10, 10});
  Input::InjectTouch(0, TouchPhase::Moved, {15, 12});
  Input::InjectTouch(0, TouchPhase::Ended, {15, 12});
  // Three events were queued, but each frame shows one phase of the finger: down, then moved, then
  // up, then no touch at all.
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  engine.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  engine.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

// What one frame sees of the events queued before it, finger by finger.
TEST(InputTest, AFrameFoldsAFingersMovesButKeepsItsBeginningAndEnd) {
  Engine engine;
  Input::InjectTouch(0, TouchPhase::Began, {10, 10});
  Input::InjectTouch(1, TouchPhase::Began, {500, 500});
  engine.RunFrames(1);
  // Finger 0 flicks and lifts within one frame; finger 1 moves twice and rests.
  for (float x : {20.f, 35.f, 60.f}) Input::InjectTouch(0, TouchPhase::Moved, {x, 10});
  Input::InjectTouch(0, TouchPhase::Ended, {60, 10});
  Input::InjectTouch(1, TouchPhase::Moved, {503, 500});
  Input::InjectTouch(1, TouchPhase::Moved, {507, 498});
  Input::InjectTouch(1, TouchPhase::Stationary, {507, 498});
  engine.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The three moves fold into the last position, and the delta runs from the previous frame's 10
  // to 60.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 10));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
  // The later Stationary event does not hide the moves: 500 to 507 and 500 to 498 are reported
  // now, Stationary one frame later.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(7, -2));
  engine.RunFrames(1);  // the release has a frame of its own
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::HasPendingEvents());
  // A press and release together are still a press on one frame and a release on the next.
  Input::InjectTouch(0, TouchPhase::Began, {40, 40});
  Input::InjectTouch(0, TouchPhase::Ended, {40, 40});
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  engine.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(MathTest, EulerRoundTripAndConventions) {
  // Negative pitch looks up; positive yaw turns right.
  EXPECT_NEAR((Quat::Euler(-30, 0, 0) * Vec3::forward).y, 0.5f, 1e-5);
  EXPECT_NEAR((Quat::Euler(0, 90, 0) * Vec3::forward).x, 1.f, 1e-5);
  // ToEuler gives angles from 0 up to 360, so a negative input comes back with 360 added: -10 as
  // 350 and -95 as 265.
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, -95, 0}, {0, 265, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  for (auto& c : cases) {
    Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
    EXPECT_NEAR(e.x, c.out.x, 1e-3);
    EXPECT_NEAR(e.y, c.out.y, 1e-3);
    EXPECT_NEAR(e.z, c.out.z, 1e-3);
  }
}

}  // namespace

// Ticks of a frame: one per frame headless whatever its length; in the window as many as the
// real time owes, the remainder carried to the next frame.
TEST(FrameTicksTest, HeadlessCountsOnePerFrameAndTheWindowCountsRealTime) {
  struct Case {
    bool headless;
    std::vector<double> frames;  // seconds
    std::vector<int> ticks;
  };
  // A tick is 1/60 s: 1/20 s owes 3 and 0.1 s owes 6, while 1/120 s is half a tick and so counts
  // on every second frame.
  const Case cases[] = {
      {true, {1 / 60.0, 0.1, 0.001}, {1, 1, 1}}, {false, {1 / 60.0, 1 / 60.0}, {1, 1}},
      {false, {1 / 20.0, 0.1}, {3, 6}},          {false, {1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0}, {0, 1, 0, 1}},
      {false, {1 / 40.0, 1 / 40.0}, {1, 2}},  // 1.5 ticks a frame: the half carries over
  };
  for (const Case& c : cases) {
    // A new engine per case, so no remainder is carried over from the case before.
    Engine engine(Engine::Options{c.headless});
    for (size_t i = 0; i < c.frames.size(); ++i) {
      engine.Frame(c.frames[i]);
      EXPECT_EQ(Time::frameTicks(), c.ticks[i]) << "headless " << c.headless << ", frame " << i;
    }
  }
}
