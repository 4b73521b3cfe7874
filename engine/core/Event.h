#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// An event with two kinds of listeners, like a control's click event:
// - persistent listeners are the bindings a scene sets up; they are copied
//   when the object is cloned and are never removed at run time;
// - run-time listeners are added by code; RemoveAllListeners removes only these.
// Listeners run in the order they were added, persistent ones first.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // A copy (made by Instantiate) keeps the scene's bindings, not the run-time listeners.
  Event(const Event& other) : persistent_(other.persistent_) {}
  Event& operator=(const Event& other) {
    persistent_ = other.persistent_;
    runtime_.clear();
    return *this;
  }

  void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++lastId_;
    runtime_.push_back({id, std::move(listener)});
    return id;
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Entry& entry) { return entry.id == id; });
  }

  void RemoveAllListeners() { runtime_.clear(); }

  std::size_t persistentCount() const { return persistent_.size(); }
  std::size_t runtimeCount() const { return runtime_.size(); }

  // Listeners may add or remove listeners; the call works on a snapshot.
  void Invoke(Args... args) const {
    const auto persistent = persistent_;
    const auto runtime = runtime_;
    for (const auto& listener : persistent) listener(args...);
    for (const auto& entry : runtime) entry.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Listener> persistent_;
  std::vector<Entry> runtime_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
