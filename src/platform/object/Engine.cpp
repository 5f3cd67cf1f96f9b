#include "platform/object/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/object/RunState.h"
#include "platform/object/detail/World.h"
#include "platform/services/Application.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Input.h"
#include "platform/services/PlatformClasses.h"
#include "platform/services/PrefStore.h"
#include "platform/services/Screen.h"
#include "platform/services/Web.h"

namespace {
Engine* gCurrent = nullptr;
// The clock never owes more than this many seconds of physics in one frame.
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;
}  // namespace

// A behaviour takes part in the frame passes once started, while enabled in an active object.
static bool Runs(const Behaviour* b) {
  return b->lifeToken() && b->started() && b->enabled() && b->gameObject().activeInHierarchy();
}

Engine::Engine(Options options) : options_(std::move(options)), world_(std::make_unique<World>()) {
  if (gCurrent) {
    std::fprintf(stderr, "Engine: a second engine was created while one exists; destroy the first one first\n");
    std::abort();
  }
  gCurrent = this;
  // An application start: the services' run state, then every registered static.
  Application::Reset();
  Screen::ResetRunState();
  PlatformClasses::TakeMessages();
  RunState::ResetAll();
  Application::isHeadless = options_.headless;
  // A device clock set by a test or the driver keeps its reading and runs on with this
  // engine's unscaled time: let go of the last engine's clock before it starts again at 0.
  DeviceClock::SetRunningSource(nullptr);
  Time::timeScale = 1.f;
  Time::fixedDeltaTime = 0.02f;
  Time::time_ = Time::unscaledTime_ = Time::fixedTime_ = 0;
  Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
  Time::frameCount_ = 0;
  DeviceClock::SetRunningSource([] { return Time::unscaledTimeAsDouble(); });
  Time::frameTicks_ = 0;
  Time::tickDebt_ = 0;
  Input::Reset();
}

Engine::~Engine() {
  // Objects go first (their OnDestroy may still use services), then the services.
  auto& w = *world_;
  for (size_t i = 0; i < w.objects.size(); ++i) {
    GameObject& o = *w.objects[i];
    if (!o.transform().parent() && o.lifeToken()) w.DestroyNow(o);
  }
  w.routines.clear();
  w.CompactRemoved();
  systems_.clear();
  world_.reset();
  gCurrent = nullptr;
}

Engine& Engine::Current() {
  if (!gCurrent) {
    std::fprintf(stderr, "Engine::Current: no engine exists; create an Engine before making objects\n");
    std::abort();
  }
  return *gCurrent;
}

bool Engine::Exists() { return gCurrent != nullptr; }

void Engine::RemoveExternalSystem(EngineSystem* system) { std::erase(external_, system); }

void Engine::ForEachSystem(const std::function<void(EngineSystem&)>& fn) {
  for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
  for (size_t i = 0; i < external_.size(); ++i) fn(*external_[i]);
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Frame(kFrameSeconds);
}

void Engine::Frame(double unscaledSeconds) {
  // (1) clock and input
  Time::frameCount_ += 1;
  Time::unscaledDeltaTime_ = float(unscaledSeconds);
  Time::unscaledTime_ += unscaledSeconds;
  if (options_.headless) {
    Time::frameTicks_ = 1;
  } else {
    // The tiny allowance keeps a frame of exactly 1/60 s from rounding down to no tick.
    double owed = Time::tickDebt_ + std::max(0.0, unscaledSeconds) / Time::kTickSeconds;
    Time::frameTicks_ = int(std::floor(owed + 1e-6));
    Time::tickDebt_ = std::max(0.0, owed - double(Time::frameTicks_));
  }
  double scaled = unscaledSeconds * double(Time::timeScale);
  Time::deltaTime_ = float(scaled);
  Time::time_ += scaled;
  Input::BeginFrame();
  // Headless frames run faster than the clock they count. While answers are on the wire a
  // frame waits up to its own length for them, so the game clock never runs ahead of the
  // network: a download takes as many game seconds as it takes real ones, or fewer.
  if (options_.headless && Web::inFlight() > 0) Web::WaitIdle(unscaledSeconds);
  Web::Poll();
  // A platform class answering the game reaches the active object of that name.
  for (const PlatformClasses::Message& m : PlatformClasses::TakeMessages()) {
    if (GameObject* target = GameObject::Find(m.object))
      target->SendMessage(m.method, m.argument);
    else
      Log("------ Platform message " + m.method + " for '" + m.object + "' dropped: no such active object");
  }
  ForEachSystem([](EngineSystem& s) { s.OnInputCapture(); });
  // Behaviours made before the frame (a scene just built) start before the presses of the
  // frame reach them: a press on the very first frame finds its scene set up. A full-screen
  // overlay that a Start opens takes input from the next frame on, as it would if it had
  // opened a moment later.
  RunStarts();
  ForEachSystem([](EngineSystem& s) { s.OnInput(); });

  // (2) physics: behaviours made by the input calls start first
  RunStarts();
  RunFixedSteps();
  // (3) frame calls
  RunStarts();
  RunUpdates();
  // (4) delayed calls and routines
  RunScheduled();
  // (5) tweens
  ForEachSystem([](EngineSystem& s) { s.OnTweens(); });
  // (6) removals
  RunRemovals();
  // (7) scene change
  RunSceneChange();
  // (8) end of frame and render
  CommitStore();
  ForEachSystem([](EngineSystem& s) { s.OnEndOfFrame(); });
  ForEachSystem([](EngineSystem& s) { s.OnRender(); });
}

