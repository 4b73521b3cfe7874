#pragma once

#include "engine/tween/TweenSetup.h"

namespace engine {

// A span of time that writes nothing: the gaps and the callbacks of a sequence
// (a callback is an interval of no length whose completion runs it).
class IntervalTween : public TweenSetup<IntervalTween> {
 public:
  explicit IntervalTween(float seconds);

  float Duration() const override { return seconds_; }

 protected:
  void Seek(float /*bodyTime*/, float /*previousBodyTime*/) override {}

 private:
  float seconds_;
};

}  // namespace engine
