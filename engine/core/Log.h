#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The runtime's log. Lines below the filter level are dropped; the others go
// to every sink. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  // Write to the current runtime's log (to standard error when there is none).
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message);
  static Log& Get();

  void Write(LogLevel level, std::string_view message);
  // Lines of a lower level than `minimum` are filtered out.
  void SetFilter(LogLevel minimum);
  LogLevel filter() const;

  int AddSink(Sink sink);
  void RemoveSink(int id);

 private:
  mutable std::mutex mutex_;
  LogLevel filter_ = LogLevel::Info;
  std::vector<std::pair<int, Sink>> sinks_;
  int lastSinkId_ = 0;
};

}  // namespace engine
