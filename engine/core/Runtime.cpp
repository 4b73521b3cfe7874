/*
 * Drives the engine frame by frame. Step advances the clock and runs hooks, fixed steps, component
 * callbacks, routines and timed calls in a set order, then destroys what was scheduled during the
 * frame. Components enter a flat behaviour list when registered and pass through Awake, OnEnable,
 * Start, the per-frame calls, OnDisable and OnDestroy, with flags on each component recording how
 * far it has come. User code may add, stop or destroy things at nearly any point, so loops work on
 * indices, snapshots or moved-out lists, and removal is mostly marked first and carried out later.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <stdexcept>
#include <typeinfo>

namespace engine {
namespace {

std::atomic<Runtime*> currentRuntime{nullptr};

// Fixed steps run in one frame at most; the rest of a long frame is dropped.
constexpr int kMaxFixedStepsPerFrame = 17;

// Transforms get no lifecycle callbacks: registration, activation and deactivation return early
// for them, and scheduling the destruction of one alone throws.
bool IsTransform(const Component& component) { return dynamic_cast<const Transform*>(&component) != nullptr; }

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  Runtime* expected = nullptr;
  // Claims the global slot atomically. If another runtime holds it, the constructor throws and
  // this destructor does not run, so the other runtime's pointer stays in place.
  if (!currentRuntime.compare_exchange_strong(expected, this)) {
    throw std::logic_error("Only one engine runtime may exist at a time");
  }
  if (options_.logToStderr) {
    stderrSink_ = log_.AddSink([](const LogEntry& entry) {
      std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.message.c_str());
    });
  }
}

Runtime::~Runtime() {
  // Routines first (their frames may hold handles), then the objects, then
  // the services, newest first.
  DestroyRoutines();
  invokes_.clear();
  scenes_.Shutdown();
  // OnDisable and OnDestroy of the objects going may have started routines.
  DestroyRoutines();
  invokes_.clear();
  // Newest first, so a service can still use those added before it while it goes down.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  // Cleared last, because callbacks and service destructors above may still call
  // Runtime::Current().
  currentRuntime.store(nullptr);
}

void Runtime::DestroyRoutines() {
  for (auto& entry : routines_) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
    // skipped.
    if (entry->handle && !entry->running) entry->handle.destroy();
  }
  routines_.clear();
}

Runtime& Runtime::Current() {
  Runtime* runtime = currentRuntime.load();
  if (runtime == nullptr) throw std::logic_error("No engine runtime exists");
  return *runtime;
}

// Returns null where Current() throws, which lets logging fall back to standard error.
Runtime* Runtime::TryCurrent() { return currentRuntime.load(); }

void Runtime::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
  auto& hooks = hooks_[phase];
  hooks.push_back({order, std::move(hook)});
  // The sort is stable, so hooks of equal order run in the order they were added.
  std::stable_sort(hooks.begin(), hooks.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
}

void Runtime::RunHooks(FramePhase phase) {
  const auto it = hooks_.find(phase);
  if (it == hooks_.end()) return;
  const auto hooks = it->second;  // a hook may add hooks
  for (const auto& hook : hooks) {
    // The try block sits inside the loop so that one failing hook does not keep the later ones
    // from running.
    try {
      hook.fn();
    } catch (const std::exception& error) {
      log_.Write(LogLevel::Exception, std::string("Exception in a frame step: ") + error.what());
    } catch (...) {
      log_.Write(LogLevel::Exception, "Exception in a frame step: unknown exception");
    }
  }
}

// The order matters. Start comes before Update because RunBehaviours skips components that have
// not started; a component new in this frame therefore gets its first FixedUpdate in a later
// frame. Tweens run after Update, routines and timed calls, so they see what those changed, and
// LateUpdate sees the result of them all. Layout precedes Render so that drawing uses final
// positions.
void Runtime::Step(float unscaledSeconds) {
  inFrame_ = true;
  time_.BeginFrame(unscaledSeconds);
  RunHooks(FramePhase::SampleInput);
  RunFixedSteps();
  SortBehaviours();
  RunStarts();
  RunBehaviours(&Component::Update, "Update");
  ResumeRoutines();
  RunInvokes();
  RunHooks(FramePhase::Tweens);
  RunBehaviours(&Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);
  EndOfFrame();
  inFrame_ = false;
}

void Runtime::RunFixedSteps() {
  const float step = time_.fixedDeltaTime();
  // A step of zero or less would keep the loop condition true without ever catching up.
  if (step <= 0.0f) return;
  int steps = 0;
  while (time_.fixedTime_ + step <= time_.time_) {
    if (steps == kMaxFixedStepsPerFrame) {
      // Jumping to the game clock discards the backlog, so a slow frame does not burden the next.
      // With a step of 0.02 s and a clock 1 s ahead, 17 steps cover 0.34 s and the other 0.66 s is
      // dropped.
      time_.fixedTime_ = time_.time_;
      break;
    }
    time_.fixedTime_ += step;
    RunBehaviours(&Component::FixedUpdate, "FixedUpdate");
    ++steps;
  }
}

void Runtime::SortBehaviours() {
  // Gaps must go first, since the comparator below dereferences every entry.
  if (behavioursHaveGaps_) CompactBehaviours();
  if (!behavioursUnsorted_) return;
  std::stable_sort(behaviours_.begin(), behaviours_.end(),
                   [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
  // Each stored slot must equal the list index again, because UnregisterComponent finds its entry
  // by it.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = i;
  behavioursUnsorted_ = false;
}

void Runtime::CompactBehaviours() {
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourSlot_ = i;
  behavioursHaveGaps_ = false;
}

void Runtime::RunStarts() {
  // The size is read on each pass, so a component added by another's Start can start in the same
  // frame. It sits at the end of the list until the next sort, whatever its execution order.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Component* component = behaviours_[i];
    if (component == nullptr || component->started_ || !component->awoken_ || !component->isActiveAndEnabled()) continue;
    // Set before the call, so a Start that throws is not repeated and the component still gets its
    // updates.
    component->started_ = true;
    SafeCall(*component, "Start", [component] { component->Start(); });
  }
}

void Runtime::RunBehaviours(void (Component::*step)(), const char* name) {
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
    Component* component = behaviours_[i];
    // Entries can turn null during the loop when a callback destroys a component. The active check
    // is made just before each call, so a component disabled by an earlier one is skipped in the
    // same pass.
    if (component == nullptr || !component->started_ || !component->isActiveAndEnabled()) continue;
    SafeCall(*component, name, [component, step] { (component->*step)(); });
  }
}

// Turns an exception from user code into a log line naming the component's dynamic type and the
// step. Callers carry on as if the call had returned, so they set their state flags beforehand.
void Runtime::SafeCall(Component& component, const char* step, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    log_.Write(LogLevel::Exception, std::string(typeid(component).name()) + "." + step + ": " + error.what());
  } catch (...) {
    log_.Write(LogLevel::Exception, std::string(typeid(component).name()) + "." + step + ": unknown exception");
  }
}

void Runtime::RegisterComponent(Component& component) {
  if (IsTransform(component)) return;
  component.behaviourSlot_ = behaviours_.size();
  behaviours_.push_back(&component);
  behavioursUnsorted_ = true;  // sorted by execution order at the next frame start
}

void Runtime::UnregisterComponent(Component& component) {
  const std::size_t slot = component.behaviourSlot_;
  if (slot < behaviours_.size() && behaviours_[slot] == &component) {
    // The entry is nulled, not erased: a loop over the list may be under way, and shifting the
    // entries would make it skip one. The next SortBehaviours closes the gap.
    behaviours_[slot] = nullptr;
    behavioursHaveGaps_ = true;
  }
  component.behaviourSlot_ = static_cast<std::size_t>(-1);
}

void Runtime::ActivateComponent(Component& component) {
  if (IsTransform(component) || component.destroying_) return;
  if (deferActivation_ > 0) {
    // Parked as a handle, so a component destroyed before the flush resolves to null and is passed
    // over.
    deferred_.emplace_back(component);
    return;
  }
  if (!component.owner_ || !component.owner_->activeInHierarchy()) return;
  if (!component.awoken_) {
    // Set before the call, so Awake runs once even if it throws or leads back here.
    component.awoken_ = true;
    SafeCall(component, "Awake", [&component] { component.Awake(); });
  }
  // Everything is checked again because Awake may have disabled the component or deactivated its
  // object. enabledCalled_ pairs the callbacks: OnDisable runs only after an OnEnable.
  if (component.enabled_ && !component.enabledCalled_ && component.owner_ && component.owner_->activeInHierarchy()) {
    component.enabledCalled_ = true;
    SafeCall(component, "OnEnable", [&component] { component.OnEnable(); });
  }
}

// Awake and Start are not undone, so a later activation calls only OnEnable. Pending timed calls
// stay scheduled here, whereas destruction cancels them.
void Runtime::DeactivateComponent(Component& component) {
  if (IsTransform(component)) return;
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    SafeCall(component, "OnDisable", [&component] { component.OnDisable(); });
  }
  // Routines stop when their object is deactivated.
  StopAllRoutines(component);
}

void Runtime::DeferActivation() { ++deferActivation_; }

void Runtime::FlushDeferredActivation() {
  assert(deferActivation_ > 0);
  // Deferrals nest, and only the outermost flush goes on. With two open, the first flush lowers
  // the count to 1 and returns.
  if (--deferActivation_ > 0) return;
  // Taken out of the member first, because an Awake below may open a deferral of its own and add
  // to deferred_ during the loop.
  auto pending = std::move(deferred_);
  deferred_.clear();
  std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    const Component* ca = a.Get();
    const Component* cb = b.Get();
    return (ca ? ca->ExecutionOrder() : 0) < (cb ? cb->ExecutionOrder() : 0);
  });
  for (const auto& ref : pending) {
    if (Component* component = ref.Get()) ActivateComponent(*component);
  }
}

void Runtime::DestroyComponentNow(Component& component) {
  if (component.destroying_) return;
  // Set first, so a second call returns at once and ActivateComponent refuses the component from
  // here on. The memory is not freed here; the callers do that by dropping the owning pointer.
  component.destroying_ = true;
  if (component.enabledCalled_) {
    component.enabledCalled_ = false;
    SafeCall(component, "OnDisable", [&component] { component.OnDisable(); });
  }
  // A component that never awoke gets no OnDestroy.
  if (component.awoken_) SafeCall(component, "OnDestroy", [&component] { component.OnDestroy(); });
  StopAllRoutines(component);
  CancelInvokes(component);
}

void Runtime::DestroyTreeComponents(GameObject& object) {
  for (std::size_t i = 0; i < object.children_.size(); ++i) DestroyTreeComponents(*object.children_[i]);
  // Components go last to first, and the loop stops before index 0, which holds the transform.
  // With three components it visits 2, then 1. The transform thus stays usable in every OnDestroy.
  for (std::size_t i = object.components_.size(); i-- > 1;) DestroyComponentNow(*object.components_[i]);
}

void Runtime::DestroyObjectNow(GameObject& object) {
  DestroyTreeComponents(object);
  // Looked up after the callbacks, which run while the tree is still whole and may have moved the
  // object.
  auto& container = object.Container();
  auto it = std::find_if(container.begin(), container.end(), [&object](const auto& p) { return p.get() == &object; });
  if (it != container.end()) {
    // Ownership leaves the container before the object dies, so its destructor runs when the list
    // no longer holds it.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    container.erase(it);
    doomed.reset();
  }
}

void Runtime::DestroyImmediate(GameObject& object) { DestroyObjectNow(object); }

void Runtime::ScheduleDestroy(GameObject& object) {
  // A repeated request is ignored. An object that dies earlier along with its parent is caught by
  // the handle, which then resolves to null.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyObjects_.emplace_back(object);
}

void Runtime::ScheduleDestroy(Component& component) {
  if (IsTransform(component)) throw std::invalid_argument("A transform cannot be destroyed on its own");
  destroyComponents_.emplace_back(component);
}

void Runtime::EndOfFrame() {
  // Components are taken in one batch: a component scheduled during this pass waits for the next
  // frame's end. Duplicates do no harm, as the second handle resolves to null once the first has
  // freed the component.
  auto components = std::move(destroyComponents_);
  destroyComponents_.clear();
  for (const auto& ref : components) {
    Component* component = ref.Get();
    if (component == nullptr) continue;
    DestroyComponentNow(*component);
    auto& list = component->owner_->components_;
    std::erase_if(list, [component](const auto& p) { return p.get() == component; });
  }
  // Destroying may schedule further destroys (OnDestroy); take them all.
  while (!destroyObjects_.empty()) {
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (const auto& ref : objects) {
      if (GameObject* object = ref.Get()) DestroyObjectNow(*object);
    }
  }
  scenes_.ActivateFinishedLoads();
  CleanupRoutines();
  std::erase_if(invokes_, [](const InvokeEntry& entry) { return entry.cancelled; });
}

// ---- routines and timed calls ----

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
  // From here the raw handle is owned by this function, so each path must either destroy it or
  // store it in an entry.
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  // A disabled component may still start routines as long as its object is active in the
  // hierarchy.
  if (!owner.isActiveAndEnabled() && !(owner.owner_ && owner.owner_->activeInHierarchy())) {
    handle.destroy();
    log_.Write(LogLevel::Error, "A routine could not be started because its object is inactive");
    return 0;
  }
  auto entry = std::make_shared<RoutineEntry>();
  entry->id = ++lastRoutineId_;
  entry->owner = owner.GetInstanceID();
  entry->handle = handle;
  // Stored before the first step, so a StopAllRoutines called from within that step finds the
  // entry.
  routines_.push_back(entry);
  ResumeOne(entry);  // the first step runs at once
  return entry->id;
}

void Runtime::ResumeOne(const std::shared_ptr<RoutineEntry>& entry) {
  // Keeps the cleanup from destroying the frame while its code is still on the stack, for example
  // when a routine destroys its own component.
  entry->running = true;
  entry->handle.resume();
  entry->running = false;
  // The coroutine suspends at its end instead of freeing itself, so the promise can still be read
  // for a stored exception.
  if (entry->handle.done()) {
    if (entry->handle.promise().error) {
      try {
        std::rethrow_exception(entry->handle.promise().error);
      } catch (const std::exception& error) {
        log_.Write(LogLevel::Exception, std::string("Exception in a routine: ") + error.what());
      } catch (...) {
        log_.Write(LogLevel::Exception, "Exception in a routine: unknown exception");
      }
    }
    entry->finished = true;
  }
}

void Runtime::StopRoutine(Component& owner, RoutineHandle handle) {
  for (auto& entry : routines_) {
    // Only marks the entry, since the routine may be stopping itself; CleanupRoutines frees the
    // frame later. A handle belonging to another component has no effect.
    if (entry->id == handle && entry->owner == owner.GetInstanceID()) entry->stopped = true;
  }
}

void Runtime::StopAllRoutines(Component& owner) {
  const ObjectId id = owner.GetInstanceID();
  for (auto& entry : routines_) {
    if (entry->owner == id) entry->stopped = true;
  }
}

void Runtime::ResumeRoutines() {
  // A resumed routine may start others and grow routines_. The copy keeps the iteration valid, and
  // the shared pointers keep the entries alive.
  const auto snapshot = routines_;
  const std::int64_t frame = time_.frameCount();
  for (const auto& entry : snapshot) {
    if (entry->stopped || entry->finished) continue;
    if (detail::FindObject(entry->owner) == nullptr) {
      entry->stopped = true;
      continue;
    }
    const RoutineWait& wait = entry->handle.promise().wait;
    // A routine that suspended in frame 7 resumes in frame 8 at the earliest, even after Wait(0).
    if (frame <= wait.suspendedFrame) continue;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::Kind::Seconds: ready = time_.time() >= wait.resumeAtTime; break;
      case RoutineWait::Kind::NextFrame: ready = true; break;
      case RoutineWait::Kind::Until: ready = ConditionMet(*entry); break;
      case RoutineWait::Kind::None: ready = true; break;
    }
    if (ready) ResumeOne(entry);
  }
  CleanupRoutines();
}

bool Runtime::ConditionMet(RoutineEntry& entry) {
  const std::function<bool()>& condition = entry.handle.promise().wait.condition;
  // An empty function counts as met, since calling it would throw.
  if (!condition) return true;
  // A condition that throws would throw every frame: its routine ends, as one whose body throws.
  try {
    return condition();
  } catch (const std::exception& error) {
    log_.Write(LogLevel::Exception, std::string("Exception in a routine's wait condition: ") + error.what());
  } catch (...) {
    log_.Write(LogLevel::Exception, "Exception in a routine's wait condition: unknown exception");
  }
  entry.stopped = true;
  return false;
}

void Runtime::CleanupRoutines() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineEntry>& entry) {
    // A running entry stays in the list even when stopped, and a later pass frees it.
    if (entry->running) return false;
    if (!entry->stopped && !entry->finished) return false;
    if (entry->handle) entry->handle.destroy();
    entry->handle = {};
    return true;
  });
}

void Runtime::Invoke(Component& owner, float seconds, std::function<void()> fn) {
  // Keeps the owner's id instead of a pointer, so RunInvokes can tell when it is gone. The frame
  // number stops a delay of zero from running in the frame that scheduled it.
  invokes_.push_back({owner.GetInstanceID(), time_.time() + seconds, time_.frameCount(), std::move(fn)});
}

void Runtime::CancelInvokes(Component& owner) {
  const ObjectId id = owner.GetInstanceID();
  for (auto& entry : invokes_) {
    if (entry.owner == id) entry.cancelled = true;
  }
}

void Runtime::RunInvokes() {
  const float now = time_.time();
  const std::int64_t frame = time_.frameCount();
  // Due entries are copied out before any is called, because a call may invoke again and
  // reallocate invokes_.
  std::vector<InvokeEntry> due;
  for (auto& entry : invokes_) {
    if (entry.cancelled || frame <= entry.scheduledFrame || now < entry.dueTime) continue;
    due.push_back(entry);
    entry.cancelled = true;  // taken
  }
  std::erase_if(invokes_, [](const InvokeEntry& entry) { return entry.cancelled; });
  // After a long frame, calls run by due time, not by scheduling order: one due at 2.1 s precedes
  // one due at 2.4 s that was scheduled first. Ties keep their scheduling order.
  std::stable_sort(due.begin(), due.end(), [](const InvokeEntry& a, const InvokeEntry& b) { return a.dueTime < b.dueTime; });
  for (const auto& entry : due) {
    // The cast holds because Invoke takes the id from a Component and ids are not reused.
    auto* owner = static_cast<Component*>(detail::FindObject(entry.owner));
    if (owner == nullptr || owner->destroying_) continue;
    SafeCall(*owner, "timed call", entry.fn);
  }
}

// ---- quit, focus, traversal ----

void Runtime::RaiseQuit() {
  if (quitRaised_) return;
  // Set before the listeners run, so one that raises quit again returns at once instead of
  // recursing.
  quitRaised_ = true;
  quitRequested_ = true;
  try {
    quitting_.Invoke();
  } catch (const std::exception& error) {
    log_.Write(LogLevel::Exception, std::string("Exception in a quit listener: ") + error.what());
  } catch (...) {
    log_.Write(LogLevel::Exception, "Exception in a quit listener: unknown exception");
  }
  // Walks by index because a handler may register components and reallocate the list, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (Component* component = behaviours_[i]; component && component->isActiveAndEnabled()) {
      SafeCall(*component, "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
    }
  }
}

void Runtime::RaiseFocus(bool hasFocus) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    // The null check covers components destroyed by an earlier handler in this same pass.
    if (Component* component = behaviours_[i]; component && component->isActiveAndEnabled()) {
      SafeCall(*component, "OnApplicationFocus", [component, hasFocus] { component->OnApplicationFocus(hasFocus); });
    }
  }
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit, bool activeOnly) const {
  for (Scene* scene : scenes_.loadedScenes()) scene->ForEachObject(visit, activeOnly);
}

}  // namespace engine
