/*
 * Installs a URL opener that only records; the lambda holds its own shared pointer to the state,
 * not this, and the state's mutex guards both recording and reading.
 */
#include "engine/testing/UrlRecorder.h"

namespace engine {

UrlRecorder::UrlRecorder(Application& application) : state_(std::make_shared<State>()) {
  application.SetUrlOpener([state = state_](const std::string& url) {
    std::lock_guard lock(state->mutex);
    state->urls.push_back(url);
  });
}

std::vector<std::string> UrlRecorder::urls() const {
  std::lock_guard lock(state_->mutex);
  return state_->urls;
}

void UrlRecorder::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->urls.clear();
}

}  // namespace engine
