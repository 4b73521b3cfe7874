/*
 * Static calls go to the log of the current runtime, or to standard error when no runtime exists,
 * so lines written before startup or after shutdown are not lost. Write drops lines below the
 * filter and hands the rest to the sinks. One mutex guards the filter, the sink list and the id
 * counter.
 */
#include "engine/core/Log.h"

#include "engine/core/Runtime.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToCurrent(LogLevel level, std::string_view message) {
  if (Runtime* runtime = Runtime::TryCurrent()) {
    runtime->log().Write(level, message);
    return;
  }
  // The precision bounds the read, since a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
  }
  return "Unknown";
}

void Log::Info(std::string_view message) { WriteToCurrent(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { WriteToCurrent(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { WriteToCurrent(LogLevel::Error, message); }
void Log::Exception(std::string_view message) { WriteToCurrent(LogLevel::Exception, message); }

Log& Log::Get() { return Runtime::Current().log(); }

void Log::Write(LogLevel level, std::string_view message) {
  // Sinks run on a copy after the lock is released, because a sink that logs or removes itself
  // would otherwise deadlock on the non-recursive mutex.
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(mutex_);
    if (level < filter_) return;
    sinks = sinks_;
  }
  const LogEntry entry{level, std::string(message)};
  for (const auto& [id, sink] : sinks) sink(entry);
}

void Log::SetFilter(LogLevel minimum) {
  std::lock_guard lock(mutex_);
  filter_ = minimum;
}

LogLevel Log::filter() const {
  std::lock_guard lock(mutex_);
  return filter_;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(mutex_);
  // Ids start at 1 and are not reused after removal.
  sinks_.emplace_back(++lastSinkId_, std::move(sink));
  return lastSinkId_;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
