/*
 * Moves one tween along its timeline and turns every change of position into Begin, Seek and
 * completion calls. The play methods set only direction and flags; Step then shifts the position
 * by a frame's delta, and MoveTo clamps it, starts the body, seeks and arrives. Begin, Seek and
 * user callbacks may kill the tween, so killed_ is tested again after the first two.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

#include <exception>
#include <string>

namespace engine {
namespace {

std::int64_t CurrentFrame() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->time().frameCount() : 0;
}

// A throwing callback is logged and does not stop the other tweens.
void RunCallback(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Exception(std::string("Exception in a tween callback: ") + error.what());
  }
}

}  // namespace

// The manager skips a tween while heldFrame_ is not below the current frame, so the first step
// comes one frame later.
Tween::Tween() : heldFrame_(CurrentFrame()) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds < 0.0f ? 0.0f : seconds;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  target_ = target;
  // Id 0 counts as no target, so TargetLost never ends such a tween.
  bound_ = target.id() != 0;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

bool Tween::TargetLost() const { return bound_ && target_.Get() == nullptr; }

// With a delay of 2 and a duration of 1, position 1.5 gives 0, 2.4 gives 0.4 and 3 gives 1.
float Tween::BodyTime(float position) const {
  const float body = position - delay_;
  return body < kTimeTolerance ? 0.0f : Mathf::Clamp(body, 0.0f, Duration());
}

void Tween::Hold() { heldFrame_ = CurrentFrame(); }

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    backwards_ = false;
    // This must come before killed_ is set, as MoveTo refuses a killed tween. A kept tween already
    // at its end does not run its callbacks again, because atEnd_ is still set.
    MoveTo(TotalDuration());
  }
  killed_ = true;
}

void Tween::PlayForward() {
  if (killed_ || atEnd_ || (playing_ && !backwards_)) return;
  backwards_ = false;
  playing_ = true;
  Hold();
}

void Tween::PlayBackwards() {
  if (killed_ || (playing_ && backwards_)) return;
  backwards_ = true;
  // Before the body has begun, or inside the delay, there is nothing to play back, so the tween
  // just stops.
  playing_ = begun_ && position_ > delay_;
  atEnd_ = false;
  Hold();
}

void Tween::Restart() {
  if (killed_) return;
  Rewind();
  backwards_ = false;
  playing_ = true;
  Hold();
}

void Tween::Rewind() {
  // begun_ stays set, so a replay reuses the start values and does not call Begin again.
  if (begun_ && !killed_ && !TargetLost()) Seek(0.0f, BodyTime(position_));
  position_ = 0.0f;
  atEnd_ = false;
}

void Tween::Step(float deltaSeconds) {
  if (killed_) return;
  if (!playing_) {
    // A kept tween that waits to be replayed still dies with its target.
    if (TargetLost()) killed_ = true;
    return;
  }
  if (!backwards_) {
    MoveTo(position_ + deltaSeconds);
    return;
  }
  const float start = delay_;
  float next = position_ - deltaSeconds;
  if (next < start + kTimeTolerance) next = start;
  MoveTo(next);
  if (!killed_ && position_ <= start) {
    playing_ = false;
    RunCallback(onStepComplete_);
  }
}

void Tween::MoveTo(float localTime) {
  if (killed_) return;
  if (TargetLost()) {
    killed_ = true;
    return;
  }
  const float total = TotalDuration();
  const bool forward = localTime >= position_;
  float position = Mathf::Clamp(localTime, 0.0f, total);
  if (forward && position > total - kTimeTolerance) position = total;

  if (!begun_) {
    // During the delay only the position is recorded, so Begin reads its values when the delay is
    // over.
    if (!forward || localTime < delay_ - kTimeTolerance) {
      position_ = position;
      return;
    }
    begun_ = true;
    Begin();
    if (killed_) return;
    position_ = position;
    // This Seek is unconditional: a body of zero length has both times at 0, and the comparison
    // below would skip its only write.
    Seek(BodyTime(position), 0.0f);
  } else {
    const float previousBody = BodyTime(position_);
    position_ = position;
    const float body = BodyTime(position);
    if (body != previousBody) Seek(body, previousBody);
  }
  if (killed_) return;

  if (!forward) {
    // Leaving the end re-arms arrival, so a later forward move can complete again.
    if (localTime < total) atEnd_ = false;
    return;
  }
  if (position_ >= total && !atEnd_) Arrive();
}

void Tween::Arrive() {
  atEnd_ = true;
  // Settle the state first, so that a callback may replay this tween.
  if (!nested_) {
    playing_ = false;
    if (autoKill_) killed_ = true;
  }
  // If this callback replays the tween, onComplete_ still runs for the arrival just made.
  RunCallback(onStepComplete_);
  RunCallback(onComplete_);
}

}  // namespace engine
