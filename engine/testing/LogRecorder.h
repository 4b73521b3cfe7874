#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

// Records every entry that reaches a log (what passes its filter), from any
// thread, while the recorder lives.
class LogRecorder {
 public:
  explicit LogRecorder(Log& log);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<LogEntry> entries() const;
  // The messages of one level, in order.
  std::vector<std::string> Messages(LogLevel level) const;
  // True when an entry of `level` contains `text`.
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(LogLevel level) const;
  void Clear();

 private:
  // Shared with the sink, which a writer on another thread may still be
  // calling while the recorder goes.
  struct State {
    std::mutex mutex;
    std::vector<LogEntry> entries;
  };

  Log& log_;
  std::shared_ptr<State> state_;
  int sinkId_;
};

}  // namespace engine
