#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Where the runtime keeps and finds its files; empty paths take the defaults
// of the services (XDG folders, the content folder beside the executable).
struct RuntimeOptions {
  std::filesystem::path configDir;   // preference file
  std::filesystem::path dataDir;     // persistent data folder
  std::filesystem::path contentDir;  // content/ (resources, pictures, sounds)
  bool logToStderr = true;
};

// Base of the services that a runtime owns (Prefs, Resources, Audio, ...).
class Service {
 public:
  virtual ~Service() = default;
};

// The steps of a frame that modules outside the core take part in.
enum class FramePhase { SampleInput, Tweens, Layout, Render };

// One runtime owns the scenes, the objects kept across loads, time, routines,
// the log and the services. Each test makes its own; the game makes one.
// Runtime::Current() is the one alive (there is at most one at a time).
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  const RuntimeOptions& options() const { return options_; }
  SceneManager& scenes() { return scenes_; }
  Time& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }

  // The service of type T, made on first use with T(Runtime&) or T().
  // The service of type T, made on first use with T(Runtime&) or T(); an
  // abstract service must have been installed with SetService.
  template <class T>
  T& GetService();
  // Installs a service in place of the default one (a backend, a test recorder).
  template <class T>
  void SetService(std::unique_ptr<T> service);
  template <class T>
  bool HasService() const;

  // Runs `hook` at that step of every frame; hooks of one phase run by `order`.
  void AddFrameHook(FramePhase phase, int order, std::function<void()> hook);

  // Runs one frame of `unscaledSeconds` in the order: input, fixed steps,
  // Start, Update, routines and timed calls, tweens, LateUpdate, layout,
  // render, end of frame (destroys, scene activation).
  void Step(float unscaledSeconds);
  bool inFrame() const { return inFrame_; }

  // Quitting: Quit() asks; the backend's loop (or a test) ends the run, which
  // raises the quit event and OnApplicationQuit once.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void RaiseQuit();
  Event<>& quitting() { return quitting_; }
  void RaiseFocus(bool hasFocus);

  // Scheduler used by Component.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(Component& owner, RoutineHandle handle);
  void StopAllRoutines(Component& owner);
  void Invoke(Component& owner, float seconds, std::function<void()> fn);
  void CancelInvokes(Component& owner);

  // Every object of the loaded scenes and the persistent one, depth first.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool activeOnly) const;

  // Lifecycle plumbing used by GameObject and SceneManager.
  void RegisterComponent(Component& component);
  void UnregisterComponent(Component& component);
  void ActivateComponent(Component& component);    // Awake (once) and OnEnable when active
  void DeactivateComponent(Component& component);  // OnDisable when it had been enabled
  void DestroyComponentNow(Component& component);  // OnDisable, OnDestroy
  // Removes an object tree at once: OnDisable and OnDestroy, then frees it.
  void DestroyImmediate(GameObject& object);
  void ScheduleDestroy(GameObject& object);
  void ScheduleDestroy(Component& component);
  // While the count is above zero, Awake and OnEnable of new components wait
  // (a scene build or a clone); FlushDeferredActivation runs them in order.
  void DeferActivation();
  void FlushDeferredActivation();
  // Runs `call` on `component`, logging an exception it throws.
  void SafeCall(Component& component, const char* step, const std::function<void()>& call);

 private:
  struct RoutineEntry {
    RoutineHandle id;
    ObjectId owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
    bool finished = false;
  };
  struct InvokeEntry {
    ObjectId owner;
    float dueTime;
    std::int64_t scheduledFrame;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Hook {
    int order;
    std::function<void()> fn;
  };

  void RunHooks(FramePhase phase);
  void RunFixedSteps();
  void RunStarts();
  void RunBehaviours(void (Component::*step)(), const char* name);
  void ResumeRoutines();
  void RunInvokes();
  void ResumeOne(const std::shared_ptr<RoutineEntry>& entry);
  bool ConditionMet(RoutineEntry& entry);
  void CleanupRoutines();
  void DestroyRoutines();
  void DestroyObjectNow(GameObject& object);
  void DestroyTreeComponents(GameObject& object);
  void EndOfFrame();
  void SortBehaviours();
  void CompactBehaviours();

  RuntimeOptions options_;
  Time time_;
  Log log_;
  Random random_;
  SceneManager scenes_;

  std::map<std::type_index, std::unique_ptr<Service>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::map<FramePhase, std::vector<Hook>> hooks_;

  std::vector<Component*> behaviours_;  // live components, by execution order then creation
  bool behavioursUnsorted_ = false;
  bool behavioursHaveGaps_ = false;

  std::vector<std::shared_ptr<RoutineEntry>> routines_;
  RoutineHandle lastRoutineId_ = 0;
  std::vector<InvokeEntry> invokes_;

  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int deferActivation_ = 0;
  std::vector<Ref<Component>> deferred_;

  Event<> quitting_;
  bool quitRequested_ = false;
  bool quitRaised_ = false;
  bool inFrame_ = false;
  int stderrSink_ = 0;
};

template <class T>
T& Runtime::GetService() {
  const std::type_index key(typeid(T));
  auto it = services_.find(key);
  if (it == services_.end()) {
    std::unique_ptr<T> made;
    if constexpr (std::is_abstract_v<T>) {
      throw std::logic_error("No service of this kind is installed");
    } else if constexpr (std::is_constructible_v<T, Runtime&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& ref = *made;
    services_.emplace(key, std::move(made));
    serviceOrder_.push_back(key);
    return ref;
  }
  return static_cast<T&>(*it->second);
}

template <class T>
void Runtime::SetService(std::unique_ptr<T> service) {
  const std::type_index key(typeid(T));
  if (services_.find(key) == services_.end()) serviceOrder_.push_back(key);
  services_[key] = std::move(service);
}

template <class T>
bool Runtime::HasService() const {
  return services_.find(std::type_index(typeid(T))) != services_.end();
}

}  // namespace engine
