#pragma once

namespace engine {

// An android.content.ContentResolver: only passed on to the settings class.
class AndroidContentResolver {
 public:
  virtual ~AndroidContentResolver() = default;
};

}  // namespace engine
