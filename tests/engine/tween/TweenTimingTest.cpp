/*
 * Pins down the frame in which a tween starts, moves and finishes, and the values it writes on the
 * way. Frames last 1/60 s, so 0.5 s ends on frame 30, and NoteFrame puts that frame number into
 * the journal beside the label. Values midway are compared within a tolerance, but a finished
 * tween's local value is compared exactly, because the end itself must be written and not a
 * rounded interpolation of it.
 */
#include "TweenTestSupport.h"

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

namespace engine::tweentest {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndTheEndValueIsExact) {
  Transform& box = Make("box", {0.0f, 0.0f, 0.0f});
  DOLocalMoveX(box, 100.0f, 0.5f).OnComplete(NoteFrame("done"));

  // Out-quad is 1 - (1 - t)^2: t = 0.2 gives 1 - 0.64 = 0.36 and t = 0.5 gives 0.75, hence 36 and
  // 75 of 100.
  Frames(6);  // 0.1 s: t = 0.2
  EXPECT_NEAR(box.localPosition().x, 36.0f, kValueTolerance);
  Frames(9);  // 0.25 s: t = 0.5
  EXPECT_NEAR(box.localPosition().x, 75.0f, kValueTolerance);
  Frames(14);  // 29 frames: not yet at the end
  EXPECT_LT(box.localPosition().x, 100.0f);
  EXPECT_TRUE(journal.empty());
  Frames(1);  // 30 frames = 0.5 s
  EXPECT_EQ(box.localPosition().x, 100.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"done@30"});
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
  Transform& box = Make("box");
  DOLocalMoveX(box, 110.0f, 1.0f).SetDelay(2.0f).SetEase(Ease::Linear).OnComplete(NoteFrame("done"));

  Frames(60);
  EXPECT_EQ(box.localPosition().x, 0.0f) << "nothing moves during the delay";
  box.SetLocalPosition({10.0f, 0.0f, 0.0f});  // moved by someone else while the tween waits
  // Frame 150 leaves 30 of the body's 60 frames done, so the linear value is 10 + 0.5 * (110 - 10)
  // = 60. A start read when the tween was made would give 55.
  Frames(90);                                 // 2.5 s: halfway through the body
  EXPECT_NEAR(box.localPosition().x, 60.0f, kValueTolerance) << "from 10, where it stood when the delay ended";
  Frames(29);
  EXPECT_TRUE(journal.empty());
  Frames(1);  // 3 s
  EXPECT_EQ(box.localPosition().x, 110.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"done@180"});
}

TEST_F(TweenTiming, CompletionRunsAfterTheEndValueIsWritten) {
  Transform& box = Make("box");
  // A value outside the move's range from 0 to 7, so a callback that never ran cannot pass.
  float seen = -1.0f;
  DOLocalMoveY(box, 7.0f, 0.1f).OnComplete([&] { seen = box.localPosition().y; });
  Frames(6);
  EXPECT_EQ(seen, 7.0f);
}

TEST_F(TweenTiming, RelativeSnappedMoveWritesWholeUnitsEveryFrame) {
  Transform& panel = Make("panel", {3.25f, 10.4f, -2.5f});
  // 0.3 s is 18 frames, the length of the loop below.
  DOLocalMoveY(panel, 500.0f, 0.3f).SetRelative().SetSnapping();

  // The unrounded 10.4 still works as a lower bound for the first frame, since out-quad at t =
  // 1/18 already covers about 54 units.
  float previous = panel.localPosition().y;
  for (int i = 0; i < 18; ++i) {
    Frames(1);
    const Vector3 position = panel.localPosition();
    EXPECT_EQ(position.y, std::round(position.y)) << "frame " << i + 1;
    EXPECT_GE(position.y, previous);
    EXPECT_EQ(position.x, 3.25f) << "the other axes are left alone";
    EXPECT_EQ(position.z, -2.5f);
    previous = position.y;
  }
  EXPECT_EQ(panel.localPosition().y, 510.0f) << "10.4 + 500, rounded";
}

TEST_F(TweenTiming, RelativeVectorMoveIsAnOffsetFromTheStart) {
  Transform& box = Make("box", {1.0f, 2.0f, 3.0f});
  // The offset is added on each axis: 1 + 10, 2 - 10 and 3 + 0.
  DOLocalMove(box, {10.0f, -10.0f, 0.0f}, 0.2f).SetRelative();
  Frames(12);
  EXPECT_EQ(box.localPosition(), (Vector3{11.0f, -8.0f, 3.0f}));
}

