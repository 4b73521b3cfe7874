#pragma once

#include "engine/tween/TweenSetup.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Tweens, intervals and callbacks placed on one timeline. Append puts a tween
// at the current end of the sequence (its own delay comes after that), Insert
// at a given time. The sequence takes the tweens over: they no longer run on
// their own. Within a frame, tweens that end earlier finish first, so
// completions run in time order (ties in the order they were added), and a
// tween that starts where another ends reads its start after that one's end
// value is written.
class Sequence : public TweenSetup<Sequence> {
 public:
  Sequence() = default;

  // Tweens must be new (not started, not in another sequence), and are added
  // before the sequence starts; otherwise the call logs an error and does nothing.
  Sequence& Append(Tween& tween);
  Sequence& Insert(float atTime, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  float Duration() const override { return duration_; }

 protected:
  void Seek(float bodyTime, float previousBodyTime) override;
  void Rewind() override;

 private:
  struct Entry {
    float offset;
    std::shared_ptr<Tween> tween;
    float end() const { return offset + tween->TotalDuration(); }
  };

  bool Accepts(const Tween& tween) const;
  void Place(float atTime, std::shared_ptr<Tween> tween);
  void SortEntries();
  // The nearest start or end of a nested tween strictly between `from` and `to`, or `to`.
  float NextBoundary(float from, float to, bool forward) const;
  void MoveEntries(float time, bool forward);

  std::vector<Entry> entries_;
  // Entries by end time, then by order of adding: the order forward moves visit them in.
  std::vector<std::size_t> byEnd_;
  bool sorted_ = false;
  float duration_ = 0.0f;
};

}  // namespace engine
