/*
 * Keeps its keys sorted by time as they are added, so evaluation can find the two keys around a
 * time by binary search and blend them.
 */
#include "engine/world/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key.time, key.value);
}

void AnimationCurve::AddKey(float time, float value) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Key& key, float t) { return key.time < t; });
  if (at != keys_.end() && at->time == time) {
    at->value = value;
    return;
  }
  keys_.insert(at, Key{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave a time strictly between the first and last keys, so both neighbours
  // exist. Keys (0, 1) and (2, 5) at time 0.5 give t = 0.25 and the value 2.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  const Key& after = *next;
  const Key& before = *(next - 1);
  const float t = (time - before.time) / (after.time - before.time);
  return before.value + (after.value - before.value) * t;
}

}  // namespace engine
