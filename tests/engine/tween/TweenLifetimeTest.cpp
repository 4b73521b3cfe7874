/*
 * Checks how tweens end and what carries on afterwards: destroyed targets, killed handles,
 * throwing callbacks and several tweens on one object. The tests build objects through the shared
 * fixture, start tweens and mostly step frames of 1/60 s, then compare the objects' values with
 * the journal that completion callbacks write into. The order of the journal is part of what is
 * checked, and an empty journal means that no callback ran. Frame counts are chosen to fit the
 * durations, so changing one means working out the other again.
 */
#include "TweenTestSupport.h"

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenShortcutsWorld.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::tweentest {
namespace {

using TweenLifetime = TweenTest;

TEST_F(TweenLifetime, TweenDiesSilentlyWithItsDestroyedTarget) {
  Transform& box = Make("box");
  TweenHandle handle = DOLocalMoveX(box, 100.0f, 1.0f).OnComplete(Note("done"));
  Frames(10);
  GameObject::Destroy(box.gameObject());
  Frames(1);  // the object goes at the end of this frame
  EXPECT_TRUE(handle.IsActive()) << "not noticed before the next step";
  Frames(1);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(tweens().activeCount(), 0u);
  // Together with the 12 frames before, this passes the tween's full second, so a late completion
  // would show up in the journal.
  Frames(60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(app.logs().Count(LogLevel::Error) + app.logs().Count(LogLevel::Exception), 0u);
}

TEST_F(TweenLifetime, DeadTweenInsideASequenceLeavesTheRestRunning) {
  Transform& doomed = Make("doomed");
  Transform& survivor = Make("survivor");
  Sequence& sequence = tweens().CreateSequence();
  // The doomed move covers 0 to 0.5 s, the insert lays the survivor over the same span, and the
  // callback waits at 0.5 s.
  sequence.Append(DOLocalMoveX(doomed, 1.0f, 0.5f).OnComplete(Note("doomed")))
      .Insert(0.0f, DOLocalMoveX(survivor, 1.0f, 0.5f).OnComplete(Note("survivor")))
      .AppendCallback(Note("callback"));
  Frames(5);
  GameObject::Destroy(doomed.gameObject());
  Frames(40);
  EXPECT_EQ(survivor.localPosition().x, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"survivor", "callback"}));
}

TEST_F(TweenLifetime, SequenceBoundToATargetDiesWithIt) {
  Transform& owner = Make("owner");
  Transform& box = Make("box");
  Sequence& sequence = tweens().CreateSequence();
  sequence.Append(DOLocalMoveX(box, 1.0f, 0.5f)).AppendCallback(Note("callback"));
  // The bound object is not the one being moved, so only the sequence's own binding can stop the
  // box.
  sequence.SetTarget(&owner.gameObject());
  Frames(5);
  GameObject::Destroy(owner.gameObject());
  // One frame removes the owner and the next lets the sequence notice, so the position below is
  // read after the motion has ended.
  Frames(2);
  const float stopped = box.localPosition().x;
  Frames(40);
  EXPECT_EQ(box.localPosition().x, stopped);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenLifetime, TwoTweensOnOneTargetBothRun) {
  Transform& box = Make("box");
  DOLocalMove(box, {10.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("move"));
  DOScale(box, {3.0f, 3.0f, 3.0f}, 0.25f).OnComplete(Note("scale"));
  // The scale ends at frame 15 and the move at frame 30, which fixes the journal's order.
  Frames(30);
  EXPECT_EQ(box.localPosition(), (Vector3{10.0f, 0.0f, 0.0f}));
  EXPECT_EQ(box.localScale(), (Vector3{3.0f, 3.0f, 3.0f}));
  EXPECT_EQ(journal, (std::vector<std::string>{"scale", "move"}));
}

TEST_F(TweenLifetime, DelayedColourTweenStillRunsAfterALaterOne) {
  SpriteRenderer& renderer = GameObject::Create("section").AddComponent<SpriteRenderer>();
  renderer.color = Color::Clear();
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const Color green{0.0f, 1.0f, 0.0f, 1.0f};
  DOColor(renderer, green, 0.4f).SetDelay(1.0f).OnComplete(Note("green"));  // started first, waits
  DOColor(renderer, red, 0.4f).OnComplete(Note("red"));                     // started later, runs at once
  // 24 frames are 0.4 s: red has just finished while green still waits out its delay.
  Frames(24);
  EXPECT_EQ(renderer.color, red);
  Frames(60);  // 1.4 s: the delayed tween ran from red to green
  EXPECT_EQ(renderer.color, green);
  EXPECT_EQ(journal, (std::vector<std::string>{"red", "green"}));
}

TEST_F(TweenLifetime, KillCompletingWritesTheEndAtOnce) {
  Transform& box = Make("box");
  TweenHandle handle = DOLocalMoveX(box, 10.0f, 1.0f).SetDelay(5.0f).SetRelative().OnComplete(Note("done"));
  // The delay is still pending at the kill, so the relative end counts from this position: 2 + 10
  // = 12.
  box.SetLocalPosition({2.0f, 0.0f, 0.0f});
  handle.Kill(true);
  EXPECT_EQ(box.localPosition().x, 12.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenLifetime, ThrowingCallbackIsLoggedAndOthersCarryOn) {
  Transform& box = Make("box");
  DOLocalMoveX(box, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  DOLocalMoveY(box, 1.0f, 0.1f).OnComplete(Note("other"));
  Frames(6);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Exception, "boom"));
  EXPECT_EQ(journal, std::vector<std::string>{"other"});
  EXPECT_EQ(box.localPosition().x, 1.0f);
}

TEST_F(TweenLifetime, ManagerIsOnePerRuntimeAndInitKeepsIt) {
  TweenManager& first = TweenManager::Get();
  EXPECT_EQ(&TweenManager::Init(), &first);
  Transform& box = Make("box");
  // A running tween makes a replaced or emptied manager visible: the count below would no longer
  // be 1.
  DOLocalMoveX(box, 1.0f, 0.1f);
  TweenManager::Init();
  EXPECT_EQ(first.activeCount(), 1u) << "initialising again changes nothing";
}

}  // namespace
}  // namespace engine::tweentest
