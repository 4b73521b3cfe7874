#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Reports a background load's progress (0..1) from the worker thread.
using ProgressReporter = std::function<void(float)>;
// Decodes a scene's assets on a worker thread and hands them to the builder.
using SceneAssetLoader = std::function<std::shared_ptr<void>(const ProgressReporter&)>;
// Creates a scene's objects on the main thread from its decoded assets.
using SceneBuilder = std::function<void(Scene&, const std::shared_ptr<void>& assets)>;

// The state of a background scene load, read once per frame by its caller.
class AsyncOperation {
 public:
  // 0 to 0.9 while assets load, 0.9 while waiting for activation, 1 when done.
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }

 private:
  friend class SceneManager;
  std::atomic<float> progress_{0.0f};
  std::atomic<bool> done_{false};
  std::atomic<bool> assetsReady_{false};
};

// Scenes by name: builders registered by name, loads that replace every
// loaded scene (objects marked to survive are kept), and the active scene.
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void Register(std::string name, SceneBuilder build, SceneAssetLoader loadAssets = nullptr);
  bool IsRegistered(std::string_view name) const;

  // Loads in the background: assets are decoded on a worker thread; at the end
  // of the frame in which they are ready the old scenes are unloaded and the
  // new scene's objects are created. An unknown name gives nullptr and an error log.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Loads at once when no frame is running (start-up, tests), otherwise at the
  // end of the current frame.
  void LoadScene(std::string_view name);

  Scene* activeScene() const { return active_; }
  std::string activeSceneName() const;
  // The hidden scene of the objects kept across loads.
  Scene& persistentScene() const { return *persistent_; }
  // Loaded scenes then the persistent one, in order.
  std::vector<Scene*> loadedScenes() const;
  // The scene that new root objects go to: the one being built, else the active one.
  Scene& targetScene();
  bool building() const { return building_ != nullptr; }

  // Raised after a scene has been built and its objects activated.
  Event<Scene&> sceneLoaded;

 private:
  friend class Runtime;

  struct Definition {
    SceneBuilder build;
    SceneAssetLoader loadAssets;
  };
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<void> assets;
    std::thread worker;
  };

  // Called by the runtime at the end of a frame.
  void ActivateFinishedLoads();
  void Activate(PendingLoad& load);
  void UnloadAll();
  void Shutdown();

  std::map<std::string, Definition, std::less<>> definitions_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::mutex pendingMutex_;
  std::vector<std::unique_ptr<PendingLoad>> pending_;
};

}  // namespace engine
