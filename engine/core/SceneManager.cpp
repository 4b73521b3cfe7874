/*
 * Turns a registered name into a live scene. A load first gets its assets, on a worker thread if
 * the scene has a loader, and sits in the pending list until activation unloads the current scenes
 * and runs the builder. The worker fills in its own load and publishes progress through the
 * operation's atomics; the activating thread joins it before reading the assets.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {
namespace {

// Asset loading fills the first 90 % of a load; activation the rest.
constexpr float kLoadedProgress = 0.9f;
constexpr const char* kUntitledScene = "Untitled";
constexpr const char* kPersistentScene = "DontDestroyOnLoad";

// Runs code supplied by a scene or a listener; what it throws is logged as `failure`.
template <class Call>
void RunLogged(const std::string& failure, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Exception(failure + ": " + error.what());
  } catch (...) {
    Log::Exception(failure + ": unknown exception");
  }
}

}  // namespace

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentScene)) {}

SceneManager::~SceneManager() { Shutdown(); }

// Workers are joined before the list is cleared, because each writes to its load through a raw
// pointer. A second call finds nothing left to join or destroy.
void SceneManager::Shutdown() {
  {
    std::lock_guard lock(pendingMutex_);
    for (auto& load : pending_) {
      if (load->worker.joinable()) load->worker.join();
    }
    pending_.clear();
  }
  // Objects are destroyed through the runtime, so without a current one the scenes are left to
  // their owning pointers.
  if (Runtime::TryCurrent() == nullptr) return;
  UnloadAll();
  Runtime& runtime = Runtime::Current();
  while (persistent_->rootCount() > 0) runtime.DestroyImmediate(persistent_->GetRoot(persistent_->rootCount() - 1));
}

// Registering a name again replaces its builder and loader. A load already under way keeps the old
// loader but gets the new builder, which is looked up only at activation.
void SceneManager::Register(std::string name, SceneBuilder build, SceneAssetLoader loadAssets) {
  definitions_[std::move(name)] = Definition{std::move(build), std::move(loadAssets)};
}

bool SceneManager::IsRegistered(std::string_view name) const { return definitions_.find(name) != definitions_.end(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  const auto it = definitions_.find(name);
  if (it == definitions_.end()) {
    Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
    return nullptr;
  }
  auto load = std::make_unique<PendingLoad>();
  load->name = std::string(name);
  load->operation = std::make_shared<AsyncOperation>();
  std::shared_ptr<AsyncOperation> operation = load->operation;
  if (it->second.loadAssets) {
    // A copy, so that registering the name again cannot replace the loader while the worker runs
    // it.
    SceneAssetLoader loader = it->second.loadAssets;
    PendingLoad* raw = load.get();  // the pending list owns it until the worker is joined
    load->worker = std::thread([loader, raw, operation] {
      // A report of 0.5 shows as 0.45, and one above 1 stops at 0.9.
      const ProgressReporter report = [operation](float p) {
        operation->progress_.store(std::clamp(p, 0.0f, 1.0f) * kLoadedProgress);
      };
      // Whatever the loader throws ends here, not in std::terminate.
      RunLogged("Loading the assets of scene '" + raw->name + "' failed", [&] { raw->assets = loader(report); });
      // Reached even when the loader threw: the scene is then still activated, with null assets
      // passed to its builder. assetsReady_ is set last because it lets the end of a frame take
      // the load.
      operation->progress_.store(kLoadedProgress);
      operation->assetsReady_.store(true);
    });
  } else {
    operation->progress_.store(kLoadedProgress);
    operation->assetsReady_.store(true);
  }
  std::lock_guard lock(pendingMutex_);
  pending_.push_back(std::move(load));
  return operation;
}

void SceneManager::LoadScene(std::string_view name) {
  auto operation = LoadSceneAsync(name);
  // Within a frame the load stays pending for ActivateFinishedLoads, so the objects now running
  // are not unloaded under their callers.
  if (!operation || Runtime::Current().inFrame()) return;
  std::unique_ptr<PendingLoad> load;
  {
    std::lock_guard lock(pendingMutex_);
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p->operation == operation; });
    // Taken off the list so that it is not activated a second time; the join below then blocks
    // until the loader has finished.
    load = std::move(*it);
    pending_.erase(it);
  }
  if (load->worker.joinable()) load->worker.join();
  Activate(*load);
}

void SceneManager::ActivateFinishedLoads() {
  std::vector<std::unique_ptr<PendingLoad>> ready;
  {
    std::lock_guard lock(pendingMutex_);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if ((*it)->operation->assetsReady_.load()) {
        ready.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The lock is released by now, since a builder or listener that requests another load takes the
  // same mutex. Loads that are ready together activate in request order, each replacing the one
  // before.
  for (auto& load : ready) {
    if (load->worker.joinable()) load->worker.join();
    Activate(*load);
  }
}

void SceneManager::Activate(PendingLoad& load) {
  Runtime& runtime = Runtime::Current();
  UnloadAll();
  loaded_.push_back(std::make_unique<Scene>(load.name));
  Scene& scene = *loaded_.back();
  active_ = &scene;
  building_ = &scene;
  // Awake and OnEnable wait until the builder is done, so a component can find objects that were
  // created after it.
  runtime.DeferActivation();
  // A builder that throws leaves a partly built scene, which is activated all the same. The
  // exception must not escape, or the deferral count would stay raised and the operation would not
  // become done.
  RunLogged("Building scene '" + load.name + "' failed", [&] { definitions_.at(load.name).build(scene, load.assets); });
  building_ = nullptr;
  runtime.FlushDeferredActivation();
  load.operation->progress_.store(1.0f);
  load.operation->done_.store(true);
  // Activation runs at the end of a frame: a throwing listener must not break it.
  RunLogged("A listener of the loading of scene '" + load.name + "' failed", [&] { sceneLoaded.Invoke(scene); });
}

void SceneManager::UnloadAll() {
  Runtime& runtime = Runtime::Current();
  // Goes from the last root to the first and reads the count again each time; the loop ends only
  // because DestroyImmediate takes the root off the list.
  for (auto& scene : loaded_) {
    while (scene->rootCount() > 0) runtime.DestroyImmediate(scene->GetRoot(scene->rootCount() - 1));
  }
  loaded_.clear();
  active_ = nullptr;
}

std::string SceneManager::activeSceneName() const { return active_ ? active_->name() : std::string(); }

std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : loaded_) scenes.push_back(scene.get());
  scenes.push_back(persistent_.get());
  return scenes;
}

Scene& SceneManager::targetScene() {
  if (building_ != nullptr) return *building_;
  // With no active scene, as before the first load, an untitled one is made to hold new root
  // objects. The next load unloads it like any other loaded scene.
  if (active_ == nullptr) {
    loaded_.push_back(std::make_unique<Scene>(kUntitledScene));
    active_ = loaded_.back().get();
  }
  return *active_;
}

}  // namespace engine
