#pragma once

#include "engine/android/AndroidProxy.h"

#include <functional>
#include <utility>

namespace engine {

inline constexpr const char* kRunnableInterface = "java.lang.Runnable";

// A java.lang.Runnable handed to the Android side: run() calls the closure it
// was made with.
class AndroidRunnable final : public AndroidProxy {
 public:
  explicit AndroidRunnable(std::function<void()> body) : AndroidProxy(kRunnableInterface), body_(std::move(body)) {}

  void run() const {
    if (body_) body_();
  }

 private:
  std::function<void()> body_;
};

}  // namespace engine
