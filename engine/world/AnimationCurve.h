#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A value over time through keys, straight lines between them; before the
// first key it holds the first value, after the last the last one.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);

  // Keeps the keys ordered by time; a key at the time of another replaces it.
  void AddKey(float time, float value);

  bool empty() const { return keys_.empty(); }
  const std::vector<Key>& keys() const { return keys_; }
  // The time of the last key (0 without keys).
  float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
