#pragma once

namespace engine {

// An android.os.Bundle of parameters; the callers here only pass empty ones.
class AndroidBundle {
 public:
  virtual ~AndroidBundle() = default;
};

}  // namespace engine
