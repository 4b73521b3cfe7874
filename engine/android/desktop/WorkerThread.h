#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One thread that runs posted jobs in order. A job's exception is written to
// the log and the thread goes on. Stopping lets the running job finish, drops
// the waiting ones and joins the thread.
class WorkerThread {
 public:
  explicit WorkerThread(std::string name);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  void Post(std::function<void()> job);
  // Drops the jobs that have not started.
  void DropPending();
  // Idempotent. Called from the worker itself, it only lets the thread end
  // after the running job, without waiting for it.
  void Stop();

 private:
  struct State {
    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
  };

  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace engine
