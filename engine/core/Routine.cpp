/*
 * Each awaiter records in the coroutine's promise what it waits for and the current frame, then
 * leaves it suspended; the runtime reads that record once per frame to decide when to resume.
 */
#include "engine/core/Routine.h"

#include "engine/core/Runtime.h"

namespace engine {

void Wait::await_suspend(Routine::Handle handle) const noexcept {
  Time& time = Runtime::Current().time();
  RoutineWait& wait = handle.promise().wait;
  wait.kind = RoutineWait::Kind::Seconds;
  wait.resumeAtTime = time.time() + seconds;
  wait.suspendedFrame = time.frameCount();
  // Drops the condition of an earlier WaitUntil along with whatever it captured.
  wait.condition = nullptr;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  RoutineWait& wait = handle.promise().wait;
  wait.kind = RoutineWait::Kind::NextFrame;
  wait.suspendedFrame = Runtime::Current().time().frameCount();
  wait.condition = nullptr;
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
  RoutineWait& wait = handle.promise().wait;
  wait.kind = RoutineWait::Kind::Until;
  wait.suspendedFrame = Runtime::Current().time().frameCount();
  wait.condition = condition;
}

}  // namespace engine
