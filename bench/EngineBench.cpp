// Frame costs of the engine: an empty scene, a scene of plain behaviours, the store's
// per-frame commit, and the bottle field (the physics workload of the level scenes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/visual/Camera.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/PrefStore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/object/Time.h"

namespace {

using Clock = std::chrono::steady_clock;
double MicrosSince(Clock::time_point t) { return std::chrono::duration<double, std::micro>(Clock::now() - t).count(); }

// ---------------------------------------------------------------- small scenes

class Ticker : public Behaviour {
 public:
  int frames = 0;
  float seconds = 0;
  void Update() override {
    ++frames;
    seconds += Time::deltaTime();
  }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) engine.Frame(Engine::kFrameSeconds);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_ThousandBehavioursFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) GameObject::Create("ticker" + std::to_string(i))->AddComponent<Ticker>();
  engine.Frame(Engine::kFrameSeconds);  // every Start has run
  for (auto _ : state) engine.Frame(Engine::kFrameSeconds);
}
BENCHMARK(BM_ThousandBehavioursFrame);

// One frame's worth of saved progress committed to a real SQLite file.
void BM_PrefStoreCommit(benchmark::State& state) {
  auto path = std::filesystem::temp_directory_path() / ("gf_bench_prefs_" + std::to_string(getpid()) + ".db");
  if (!PrefStore::Open(path.string())) {
    state.SkipWithError("the store file could not be opened");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    PrefStore::SetInt("TotalScore", i);
    PrefStore::SetInt("LevelReached", i % 40);
    ++i;
    PrefStore::Commit();
  }
  PrefStore::Close();
  std::error_code ec;
  for (const char* extra : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path.string() + extra, ec);
}
BENCHMARK(BM_PrefStoreCommit);

// ---------------------------------------------------------------- the bottle field
//
// N bottles (boxes 0.3 × 0.6 × 0.3, mass 1, allowed to sleep) on a square grid with spacing
// 0.6 centred at (0, 0, -10), dropped with their centres at 0.31 + (i mod 4) × 0.5 onto a
// static ground at y = 0 (a 300 × 1 × 300 box with its top at 0). N/10 (at least 1) thrown
// bodies stand in their own area around (60, 0, 0): the same box as a bottle, on a grid of
// spacing 2, launched at (0.5 × ((i mod 3) - 1), 5, 0.5 × (((i / 3) mod 3) - 1)) m/s, pushed
// every physics step by the impulse (4.9 up - 0.1 × velocity) × step, and put back to their
// start with their launch velocity every 125 steps. Every bottle carries a small behaviour
// (count frames, track the highest y, flag when below 0.05). A camera at (0, 1.7, 5) looks
// toward the bottles, turning a little every frame, and casts one ray forward up to 1000
// units per frame. 600 frames of 1/60 s, physics at 0.02 s.

// Times the behaviour passes: the first behaviour of the scene starts the clock and the last
// one stops it (each pass runs in creation order).
struct PhaseClock {
  Clock::time_point passStart;
  double behaviourMicros = 0;  // FixedUpdate and Update passes, the ray cast included
  double rayMicros = 0;
  int rayHits = 0;
};
PhaseClock gClock;

class PassStart : public Behaviour {
 public:
  void FixedUpdate() override { gClock.passStart = Clock::now(); }
  void Update() override { gClock.passStart = Clock::now(); }
};

class PassEnd : public Behaviour {
 public:
  void FixedUpdate() override { gClock.behaviourMicros += MicrosSince(gClock.passStart); }
  void Update() override { gClock.behaviourMicros += MicrosSince(gClock.passStart); }
};

class BottleWatch : public Behaviour {
 public:
  int frames = 0;
  float highest = -1e9f;
  bool fallen = false;
  void Update() override {
    ++frames;
    float y = transform().position().y;
    highest = std::max(highest, y);
    if (y < 0.05f) fallen = true;
  }
};

class Thrown : public Behaviour {
 public:
  Vector3 start{0, 0, 0};
  Vector3 launch{0, 5, 0};
  int steps = 0;
  void Start() override {
    body = gameObject().GetComponent<Rigidbody>();
    body->SetVelocity(launch);
  }
  void FixedUpdate() override {
    if (++steps % 125 == 0) {
      transform().SetPositionAndRotation(start, Quat::identity);
      body->SetVelocity(launch);
      body->SetAngularVelocity(Vec3::zero);
    }
    body->AddForce((Vec3::up * 4.9f - 0.1f * body->velocity()) * Time::deltaTime(), ForceMode::Impulse);
  }

 private:
  Rigidbody* body = nullptr;
};

class CameraSweep : public Behaviour {
 public:
  void Update() override {
    float yaw = 180.f + 10.f * std::sin(float(Time::frameCount()) * 0.02f);
    transform().SetEulerAngles(Vector3(4, yaw, 0));  // a little down, toward the bottles
    auto t0 = Clock::now();
    RaycastHit hit;
    bool hitSomething = Physics::Raycast(Ray{transform().position(), transform().forward()}, hit, 1000.f);
    gClock.rayMicros += MicrosSince(t0);
    if (hitSomething) ++gClock.rayHits;
  }
};

