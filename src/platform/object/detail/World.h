#pragma once
// Inside the engine: what the world holds between frames. Game code never includes this.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Coroutine.h"
#include "platform/object/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"

struct Engine::World {
  static constexpr int kPersistentScene = -1;

  // Every object of the loaded scenes, in creation order; destroyed ones leave at (6).
  std::vector<std::unique_ptr<GameObject>> objects;
  // Behaviours in creation order, for the per-frame passes; gone ones become null.
  std::vector<Behaviour*> behaviours;
  std::vector<Ref<Behaviour>> pendingStarts;

  // While > 0, new components wait in pendingWake until the whole build is done.
  int buildDepth = 0;
  std::vector<Ref<Component>> pendingWake;

  struct InvokeEntry {
    Ref<Behaviour> owner;
    std::string method;
    double due;
    double repeat;  // < 0: a single call
    int frame;      // frame of the request: nothing runs in that frame
  };
  std::vector<InvokeEntry> invokes;

  struct RoutineEntry {
    Ref<Behaviour> owner;
    RoutineId id;
    Routine routine;
    bool stopped = false;
  };
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  RoutineId nextRoutineId = 1;

  std::vector<Ref<GameObject>> pendingDestroy;
  struct DelayedDestroy {
    Ref<GameObject> obj;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys;
  bool removedAny = false;

  struct SceneEntry {
    std::string name;
    int buildIndex;
    SceneManager::Builder build;
  };
  std::vector<SceneEntry> scenes;
  Scene active{"", -1, 0};
  int nextSceneHandle = 1;
  int creatingScene = 0;  // scene handle new objects go to
  std::optional<std::string> requestedScene;
  std::vector<std::shared_ptr<AsyncOperation>> asyncOps;
  std::vector<std::pair<int, std::function<void(const Scene&, LoadSceneMode)>>> sceneLoaded;
  int nextListenerId = 1;

  const SceneEntry* FindScene(std::string_view name) const {
    for (auto& s : scenes)
      if (s.name == name) return &s;
    return nullptr;
  }
  const SceneEntry* FindScene(int index) const {
    for (auto& s : scenes)
      if (s.buildIndex == index) return &s;
    return nullptr;
  }

  // Wakes the components gathered during a build (Awake, then OnEnable, in order).
  void WakePending();
  void Wake(Behaviour& b);
  // Stops the routines of one behaviour.
  void StopRoutines(const Behaviour* b);
  // Calls OnDisable/OnDestroy for the subtree and takes it out of the world now.
  void DestroyNow(GameObject& root);
  void CompactRemoved();
  // Builds a scene into a new handle; on success the old scene is destroyed first.
  bool SwitchScene(const SceneEntry& entry);
};

namespace gf::detail {
// RAII: components attached while alive wake when the outermost scope ends.
class BuildScope {
 public:
  explicit BuildScope(Engine::World& w) : w_(w) { ++w_.buildDepth; }
  ~BuildScope() {
    if (--w_.buildDepth == 0) w_.WakePending();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Engine::World& w_;
};
}  // namespace gf::detail
