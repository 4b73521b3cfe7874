#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Sequence;
class TweenManager;

// The timeline of one animation: a delay, then a body of Duration() seconds
// that a subclass turns into writes (a value tween) or hands on to nested
// tweens (a sequence).
//
// A tween plays forward as soon as it is made: the manager steps it at the
// Tweens phase of every frame after the one it was made in, by that frame's
// delta time. When the body starts (after the delay) the subclass reads its
// start values; when the end is reached the end values are written exactly,
// then OnStepComplete and OnComplete run. A finished tween is killed unless
// SetAutoKill(false) keeps it for replaying.
//
// A tween bound to a target (SetTarget) dies silently once the target is
// destroyed: no further writes, no callbacks. Tweens never stop each other.
//
// Tweens are owned by the manager, or by the sequence they were added to;
// callers keep a TweenHandle.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Positions this close to a boundary count as on it, so that frame times
  // added up in floats reach an end after whole frames (18 frames of 1/60 s
  // complete a 0.3 s tween).
  static constexpr float kTimeTolerance = 1e-4f;

  Tween();
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Set-up, before the tween starts.
  Tween& SetDelay(float seconds);
  Tween& SetTarget(Ref<Object> target);
  // Steps by the unscaled frame time instead of the scaled one.
  Tween& SetUnscaledTime(bool unscaled = true);
  // With false, the finished tween stays (at its end) and can be replayed.
  Tween& SetAutoKill(bool autoKill);
  Tween& OnComplete(std::function<void()> callback);
  // Also runs when a backward play arrives at the start.
  Tween& OnStepComplete(std::function<void()> callback);

  float delay() const { return delay_; }
  // Seconds of the body, after the delay.
  virtual float Duration() const = 0;
  float TotalDuration() const { return delay_ + Duration(); }
  // Seconds into the whole timeline, delay included.
  float position() const { return position_; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }

  // Stops for good. With `complete` it first jumps to the end, writing the end
  // values and running the callbacks in time order; without, values stay where
  // they are and nothing runs.
  void Kill(bool complete = false);

  // Playing (for replayable tweens). A request that changes how the tween
  // plays takes effect from the next frame's step.
  // Forward from where it stands; nothing when already at its end.
  void PlayForward();
  // Back from where it stands to where the body starts; the delay is not
  // waited out again. Nothing when the body has not started.
  void PlayBackwards();
  // Back to the very beginning (start values written), then forward again,
  // the delay included.
  void Restart();

  // Advances by `deltaSeconds` in the playing direction (the manager's frame step).
  void Step(float deltaSeconds);

 protected:
  // The body starts: read start values.
  virtual void Begin() {}
  // The body moved from `previousBodyTime` to `bodyTime` (seconds from the
  // body's start, within 0..Duration()).
  virtual void Seek(float bodyTime, float previousBodyTime) = 0;
  // Back to time 0 with start values written, ready to play again.
  virtual void Rewind();
  // Moves to `localTime` seconds into the timeline (it may lie before 0, when a
  // sequence has not reached this tween yet).
  void MoveTo(float localTime);
  bool killed() const { return killed_; }
  bool nested() const { return nested_; }

 private:
  friend class Sequence;
  friend class TweenManager;

  bool TargetLost() const;
  float BodyTime(float position) const;
  void Arrive();
  void Hold();

  float delay_ = 0.0f;
  float position_ = 0.0f;
  Ref<Object> target_;
  bool bound_ = false;
  bool begun_ = false;
  bool atEnd_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool killed_ = false;
  bool autoKill_ = true;
  bool unscaled_ = false;
  bool nested_ = false;
  // Not stepped in this frame (the one in which it was made or told to play).
  std::int64_t heldFrame_ = 0;
  std::function<void()> onComplete_;
  std::function<void()> onStepComplete_;
};

}  // namespace engine
