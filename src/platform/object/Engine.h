#pragma once
// The frame loop and the world of objects. One Engine exists at a time (the game, or a test).
//
// Frame order:
//  (1) input for this frame; web results, platform messages and SDK events are delivered;
//      Start for behaviours made before the frame; UI presses and 3D presses
//  (2) Start for new behaviours; as many fixed steps as the scaled clock owes, each:
//      every FixedUpdate, one physics step of Time::fixedDeltaTime, contact and trigger calls
//  (3) Start for new behaviours, then every Update, then every LateUpdate
//  (4) delayed calls that are due, then routines that are due
//  (5) tweens
//  (6) removals
//  (7) a requested scene change
//  (8) end of frame: the store commits, audio advances; then render
// A time scale of 0 stops fixed steps, scaled delayed calls, scaled routines and tweens,
// not Update.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/Ref.h"

class GameObject;
class Behaviour;

// A service that takes part in the frame (physics, UI, tweens, audio, renderer...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInputCapture() {}           // (1), before any OnInput: a full-screen overlay takes the input
  virtual void OnInput() {}                  // (1), after input and web results
  virtual void OnFixedStep(float /*dt*/) {}  // (2), after every FixedUpdate of the step
  virtual void OnTweens() {}                 // (5)
  virtual void OnSceneChanged() {}           // (7), after the old scene's objects are gone
  virtual void OnEndOfFrame() {}             // (8)
  virtual void OnRender() {}                 // (8), last
};

class Engine {
 public:
  struct Options {
    bool headless = true;  // fixed 1/60 s frames, no window
  };
  Engine() : Engine(Options{}) {}
  explicit Engine(Options options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // One frame of the given unscaled length (seconds), in the order above.
  void Frame(double unscaledSeconds);
  // Headless: n frames of 1/60 s.
  void RunFrames(int n);
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  const Options& options() const { return options_; }

  // The application lost (true) or regained (false) the focus.
  void SetApplicationPaused(bool paused);

  // A frame service, created on first use and kept for the engine's life.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    systems_.push_back({std::type_index(typeid(T)), std::move(owned)});
    return ref;
  }
  template <class T>
  T* FindSystem() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }
  // Adds an outside service (the renderer) that the engine does not own.
  void AddExternalSystem(EngineSystem* system) { external_.push_back(system); }
  void RemoveExternalSystem(EngineSystem* system);

  struct World;
  World& world() { return *world_; }

  // Called by the app right before quitting: commits the store.
  void Shutdown();

 private:
  void ForEachSystem(const std::function<void(EngineSystem&)>& fn);
  void CommitStore();
  void RunStarts();
  void RunFixedSteps();
  void RunUpdates();
  void RunScheduled();
  void RunRemovals();
  void RunSceneChange();

  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  Options options_;
  std::unique_ptr<World> world_;
  std::vector<SystemEntry> systems_;
  std::vector<EngineSystem*> external_;
  friend class GameObject;
  friend class Behaviour;
  friend class SceneManager;
};
