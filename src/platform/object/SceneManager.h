#pragma once
// Scenes registered by name and build index, loaded at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct Scene {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single };

// A scene loading in the background. The load is ready (progress 0.9) on the frame after
// the request; the scene appears only once allowSceneActivation is true, at the end of the
// frame after the one in which activation was allowed (so what the loading screen drew on
// that frame is seen).
class AsyncOperation {
 public:
  bool allowSceneActivation = true;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The scene could not be built (its data was bad); it will never become done.
  bool failed() const { return failed_; }
  const std::string& sceneName() const { return scene_; }

 private:
  friend class Engine;
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  int readyFrame_ = -1;
  int allowedFrame_ = -1;
};

class SceneManager {
 public:
  // Builds the scene's objects; returns false (after logging why) when the scene's data
  // is unusable, in which case the load is refused and the current scene stays.
  using Builder = std::function<bool()>;

  static void Register(std::string name, int buildIndex, Builder build);
  // Takes a scene out of the build (a build that does not ship it); unknown names do nothing.
  static void Unregister(std::string_view name);
  static bool HasScene(std::string_view name);
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene GetActiveScene();

  // Called after every scene change, once the new scene's objects are awake.
  static int AddSceneLoaded(std::function<void(const Scene&, LoadSceneMode)> listener);
  static void RemoveSceneLoaded(int id);
};
