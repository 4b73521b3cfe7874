/*
 * Plays child tweens placed at offsets on one timeline, forwards or backwards. The adding methods
 * check with Accepts and then store through Place, which extends the duration; this is possible
 * only before the sequence starts. Seek splits each move at the children's boundaries and passes
 * every child its local time, in order of end time. Children can run callbacks that kill the
 * sequence, so killed() is checked after each one.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/IntervalTween.h"

#include <algorithm>
#include <numeric>

namespace engine {

Sequence& Sequence::Append(Tween& tween) {
  if (Accepts(tween)) Place(duration_, tween.shared_from_this());
  return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
  if (Accepts(tween)) Place(atTime, tween.shared_from_this());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Accepts(*this)) Place(duration_, std::make_shared<IntervalTween>(seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (!Accepts(*this)) return *this;
  // The callback hangs on the completion of a zero-length interval, so it is placed and ordered
  // like any other child.
  auto call = std::make_shared<IntervalTween>(0.0f);
  call->OnComplete(std::move(callback));
  Place(atTime, std::move(call));
  return *this;
}

bool Sequence::Accepts(const Tween& tween) const {
  const char* problem = nullptr;
  if (begun_ || position_ > 0.0f || killed_) {
    problem = "the sequence has already started";
  } else if (&tween == this) {
    return true;  // adding an interval or a callback
  } else if (tween.weak_from_this().expired()) {
    // Checked here because shared_from_this would throw for a tween that no shared_ptr owns.
    problem = "the tween was not made by the tween manager";
  } else if (tween.nested_) {
    problem = "the tween already belongs to a sequence";
  } else if (tween.begun_ || tween.position_ > 0.0f || tween.killed_) {
    problem = "the tween has already started";
  }
  if (problem == nullptr) return true;
  Log::Error(std::string("Tween sequence: cannot add a tween: ") + problem);
  return false;
}

void Sequence::Place(float atTime, std::shared_ptr<Tween> tween) {
  // Marks the child as taken, so Accepts refuses to add it to a sequence again.
  tween->nested_ = true;
  entries_.push_back({atTime < 0.0f ? 0.0f : atTime, std::move(tween)});
  // An insert that ends inside the present length leaves the duration as it is: a child ending at
  // 2 in a sequence of 3 keeps it 3.
  duration_ = std::max(duration_, entries_.back().end());
  sorted_ = false;
}

void Sequence::SortEntries() {
  if (sorted_) return;
  byEnd_.resize(entries_.size());
  std::iota(byEnd_.begin(), byEnd_.end(), std::size_t{0});
  // Sorts indices, leaving entries_ in insertion order. The stable sort keeps children with equal
  // ends in the order they were added, so callbacks at the same time run in that order when
  // playing forwards.
  std::stable_sort(byEnd_.begin(), byEnd_.end(),
                   [this](std::size_t a, std::size_t b) { return entries_[a].end() < entries_[b].end(); });
  sorted_ = true;
}

float Sequence::NextBoundary(float from, float to, bool forward) const {
  // Starts at the target and is pulled back to the nearest boundary on the way. From 0 to 1 with
  // boundaries at 0.3 and 0.7 it yields 0.3. Boundaries within the tolerance of either end are
  // skipped, so the loop in Seek does not stop again where it already stands.
  float next = to;
  const auto consider = [&](float boundary) {
    if (forward ? (boundary > from + kTimeTolerance && boundary < next - kTimeTolerance)
                : (boundary < from - kTimeTolerance && boundary > next + kTimeTolerance)) {
      next = boundary;
    }
  };
  for (const Entry& entry : entries_) {
    consider(entry.offset);
    consider(entry.offset + entry.tween->delay());
    consider(entry.end());
  }
  return next;
}

void Sequence::MoveEntries(float time, bool forward) {
  const auto move = [&](std::size_t index) {
    const Entry& entry = entries_[index];
    // Children not yet reached are moved too and get a negative time: offset 2 at time 0.5 gives
    // -1.5.
    entry.tween->MoveTo(time - entry.offset);
  };
  if (forward) {
    for (std::size_t index : byEnd_) {
      move(index);
      if (killed()) return;
    }
  } else {
    for (auto it = byEnd_.rbegin(); it != byEnd_.rend(); ++it) {
      move(*it);
      if (killed()) return;
    }
  }
}

void Sequence::Seek(float bodyTime, float previousBodyTime) {
  SortEntries();
  const bool forward = bodyTime >= previousBodyTime;
  float at = previousBodyTime;
  while (true) {
    const float next = NextBoundary(at, bodyTime, forward);
    MoveEntries(next, forward);
    // Exact comparison works because NextBoundary returns its target unchanged once no boundary is
    // left.
    if (killed() || next == bodyTime) return;
    at = next;
  }
}

void Sequence::Rewind() {
  SortEntries();
  // Latest end first, the reverse of the order used when playing forwards.
  for (auto it = byEnd_.rbegin(); it != byEnd_.rend(); ++it) entries_[*it].tween->Rewind();
  position_ = 0.0f;
  atEnd_ = false;
}

}  // namespace engine
