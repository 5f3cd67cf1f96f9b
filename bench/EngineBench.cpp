// Frame costs of the engine: an empty scene, a scene of plain behaviours, the store's
// per-frame commit, and the bottle field (the physics workload of the level scenes, the same
// scene as the peer benchmark's).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "BenchRun.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PrefStore.h"
#include "platform/visual/Camera.h"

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
// The workload of the peer benchmark (../shared/peer-bench, its README), built the same way:
// physics at 50 Hz under frames of a fixed 1/60 s, 600 frames (500 physics steps), gravity 9.8.
//  - Ground: a static endless plane at y = 0.
//  - N bottles: mass 1, boxes 0.3 × 0.6 × 0.3, damping 0.1 / 0.1, allowed to sleep (or not).
//    Grid side = ceil(sqrt N), i = gz × side + gx, at ((gx - side/2) × 0.6, 0.31 + (i mod 4) × 0.5,
//    -10 + (gz - side/2) × 0.6): they fall 0 to 1.5 units, settle and sleep.
//  - N/10 (at least 1) thrown bodies, the same box, on a ring around (60, 2, 0) where they never
//    meet the bottles: a = 2πi/nt, r = 8 + (i mod 5), start (60 + r cos a, 2, r sin a), launched at
//    (-3 cos a, 6, -3 sin a). Every step they get the impulse ((0, 4.9, 0) - 0.1 v) × step; after
//    125 steps (the counter starts at i mod 125) or below y = -5 they are put back at the start
//    with the launch velocity (that step without the push). They stay awake.
//  - A behaviour on every bottle runs every frame: reads its world position, tracks the highest
//    y, flags a fall below 0.05, counts.
//  - A camera at (0, 1.7, 5) turns each frame to pitch -0.1 + 0.05 sin(0.013 f), yaw 0.4 sin(0.02 f)
//    (radians; yaw 0 looks along -z, toward the bottles). One ray per frame along its forward
//    axis, 1000 units, queued in Update and cast at the next physics step.
// Timed: each whole frame; settle = frames 1-150, steady = frames 451-600.

constexpr int kFieldFrames = 600;

// Frames of a run: GF_BENCH_FRAMES when set, 30 in the short run CI makes (GF_BENCH_SHORT=1),
// else the peer's 600.
int FieldFrames() {
  const char* env = std::getenv("GF_BENCH_FRAMES");
  int n = env ? std::atoi(env) : 0;
  if (n > 0) return n;
  return gf::bench::ShortRun() ? 30 : kFieldFrames;
}

struct FieldCounters {
  int rays = 0, rayHits = 0, rayBodyHits = 0;
};
FieldCounters gField;

class BottleWatch : public Behaviour {
 public:
  int counter = 0;
  float highest = 0;
  bool fallen = false;
  void Update() override {
    ++counter;
    Vector3 p = transform().position();
    if (p.y > highest) highest = p.y;
    if (!fallen && p.y < 0.05f) fallen = true;
    if (counter == 1000000) counter = 0;
  }
};

class Thrown : public Behaviour {
 public:
  static constexpr int kLife = 125;  // steps
  Vector3 start{0, 0, 0};
  Vector3 launch{0, 0, 0};
  int steps = 0;
  void Start() override {
    body = gameObject().GetComponent<Rigidbody>();
    body->SetVelocity(launch);
  }
  void FixedUpdate() override {
    ++steps;
    if (steps >= kLife || transform().position().y < -5.f) {
      steps = 0;
      transform().SetPositionAndRotation(start, Quat::identity);
      body->SetVelocity(launch);
      body->SetAngularVelocity(Vec3::zero);
      return;
    }
    body->AddForce((Vector3(0, 4.9f, 0) - 0.1f * body->velocity()) * Time::deltaTime(), ForceMode::Impulse);
  }

 private:
  Rigidbody* body = nullptr;
};

// The camera's sweep and its ray: made first, so the queued ray goes out at the start of the
// next step, before the thrown bodies' pushes.
class CameraSweep : public Behaviour {
 public:
  void Update() override {
    float f = float(Time::frameCount() - 1);
    float pitch = -0.1f + 0.05f * std::sin(f * 0.013f), yaw = 0.4f * std::sin(f * 0.02f);
    // Yaw about y, then pitch about x, forward along -z at rest.
    Vector3 forward(-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch));
    transform().SetRotation(Quat::LookRotation(forward));
    pending.push_back(Ray{transform().position(), transform().forward()});
  }
  void FixedUpdate() override {
    for (const Ray& r : pending) {
      RaycastHit hit;
      ++gField.rays;
      if (Physics::Raycast(r, hit, 1000.f)) {
        ++gField.rayHits;
        if (hit.rigidbody) ++gField.rayBodyHits;
      }
    }
    pending.clear();
  }

 private:
  std::vector<Ray> pending;
};

GameObject* BoxBody(const std::string& name, Vector3 at, bool canSleep) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetPosition(at);
  g->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.6f, 0.3f);
  auto* rb = g->AddComponent<Rigidbody>();
  rb->mass = 1.f;
  rb->drag = 0.1f;
  rb->angularDrag = 0.1f;
  rb->allowSleep = canSleep;
  return g;
}

