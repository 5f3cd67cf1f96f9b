// Frame costs of drawing at 1280 x 720 through the machine's GL (Mesa's software renderer
// here, offscreen). The target is two cores: taskset -c 0,1 build/gf_bench --benchmark_filter=Render
//   frame_ms    a whole frame: the engine's work, drawing, and waiting until GL has finished
//   cpu_ms      the processor side of it: processor time of the game's thread for the frame
//               (the engine's work and issuing the drawing, llvmpipe's vertex work included),
//               without the waits for GL and without the time its drawing threads take
//   render_ms   of which the renderer
//   raster_ms   processor time of GL's own drawing threads for the frame (llvmpipe's
//               rasterizing and shading), summed over the threads: steadier than the wall
//               time on a busy machine, and what has to fit in two cores
// BM_RenderCounted/L plays ten frames of level L and, run under callgrind, counts only the
// instructions of those frames (bench/count_ab.sh): the same on a machine whose speed drifts.
// Skips (with a message) when no GL context can be made.
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <chrono>
#include <ctime>
#include <string>

#include "BenchRun.h"
#include "RenderWorkload.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/visual/Camera.h"
#include "render/Frontend.h"
#include "scenes/SceneRegistry.h"

using namespace glimmerfold;

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

bool OpenFront(gf::render::Frontend& front, Engine& engine, benchmark::State& state) {
  gf::render::Frontend::Options o;
  o.offscreen = true;
  o.width = 1280;
  o.height = 720;
  o.audio = false;
  if (!front.Open(o)) {
    state.SkipWithError("no GL context (SDL offscreen driver with Mesa)");
    return false;
  }
  front.Attach(engine);
  return true;
}

// Frames as the game runs them; the time reported is the whole frame until GL is done.
void MeasureFrames(benchmark::State& state, Engine& engine, gf::render::Frontend& front) {
  engine.RunFrames(30);  // shaders built, pictures painted, bursts under way
  front.window().Finish();
  double cpu = 0, render = 0, frames = 0, process = 0, thread = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    double cpuStart = ThreadCpuMs(), processStart = ProcessCpuMs();
    engine.Frame(Engine::kFrameSeconds);
    cpu += ThreadCpuMs() - cpuStart;
    front.window().Finish();
    process += ProcessCpuMs() - processStart;
    thread += ThreadCpuMs() - cpuStart;
    state.SetIterationTime(MsSince(start) / 1000.0);
    render += front.renderer().stats().cpuMs;
    ++frames;
  }
  state.counters["cpu_ms"] = cpu / frames;
  state.counters["render_ms"] = render / frames;
  state.counters["raster_ms"] = (process - thread) / frames;
  state.counters["triangles"] = front.renderer().stats().triangles;
  state.counters["draw_calls"] = front.renderer().stats().drawCalls;
}

// A synthetic range: shelves of glass bottles of the five kinds, crates, two characters,
// the gun, the level's top bar, buttons and crosshair, a burst of shards.
void BM_RenderBottleYard(benchmark::State& state) {
  gf::log::SetStderr(false);
  Engine engine;
  gf::render::Frontend front;
  if (!OpenFront(front, engine, state)) return;
  gf::bench::RenderWorkload w;
  w.bottles = int(state.range(0));
  w.Build();
  MeasureFrames(state, engine, front);
  front.Detach();
  gf::log::SetStderr(true);
}
BENCHMARK(BM_RenderBottleYard)
    ->Arg(30)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(gf::bench::MinSeconds(2.0));

// Loads level `level` and closes its mission panel: the level being played.
void PlayLevel(Engine& engine, int64_t level) {
  RegisterGameScenes();
  SceneManager::LoadScene("Level" + std::to_string(level));
  engine.RunFrames(5);
  if (GameObject* close = GameObject::Find("missionCloseBtn"))
    if (auto* b = close->GetComponent<Button>()) b->Click();
}

// A real level while it is being played (its mission panel closed).
void BM_RenderLevel(benchmark::State& state) {
  gf::log::SetStderr(false);
  Engine engine;
  gf::render::Frontend front;
  if (!OpenFront(front, engine, state)) return;
  PlayLevel(engine, state.range(0));
  MeasureFrames(state, engine, front);
  front.Detach();
  gf::log::SetStderr(true);
}
BENCHMARK(BM_RenderLevel)
    ->Arg(1)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(gf::bench::MinSeconds(2.0));

// Ten frames of a level in play, the only ones counted when run under callgrind (started with
// --instr-atstart=no, see bench/count_ab.sh). Its time means little: it is one pass.
void BM_RenderCounted(benchmark::State& state) {
  gf::log::SetStderr(false);
  Engine engine;
  gf::render::Frontend front;
  if (!OpenFront(front, engine, state)) return;
  PlayLevel(engine, state.range(0));
  engine.RunFrames(30);  // shaders built, pictures painted, the panel gone
  front.window().Finish();
  for (auto _ : state) {
    auto start = Clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    engine.RunFrames(10);
    front.window().Finish();
    CALLGRIND_DUMP_STATS_AT("ten frames");
    state.SetIterationTime(MsSince(start) / 1000.0);
  }
  front.Detach();
  gf::log::SetStderr(true);
}
BENCHMARK(BM_RenderCounted)->Arg(20)->Arg(41)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a layer over the whole screen costs: the sky alone, then that many full-screen
// half-clear rectangles drawn over it: plain (second argument 0), the low-time alert's
// picture (1: drawn from its curve, in bands) or the crate's picture (2: a texture lookup a pixel).
void BM_RenderFillRate(benchmark::State& state) {
  gf::log::SetStderr(false);
  Engine engine;
  gf::render::Frontend front;
  if (!OpenFront(front, engine, state)) return;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  for (int i = 0; i < int(state.range(0)); ++i) {
    auto* layer = GameObject::Create("Layer" + std::to_string(i))->AddComponent<ScreenPicture>();
    const char* pictures[] = {"", "alert", "Crate"};
    layer->texture = pictures[state.range(1)];
    layer->color = {0.9f, 0.1f, 0.08f, 0.5f};
    layer->pixelInset = {0, 0, 1280, 720};
  }
  MeasureFrames(state, engine, front);
  front.Detach();
  gf::log::SetStderr(true);
}
BENCHMARK(BM_RenderFillRate)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(gf::bench::MinSeconds(1.0));

}  // namespace
