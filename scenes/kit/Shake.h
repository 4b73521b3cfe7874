#pragma once

#include "engine/core/Component.h"

namespace quorvex {

// A wrong answer shakes its bar: the object's layout rectangle swings
// sideways about where it rests, `swings` times, ever less far, and comes to
// rest where it was, over `seconds` of unscaled time. A hidden object stops
// shaking and is put back.
class Shake : public engine::Component {
  ENGINE_COMPONENT(Shake)

 public:
  static constexpr float kDefaultDistance = 14.0f;
  static constexpr float kDefaultSeconds = 0.4f;
  static constexpr int kDefaultSwings = 3;

  float distance = kDefaultDistance;
  float seconds = kDefaultSeconds;
  int swings = kDefaultSwings;

  bool isShaking() const { return shaking_; }
  // Starts the shake (again from its beginning when one is under way).
  void Play();

  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Settle();

  bool shaking_ = false;
  float elapsed_ = 0.0f;
  float restX_ = 0.0f;
};

}  // namespace quorvex