void Engine::RunStarts() {
  auto& w = *world_;
  if (w.pendingStarts.empty()) return;
  auto batch = std::move(w.pendingStarts);
  w.pendingStarts.clear();
  for (auto& ref : batch) {
    Behaviour* b = ref.get();
    if (!b) continue;
    b->startQueued_ = false;
    if (b->started_) continue;
    if (!b->enabled_ || !b->gameObject().activeInHierarchy()) continue;  // queued again when enabled
    b->started_ = true;
    b->Start();
  }
}

void Engine::RunFixedSteps() {
  auto& w = *world_;
  double now = Time::time_;
  if (now - Time::fixedTime_ > kMaxFixedCatchUp) Time::fixedTime_ = now - kMaxFixedCatchUp;
  float frameDelta = Time::deltaTime_;
  while (Time::fixedDeltaTime > 0 && Time::fixedTime_ + Time::fixedDeltaTime <= now + 1e-6) {
    float dt = Time::fixedDeltaTime;
    Time::fixedTime_ += dt;
    Time::deltaTime_ = dt;  // inside FixedUpdate the frame time is the step
    for (size_t i = 0; i < w.behaviours.size(); ++i) {
      Behaviour* b = w.behaviours[i];
      if (Runs(b)) b->FixedUpdate();
    }
    ForEachSystem([dt](EngineSystem& s) { s.OnFixedStep(dt); });
  }
  Time::deltaTime_ = frameDelta;
}

void Engine::RunUpdates() {
  auto& w = *world_;
  size_t n = w.behaviours.size();  // behaviours made during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.behaviours[i];
    if (Runs(b)) b->Update();
  }
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = w.behaviours[i];
    if (Runs(b)) b->LateUpdate();
  }
}

void Engine::RunScheduled() {
  auto& w = *world_;
  const int frame = Time::frameCount_;
  const double now = Time::time_ + 1e-9;

  // Delayed calls stand still while the game is paused. A finished or cancelled call has
  // no owner any more (CancelInvoke resets it too) and leaves the list after the pass;
  // calls made during the pass come after `n` and wait for a later frame.
  if (Time::timeScale != 0.f && !w.invokes.empty()) {
    const size_t n = w.invokes.size();
    for (size_t i = 0; i < n; ++i) {
      auto& e = w.invokes[i];
      Behaviour* b = e.owner.get();
      if (!b || e.frame >= frame || e.due > now) continue;
      std::string method = e.method;
      if (e.repeat > 0) {
        e.due += e.repeat;
        e.frame = frame;
      } else {
        e.owner.reset();
      }
      b->CallMethod(method);  // may add or cancel calls: `e` is not touched after this
    }
    std::erase_if(w.invokes, [](const Engine::World::InvokeEntry& e) { return !e.owner; });
  }

  size_t n = w.routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto* e = w.routines[i].get();
    if (e->stopped || !e->owner || !e->owner->gameObject().activeInHierarchy()) {
      e->stopped = true;
      continue;
    }
    if (!e->routine.Ready()) continue;
    e->routine.handle().resume();
    if (e->routine.done()) e->stopped = true;
  }
  std::erase_if(w.routines, [](const auto& e) { return e->stopped; });
}