// Creates a tween in its first Update.
class Starter : public Component {
  ENGINE_COMPONENT(Starter)
 public:
  // Ten frames, so with linear easing each step moves one of the ten units.
  float duration = 10.0f / 60.0f;
  void Update() override {
    // Without this guard every frame would start another tween on the same axis.
    if (started_) return;
    started_ = true;
    DOLocalMoveX(transform(), 10.0f, duration).SetEase(Ease::Linear);
  }

 private:
  bool started_ = false;
};

TEST_F(TweenTiming, TweenMadeInAFrameFirstMovesInTheNextFrame) {
  Transform& box = Make("box");
  box.gameObject().AddComponent<Starter>();
  Frames(1);
  EXPECT_EQ(box.localPosition().x, 0.0f) << "made in this frame's Update: not stepped in it";
  Frames(1);
  EXPECT_NEAR(box.localPosition().x, 1.0f, kValueTolerance);
  Frames(9);
  EXPECT_EQ(box.localPosition().x, 10.0f) << "ten frames after the frame that made it";
}

TEST_F(TweenTiming, TweenMadeByACompletionWaitsForTheNextFrame) {
  Transform& box = Make("box");
  // This tween ends in frame 6, and the one made here takes its first step in frame 7. That is why
  // y is still 0 after six frames and the second completion falls in frame 12.
  DOLocalMoveX(box, 5.0f, 0.1f).OnComplete([&] {
    DOLocalMoveY(box, 6.0f, 0.1f).SetEase(Ease::Linear).OnComplete(NoteFrame("second"));
  });
  Frames(6);
  EXPECT_EQ(box.localPosition(), (Vector3{5.0f, 0.0f, 0.0f}));
  Frames(6);
  EXPECT_EQ(box.localPosition().y, 6.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"second@12"});
}

TEST_F(TweenTiming, ScaledTweensFollowTheTimeScaleUnscaledOnesDoNot) {
  Transform& scaled = Make("scaled");
  Transform& unscaled = Make("unscaled");
  DOLocalMoveX(scaled, 10.0f, 0.5f);
  DOLocalMoveX(unscaled, 10.0f, 0.5f).SetUnscaledTime();
  // Frames go on while scaled time stands still, so only the unscaled tween uses up its 0.5 s. The
  // scaled one has lost nothing and needs its full 30 frames once the scale is 1 again.
  Time::Get().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(scaled.localPosition().x, 0.0f);
  EXPECT_EQ(unscaled.localPosition().x, 10.0f);
  Time::Get().SetTimeScale(1.0f);
  Frames(30);
  EXPECT_EQ(scaled.localPosition().x, 10.0f);
}

TEST_F(TweenTiming, ZeroDurationWritesTheEndInItsFirstFrame) {
  Transform& box = Make("box");
  // The completion is noted in frame 1, so even with no duration the work is left to the next step
  // and not done inside this call.
  DOScale(box, {2.0f, 2.0f, 2.0f}, 0.0f).OnComplete(NoteFrame("done"));
  Frames(1);
  EXPECT_EQ(box.localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(journal, std::vector<std::string>{"done@1"});
}

TEST_F(TweenTiming, GenericTweenDrivesAnyValue) {
  float value = 4.0f;
  // The getter supplies the start and the setter receives each step. Both refer to the local
  // variable, which must outlive the tween.
  TweenHandle handle = tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 0.25f);
  Frames(15);
  EXPECT_EQ(value, 8.0f);
  Frames(1);
  EXPECT_FALSE(handle.IsActive()) << "a finished tween is gone";
}

TEST_F(TweenTiming, WorldMoveReachesTheWorldPositionUnderAMovedParent) {
  Transform& parent = Make("parent", {100.0f, 0.0f, 0.0f});
  // World position is 100 + 2 * x and 2 * y here, so the child has to end at local (-50, 25).
  // Writing the target as a local position would put it at world (100, 100) instead.
  parent.SetLocalScale({2.0f, 2.0f, 1.0f});
  Transform& child = GameObject::Create("child", &parent.gameObject()).transform();
  DOMove(child, {0.0f, 50.0f, 0.0f}, 1.0f).SetDelay(2.0f);
  Frames(180);
  EXPECT_NEAR(child.position().x, 0.0f, kValueTolerance);
  EXPECT_NEAR(child.position().y, 50.0f, kValueTolerance);
}

}  // namespace
}  // namespace engine::tweentest
