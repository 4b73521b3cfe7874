#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace engine {

// A named pipe (FIFO) made at a path for a test, removed when this object
// goes. Opening it for reading blocks until a writer comes, which is what a
// reader that does not check its file runs into.
class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path);
  ~NamedPipe();
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Runs `action` and reports whether it returned within `limit`. When it has
  // not, the pipe is opened for writing and closed again, so a reader stuck
  // on it gets an empty stream, `action` returns, and the test can fail
  // instead of hanging.
  bool FinishesWithin(std::chrono::milliseconds limit, const std::function<void()>& action) const;

 private:
  std::filesystem::path path_;
};

}  // namespace engine