void Engine::RunRemovals() {
  auto& w = *world_;
  const double now = Time::time_ + 1e-9;
  for (auto& d : w.delayedDestroys)
    if (d.obj && d.due <= now) {
      w.pendingDestroy.push_back(d.obj);
      d.obj.reset();
    }
  std::erase_if(w.delayedDestroys, [](const auto& d) { return !d.obj; });
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!w.pendingDestroy.empty()) {
    auto batch = std::move(w.pendingDestroy);
    w.pendingDestroy.clear();
    for (auto& r : batch)
      if (GameObject* g = r.get()) w.DestroyNow(*g);
  }
  w.CompactRemoved();
}

void Engine::RunSceneChange() {
  auto& w = *world_;
  const int frame = Time::frameCount_;
  if (w.requestedScene) {
    std::string name = *w.requestedScene;
    w.requestedScene.reset();
    if (auto* entry = w.FindScene(name)) w.SwitchScene(*entry);
    ForEachSystem([](EngineSystem& s) { s.OnSceneChanged(); });
    return;
  }
  for (size_t i = 0; i < w.asyncOps.size(); ++i) {
    auto op = w.asyncOps[i];
    if (op->readyFrame_ < 0) {
      op->readyFrame_ = frame;
      op->progress_ = 0.9f;
      continue;
    }
    if (!op->allowSceneActivation) {
      op->allowedFrame_ = -1;
      continue;
    }
    if (op->allowedFrame_ < 0) {
      op->allowedFrame_ = frame;
      continue;
    }
    if (frame <= op->allowedFrame_) continue;
    w.asyncOps.erase(w.asyncOps.begin() + long(i));
    const auto* entry = w.FindScene(op->scene_);
    if (entry && w.SwitchScene(*entry)) {
      op->progress_ = 1.f;
      op->done_ = true;
    } else {
      op->failed_ = true;
    }
    ForEachSystem([](EngineSystem& s) { s.OnSceneChanged(); });
    return;  // one scene change per frame
  }
}

void Engine::SetApplicationPaused(bool paused) {
  auto& w = *world_;
  for (size_t i = 0; i < w.behaviours.size(); ++i)
    if (Behaviour* b = w.behaviours[i]; b->lifeToken() && b->awoken_) b->OnApplicationPause(paused);
  CommitStore();
}

void Engine::Shutdown() { CommitStore(); }

void Engine::CommitStore() {
  if (PrefStore::isOpen()) PrefStore::Commit();
}

// ---------------------------------------------------------------- world

void Engine::World::Wake(Behaviour& b) {
  if (!b.awoken_) {
    b.awoken_ = true;
    b.Awake();
  }
  if (b.enabled_ && !b.onEnableCalled_ && b.gameObject().activeInHierarchy()) {
    b.onEnableCalled_ = true;
    b.OnEnable();
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      pendingStarts.emplace_back(&b);
    }
  }
}

void Engine::World::WakePending() {
  // Waking may build more (Instantiate in Awake); those join the list.
  for (size_t i = 0; i < pendingWake.size(); ++i) {
    Component* c = pendingWake[i].get();
    if (!c) continue;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && b->gameObject().activeInHierarchy() && !b->gameObject().destroyRequested()) Wake(*b);
  }
  pendingWake.clear();
}

void Engine::World::StopRoutines(const Behaviour* b) {
  for (auto& e : routines)
    if (e->owner.get() == b) e->stopped = true;
}

void Engine::World::DestroyNow(GameObject& root) {
  if (root.destroyRequested_ && root.life_ == nullptr) return;
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    subtree.push_back(&g);
    for (Transform* c : g.transform().children()) collect(c->gameObject());
  };
  collect(root);
  for (GameObject* g : subtree) g->destroyRequested_ = true;
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->onEnableCalled_) {
          b->onEnableCalled_ = false;
          b->OnDisable();
        }
        StopRoutines(b);
      }
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnDestroy();
  root.transform().SetParent(nullptr, true);
  for (GameObject* g : subtree) {
    g->life_.reset();  // every Ref to the object reads null from now on
    for (auto& c : g->components_) c->life_.reset();
  }
  removedAny = true;
}

