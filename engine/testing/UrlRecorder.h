#pragma once

#include "engine/services/Application.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Takes the place of the application's URL opener and records each URL
// handed to it (nothing is opened).
class UrlRecorder {
 public:
  explicit UrlRecorder(Application& application);

  std::vector<std::string> urls() const;
  void Clear();

 private:
  // Shared with the opener, which the application keeps after this recorder goes.
  struct State {
    std::mutex mutex;
    std::vector<std::string> urls;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
