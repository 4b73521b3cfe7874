/*
 * Collects log entries for tests through a sink registered for the recorder's lifetime. The sink
 * and the queries share a State guarded by its mutex; Messages, Contains and Count work on the
 * copy that entries() takes, so no lock is held while they search.
 */
#include "engine/testing/LogRecorder.h"

#include <algorithm>

namespace engine {

LogRecorder::LogRecorder(Log& log) : log_(log), state_(std::make_shared<State>()) {
  sinkId_ = log_.AddSink([state = state_](const LogEntry& entry) {
    std::lock_guard lock(state->mutex);
    state->entries.push_back(entry);
  });
}

LogRecorder::~LogRecorder() { log_.RemoveSink(sinkId_); }

std::vector<LogEntry> LogRecorder::entries() const {
  std::lock_guard lock(state_->mutex);
  return state_->entries;
}

std::vector<std::string> LogRecorder::Messages(LogLevel level) const {
  std::vector<std::string> messages;
  for (const LogEntry& entry : entries()) {
    if (entry.level == level) messages.push_back(entry.message);
  }
  return messages;
}

// Case matters, and an empty `text` matches any entry of that level.
bool LogRecorder::Contains(LogLevel level, std::string_view text) const {
  const std::vector<LogEntry> all = entries();
  return std::any_of(all.begin(), all.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.message.find(text) != std::string::npos;
  });
}

std::size_t LogRecorder::Count(LogLevel level) const { return Messages(level).size(); }

void LogRecorder::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->entries.clear();
}

}  // namespace engine
