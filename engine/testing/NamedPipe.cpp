/*
 * Makes a FIFO on disk for its lifetime and runs a test's action under a watchdog thread. The
 * action runs on the calling thread; the watchdog sleeps on a condition variable until the action
 * ends or the limit passes, then keeps opening the pipe for writing to free a stuck reader. Both
 * sides share flags on the caller's stack, so the watchdog is joined before they go.
 */
#include "engine/testing/NamedPipe.h"

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t kPipeMode = 0600;
constexpr auto kReleaseRetry = std::chrono::milliseconds(20);

}  // namespace

NamedPipe::NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
  std::filesystem::create_directories(path_.parent_path());
  if (::mkfifo(path_.c_str(), kPipeMode) != 0) throw std::runtime_error("cannot make the named pipe " + path_.string());
}

NamedPipe::~NamedPipe() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

bool NamedPipe::FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& action) const {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  bool timedOut = false;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, limit, [&] { return done; })) return;
    timedOut = true;
    // Releases a reader blocked in open(); retried until the action returns,
    // since the reader may reach the pipe (or a moved copy) a little later.
    while (!done) {
      lock.unlock();
      // With O_NONBLOCK this open fails at once while no reader has the pipe, so the watchdog
      // cannot block here itself. The mutex is released meanwhile so that finish can set done.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
      lock.lock();
      changed.wait_for(lock, kReleaseRetry, [&] { return done; });
    }
  });
  const auto finish = [&] {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    changed.notify_all();
    watchdog.join();
  };
  try {
    action();
  } catch (...) {
    // A joinable std::thread must be joined before its destructor runs, or the program terminates;
    // hence finish also runs when the action throws.
    finish();
    throw;
  }
  finish();
  return !timedOut;
}

}  // namespace engine