std::vector<BottleWatch*> BuildBottleField(int n, bool canSleep) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition(Vector3(0, 1.7f, 5));
  cam->AddComponent<Camera>();
  cam->AddComponent<CameraSweep>();

  GameObject* ground = GameObject::Create("Ground");
  ground->tag = "Ground";
  ground->AddComponent<PlaneCollider>();

  std::vector<BottleWatch*> bottles;
  int side = int(std::ceil(std::sqrt(double(std::max(n, 1)))));
  for (int i = 0; i < n; ++i) {
    int gx = i % side, gz = i / side;
    Vector3 at((float(gx) - float(side) * 0.5f) * 0.6f, 0.31f + float(i % 4) * 0.5f,
               -10.f + (float(gz) - float(side) * 0.5f) * 0.6f);
    bottles.push_back(BoxBody("bottle" + std::to_string(i), at, canSleep)->AddComponent<BottleWatch>());
  }

  int thrown = std::max(1, n / 10);
  for (int i = 0; i < thrown; ++i) {
    float a = 2.f * float(M_PI) * float(i) / float(thrown);
    float r = 8.f + float(i % 5);
    Vector3 start(60.f + r * std::cos(a), 2.f, r * std::sin(a));
    GameObject* g = BoxBody("thrown" + std::to_string(i), start, canSleep);
    auto* t = g->AddComponent<Thrown>();
    t->start = start;
    t->launch = Vector3(-std::cos(a) * 3.f, 6.f, -std::sin(a) * 3.f);
    t->steps = i % Thrown::kLife;
  }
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
// Mean of entries [from, to) (clipped to the run).
double MeanOf(const std::vector<double>& v, size_t from, size_t to) {
  to = std::min(to, v.size());
  if (from >= to) return 0;
  return std::accumulate(v.begin() + long(from), v.begin() + long(to), 0.0) / double(to - from);
}

// Args: N, and 1 when bodies may sleep (0: none may).
void BM_BottleField(benchmark::State& state) {
  const int n = int(state.range(0));
  const bool canSleep = state.range(1) != 0;
  const int frames = FieldFrames();
  gf::log::SetStderr(false);
  std::vector<double> frame, physics;
  int fallen = 0, awake = 0, sunk = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    frame.clear();
    physics.clear();
    auto engine = std::make_unique<Engine>();
    Time::fixedDeltaTime = 0.02f;
    Physics::gravity = Vector3(0, -9.8f, 0);
    gField = FieldCounters{};
    auto bottles = BuildBottleField(n, canSleep);
    PhysicsWorld& world = engine->System<PhysicsWorld>();
    state.ResumeTiming();

    for (int f = 0; f < frames; ++f) {
      double p0 = world.totalStepMicros();
      auto t0 = Clock::now();
      engine->Frame(1.0 / 60.0);
      frame.push_back(MicrosSince(t0));
      physics.push_back(world.totalStepMicros() - p0);
    }

    state.PauseTiming();
    fallen = 0;
    sunk = 0;
    for (BottleWatch* b : bottles) {
      fallen += b->fallen ? 1 : 0;
      sunk += b->transform().position().y < 0.1f ? 1 : 0;
    }
    awake = world.awakeBodyCount();
    steps = world.stepCount();
    engine.reset();
    Physics::gravity = Vector3(0, -9.81f, 0);
    state.ResumeTiming();
  }
  Stat sf = Summarise(frame), sp = Summarise(physics);
  const size_t last = frame.size();
  const size_t phase = std::min<size_t>(150, last);
  double settle = MeanOf(frame, 0, phase), steady = MeanOf(frame, last - phase, last);
  double pSettle = MeanOf(physics, 0, phase), pSteady = MeanOf(physics, last - phase, last);
  state.counters["mean_us"] = sf.mean;
  state.counters["settle_us"] = settle;
  state.counters["steady_us"] = steady;
  state.counters["physics_mean_us"] = sp.mean;
  std::printf(
      "bottle field N=%d (+%d thrown)%s, %d frames, %lld physics steps; microseconds per frame:\n"
      "  frame mean %.1f  median %.1f  settle (1-150) %.1f  steady (last 150) %.1f\n"
      "  physics mean %.1f  settle %.1f  steady %.1f\n"
      "  (rays %d, hit %d, on bodies %d; bodies awake at the end: %d; bottles that went below 0.05: %d, below 0.1 at "
      "the end: %d)\n"
      "RESULT n=%d sleep=%d frames=%d mean_us=%.1f median_us=%.1f settle_us=%.1f steady_us=%.1f "
      "physics_mean_us=%.1f physics_settle_us=%.1f physics_steady_us=%.1f ray_hits=%d awake=%d\n",
      n, std::max(1, n / 10), canSleep ? "" : ", no sleeping", frames, static_cast<long long>(steps), sf.mean,
      sf.median, settle, steady, sp.mean, pSettle, pSteady, gField.rays, gField.rayHits, gField.rayBodyHits, awake,
      fallen, sunk, n, canSleep ? 1 : 0, frames, sf.mean, sf.median, settle, steady, sp.mean, pSettle, pSteady,
      gField.rayHits, awake);
  std::fflush(stdout);
}
BENCHMARK(BM_BottleField)
    ->Args({50, 1})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Args({500, 0})
    ->Args({2000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