GameObject* BoxBody(const std::string& name, Vector3 at) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(at);
  g->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.6f, 0.3f);
  g->AddComponent<Rigidbody>()->mass = 1.f;
  return g;
}

std::vector<BottleWatch*> BuildBottleField(int n) {
  GameObject::Create("pass start")->AddComponent<PassStart>();
  GameObject* ground = GameObject::Create("Ground");
  ground->tag = "Ground";
  ground->transform().SetPosition(Vector3(0, -0.5f, 0));
  ground->AddComponent<BoxCollider>()->size = Vector3(300, 1, 300);

  std::vector<BottleWatch*> bottles;
  int side = int(std::ceil(std::sqrt(double(n))));
  float mid = float(side - 1) / 2.f;
  for (int i = 0; i < n; ++i) {
    float x = (float(i % side) - mid) * 0.6f;
    float z = -10.f + (float(i / side) - mid) * 0.6f;
    GameObject* g = BoxBody("bottle" + std::to_string(i), Vector3(x, 0.31f + float(i % 4) * 0.5f, z));
    bottles.push_back(g->AddComponent<BottleWatch>());
  }

  int thrown = std::max(1, n / 10);
  int tside = int(std::ceil(std::sqrt(double(thrown))));
  float tmid = float(tside - 1) / 2.f;
  for (int i = 0; i < thrown; ++i) {
    Vector3 at(60.f + (float(i % tside) - tmid) * 2.f, 0.31f, (float(i / tside) - tmid) * 2.f);
    GameObject* g = BoxBody("thrown" + std::to_string(i), at);
    auto* t = g->AddComponent<Thrown>();
    t->start = at;
    t->launch = Vector3(0.5f * float(i % 3 - 1), 5.f, 0.5f * float((i / 3) % 3 - 1));
  }

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition(Vector3(0, 1.7f, 5));
  cam->AddComponent<Camera>();
  cam->AddComponent<CameraSweep>();
  GameObject::Create("pass end")->AddComponent<PassEnd>();
  return bottles;
}

struct Stat {
  double mean = 0, median = 0;
};
Stat Summarise(std::vector<double> v) {
  Stat s;
  if (v.empty()) return s;
  s.mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
  std::sort(v.begin(), v.end());
  size_t h = v.size() / 2;
  s.median = v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
  return s;
}

void BM_BottleField(benchmark::State& state) {
  const int n = int(state.range(0));
  constexpr int kFrames = 600;
  gf::log::SetStderr(false);
  std::vector<double> frame, behaviours, physics, ray;
  int fallen = 0, awake = 0, hits = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    Time::fixedDeltaTime = 0.02f;
    gClock = PhaseClock{};
    auto bottles = BuildBottleField(n);
    PhysicsWorld& world = engine->System<PhysicsWorld>();
    state.ResumeTiming();

    for (int f = 0; f < kFrames; ++f) {
      double b0 = gClock.behaviourMicros, r0 = gClock.rayMicros, p0 = world.totalStepMicros();
      auto t0 = Clock::now();
      engine->Frame(1.0 / 60.0);
      frame.push_back(MicrosSince(t0));
      double r = gClock.rayMicros - r0;
      ray.push_back(r);
      behaviours.push_back(gClock.behaviourMicros - b0 - r);
      physics.push_back(world.totalStepMicros() - p0);
    }

    state.PauseTiming();
    for (BottleWatch* b : bottles) fallen += b->fallen ? 1 : 0;
    awake = world.awakeBodyCount();
    steps = world.stepCount();
    hits = gClock.rayHits;
    engine.reset();
    state.ResumeTiming();
  }
  Stat sf = Summarise(frame), sb = Summarise(behaviours), sp = Summarise(physics), sr = Summarise(ray);
  state.counters["frame_mean_us"] = sf.mean;
  state.counters["frame_median_us"] = sf.median;
  state.counters["behaviours_mean_us"] = sb.mean;
  state.counters["physics_mean_us"] = sp.mean;
  state.counters["ray_mean_us"] = sr.mean;
  std::printf(
      "bottle field N=%d (+%d thrown), %d frames, %lld physics steps; microseconds per frame, mean / median:\n"
      "  frame %.1f / %.1f   behaviours %.1f / %.1f   physics %.1f / %.1f   ray cast %.1f / %.1f\n"
      "  (rays that hit: %d; bodies awake at the end: %d; bottles below 0.05: %d)\n",
      n, std::max(1, n / 10), kFrames, static_cast<long long>(steps), sf.mean, sf.median, sb.mean, sb.median,
      sp.mean, sp.median, sr.mean, sr.median, hits, awake, fallen);
  std::fflush(stdout);
}
BENCHMARK(BM_BottleField)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