void Engine::World::CompactRemoved() {
  if (!removedAny) return;
  removedAny = false;
  // Routine frames of removed objects go before the objects they point into.
  std::erase_if(routines, [](const auto& e) { return e->stopped || !e->owner; });
  std::erase_if(behaviours, [](Behaviour* b) { return !b->lifeToken(); });
  std::erase_if(pendingStarts, [](const Ref<Behaviour>& b) { return !b; });
  // Transforms of a removed subtree only point inside it, so the order does not matter.
  std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->lifeToken() == nullptr; });
}

bool Engine::World::SwitchScene(const SceneEntry& entry) {
  int handle = nextSceneHandle++;
  int previousCreating = creatingScene;
  creatingScene = handle;
  bool ok = false;
  std::vector<Ref<Component>> wake;
  {
    // Build with waking held back, so the old scene can go before the new one wakes.
    ++buildDepth;
    auto savedWake = std::move(pendingWake);
    pendingWake.clear();
    ok = entry.build ? entry.build() : true;
    wake = std::move(pendingWake);
    pendingWake = std::move(savedWake);
    --buildDepth;
  }
  if (!ok) {
    LogError("Scene '" + entry.name + "' could not be built; staying in '" + active.name + "'");
    for (size_t i = 0; i < objects.size(); ++i) {
      GameObject& o = *objects[i];
      if (o.sceneHandle() == handle && !o.transform().parent() && o.lifeToken()) DestroyNow(o);
    }
    CompactRemoved();
    creatingScene = previousCreating;
    return false;
  }
  int old = active.handle;
  for (size_t i = 0; i < objects.size() && old != 0; ++i) {
    GameObject& o = *objects[i];
    if (o.sceneHandle() == old && !o.transform().parent() && o.lifeToken()) DestroyNow(o);
  }
  CompactRemoved();
  // What the old scene still had waiting dies with it.
  std::erase_if(delayedDestroys, [](const auto& d) { return !d.obj; });
  active = Scene{entry.name, entry.buildIndex, handle};
  pendingWake.insert(pendingWake.begin(), wake.begin(), wake.end());
  if (buildDepth == 0) WakePending();
  Log("Scene loaded: " + entry.name + " (Single)");
  auto listeners = sceneLoaded;
  for (auto& [id, fn] : listeners) fn(active, LoadSceneMode::Single);
  return true;
}

// ---------------------------------------------------------------- scenes

void SceneManager::Register(std::string name, int buildIndex, Builder build) {
  auto& w = Engine::Current().world();
  for (auto& s : w.scenes)
    if (s.name == name) {
      s.buildIndex = buildIndex;
      s.build = std::move(build);
      return;
    }
  w.scenes.push_back({std::move(name), buildIndex, std::move(build)});
}

void SceneManager::Unregister(std::string_view name) {
  std::erase_if(Engine::Current().world().scenes, [&](const auto& s) { return s.name == name; });
}

bool SceneManager::HasScene(std::string_view name) { return Engine::Current().world().FindScene(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name) {
  auto& w = Engine::Current().world();
  if (!w.FindScene(name)) {
    LogError("LoadScene: no scene named '" + std::string(name) + "' is registered");
    return;
  }
  if (w.requestedScene) {
    LogError("LoadScene: '" + std::string(name) + "' asked while '" + *w.requestedScene +
             "' is already due this frame; the first request stands (ask once per frame)");
    return;
  }
  w.requestedScene = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
  auto& w = Engine::Current().world();
  const auto* s = w.FindScene(buildIndex);
  if (!s) {
    LogError("LoadScene: no scene has build index " + std::to_string(buildIndex));
    return;
  }
  LoadScene(s->name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto& w = Engine::Current().world();
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  if (!w.FindScene(name)) {
    LogError("LoadSceneAsync: no scene named '" + std::string(name) + "' is registered");
    op->failed_ = true;
    return op;
  }
  w.asyncOps.push_back(op);
  return op;
}

Scene SceneManager::GetActiveScene() { return Engine::Current().world().active; }

int SceneManager::AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> listener) {
  auto& w = Engine::Current().world();
  w.sceneLoaded.emplace_back(w.nextListenerId, std::move(listener));
  return w.nextListenerId++;
}

void SceneManager::RemoveSceneLoaded(int id) {
  if (!Engine::Exists()) return;
  std::erase_if(Engine::Current().world().sceneLoaded, [id](auto& p) { return p.first == id; });
}
