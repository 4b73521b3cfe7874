#pragma once

#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

// A caller's hold on a tween or sequence that knows when the tween is gone
// (finished, killed or dead with its target). Holding it keeps nothing alive.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween);

  // The tween while it is active, else nullptr.
  Tween* Get() const;
  bool IsActive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsActive(); }

  // Kills the tween (see Tween::Kill); nothing when it is gone.
  void Kill(bool complete = false);

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
