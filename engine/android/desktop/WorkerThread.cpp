/*
 * Runs queued jobs on one thread, keeping the queue, the stop flag and the wake-up signal in a
 * State that the object and its thread share.
 */
#include "engine/android/desktop/WorkerThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace engine {

WorkerThread::WorkerThread(std::string name) : state_(std::make_shared<State>()) {
  state_->name = std::move(name);
  thread_ = std::thread([state = state_] { Run(state); });
}

WorkerThread::~WorkerThread() { Stop(); }

void WorkerThread::Post(std::function<void()> job) {
  {
    std::lock_guard lock(state_->mutex);
    // Once stopping has begun, a new job is dropped silently, as Run would no longer take it.
    if (state_->stopping) return;
    state_->jobs.push_back(std::move(job));
  }
  state_->wake.notify_one();
}

void WorkerThread::DropPending() {
  std::lock_guard lock(state_->mutex);
  state_->jobs.clear();
}

void WorkerThread::Stop() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    state_->jobs.clear();
  }
  state_->wake.notify_one();
  if (!thread_.joinable()) return;
  // The thread holds its own share of the state, so it may outlive this object.
  if (thread_.get_id() == std::this_thread::get_id()) {
    // A job may destroy this object or stop it, and a thread cannot join itself.
    thread_.detach();
  } else {
    thread_.join();
  }
}

void WorkerThread::Run(const std::shared_ptr<State>& state) {
  for (;;) {
    // Declared inside the loop so that a finished job's captures are released, without the lock,
    // before the next wait.
    std::function<void()> job;
    {
      std::unique_lock lock(state->mutex);
      state->wake.wait(lock, [&] { return state->stopping || !state->jobs.empty(); });
      if (state->stopping) return;
      job = std::move(state->jobs.front());
      state->jobs.pop_front();
    }
    try {
      job();
    } catch (const std::exception& failure) {
      Log::Exception(state->name + ": " + failure.what());
    }
  }
}

}  // namespace engine
