/*
 * Checks how a sequence lays tweens, callbacks and pauses on one time line and plays them back.
 * Tests build a sequence through tweens(), run simulated frames and compare the journal of noted
 * names with the expected order; NoteFrame entries also carry the frame, as in a@12. Unless a test
 * changes it, a frame is a sixtieth of a second, so 0.3 s is 18 frames. Two parameterised suites
 * replay one time line with different frame lengths, because order and end values must not depend
 * on them.
 */
#include "TweenTestSupport.h"

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/TweenShortcutsUi.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::tweentest {
namespace {

using SequenceTiming = TweenTest;

// How the sequence is run to its end.
enum class RunBy { SmallFrames, LargeFrames, KillCompleting };

// Runs one time line in three ways that must all leave the same journal and the same end values.
class SequenceOrder : public TweenTest, public ::testing::WithParamInterface<RunBy> {};

TEST_P(SequenceOrder, CompletionsFollowTimeOrder) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  Transform& c = Make("c");
  Sequence& sequence = tweens().CreateSequence();
  // Append places an item at the current end, while Insert takes an absolute time. The inserted
  // tween b ends at 0.15, before the end at 0.2, so it does not push back what is appended next.
  sequence.Append(DOLocalMoveX(a, 1.0f, 0.2f).OnComplete(Note("a")))  // 0 .. 0.2
      .AppendCallback(Note("after a"))                                  // 0.2
      .Insert(0.1f, DOLocalMoveX(b, 1.0f, 0.05f).OnComplete(Note("b")))  // 0.1 .. 0.15
      .InsertCallback(0.0f, Note("start"))                               // 0
      .Append(DOLocalMoveX(c, 1.0f, 0.1f).OnComplete(Note("c")));        // 0.2 .. 0.3
  sequence.OnComplete(Note("sequence"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);

  switch (GetParam()) {
    case RunBy::SmallFrames: Frames(18); break;
    case RunBy::LargeFrames:
      // The first long frame reaches 0.25 s and passes four notes at once; they must still come
      // out in time order. The second goes past the end at 0.3 s.
      app.SetFrameSeconds(0.25f);
      Frames(2);
      break;
    // Completing on kill plays out the whole time line within the call, callbacks included,
    // without any frame.
    case RunBy::KillCompleting: sequence.Kill(true); break;
  }
  // Notes are sorted by the time they fall due, not by the order of the calls: b ends at 0.15 and
  // so precedes a at 0.2. At equal times the tween's completion comes before the callback appended
  // after it.
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "b", "a", "after a", "c", "sequence"}));
  EXPECT_EQ(a.localPosition().x, 1.0f);
  EXPECT_EQ(b.localPosition().x, 1.0f);
  EXPECT_EQ(c.localPosition().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Runs, SequenceOrder,
                         ::testing::Values(RunBy::SmallFrames, RunBy::LargeFrames, RunBy::KillCompleting));

TEST_F(SequenceTiming, CallbacksRunInTheFrameTheirTimeIsReached) {
  Transform& a = Make("a");
  Sequence& sequence = tweens().CreateSequence();
  sequence.Append(DOLocalMoveX(a, 1.0f, 0.2f).OnComplete(NoteFrame("a")))
      .AppendInterval(0.1f)
      .AppendCallback(NoteFrame("later"))
      .InsertCallback(0.0f, NoteFrame("start"));
  sequence.OnComplete(NoteFrame("sequence"));
  Frames(20);
  // 0.2 s is frame 12, and 0.1 s more is frame 18, where the last callback and the end of the
  // sequence coincide. A callback at time 0 waits for the first frame instead of running inside
  // the call.
  EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "a@12", "later@18", "sequence@18"}));
}

// Two relative, snapped moves of one panel, the second placed where the first ends.
struct SlideCase {
  const char* name;
  float frameSeconds;
  // Swaps the order of the Insert calls; the start times stay the same.
  bool insertSecondFirst;
};

class PanelSlide : public TweenTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PanelSlide, SecondMoveStartsWhereTheFirstEnded) {
  const SlideCase& slide = GetParam();
  constexpr float kInTime = 0.3f;
  Transform& panel = Make("panel", {0.0f, 0.0f, 0.0f});
  Sequence& sequence = tweens().CreateSequence();
  // A relative move adds to the position found when it starts, not when it is created. The second
  // must therefore see 500 and end at 500 - 500 = 0; had it read 0, the panel would end at -500.
  auto& out = DOLocalMoveY(panel, 500.0f, kInTime).SetRelative().SetSnapping().OnComplete(Note("update text"));
  auto& back = DOLocalMoveY(panel, -500.0f, kInTime).SetRelative().SetSnapping().OnComplete(Note("enable touches"));
  if (slide.insertSecondFirst) {
    sequence.Insert(kInTime, back).Insert(0.0f, out);
  } else {
    sequence.Insert(0.0f, out).Insert(kInTime, back);
  }

  app.SetFrameSeconds(slide.frameSeconds);
  // In quarter-second frames the turn at 0.3 s falls inside the second frame, so the first move
  // has to be finished before the second reads its start. The end at 0.6 s is passed in the third
  // frame, at 0.75 s.
  app.StepSeconds(kInTime * 2.0f);
  EXPECT_EQ(panel.localPosition().y, 0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"update text", "enable touches"}));
}

INSTANTIATE_TEST_SUITE_P(Frames, PanelSlide,
                         ::testing::Values(SlideCase{"sixtieths", 1.0f / 60.0f, false},
                                           SlideCase{"quarterSeconds", 0.25f, false},
                                           SlideCase{"quarterSecondsInsertedBackwards", 0.25f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTiming, PanelIsOutAtTheTurnAndInputComesBackAtTheEnd) {
  Transform& panel = Make("panel");
  Sequence& sequence = tweens().CreateSequence();
  sequence.Append(DOLocalMoveY(panel, 500.0f, 0.3f).SetRelative().SetSnapping().OnComplete(NoteFrame("update")))
      .Append(DOLocalMoveY(panel, -500.0f, 0.3f).SetRelative().SetSnapping().OnComplete(NoteFrame("enable")));
  Frames(18);
  // Frame 18 lands on the turn: the first move is complete and the second has not moved the panel
  // yet. It does so in frame 19.
  EXPECT_EQ(panel.localPosition().y, 500.0f);
  Frames(1);
  EXPECT_LT(panel.localPosition().y, 500.0f);
  Frames(17);
  EXPECT_EQ(panel.localPosition().y, 0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"update@18", "enable@36"}));
}

// The floating label: a flight, then after a pause a shrink and two fades at once.
class FloatingLabel : public TweenTest {
 protected:
  static constexpr float kMove = 0.6f;
  static constexpr float kWait = 1.0f;
  static constexpr float kScale = 0.05f;

  // The image and the text are attached to box, so box must stay the first of the three reference
  // members; they are initialised in order of declaration.
  FloatingLabel()
      : box(GameObject::CreateWith<RectTransform>("box")),
        image(box.AddComponent<Image>()),
        text(GameObject::CreateWith<RectTransform>("text", &box).AddComponent<Text>()) {
    box.transform().SetPosition({300.0f, 200.0f, 5.0f});
    text.color = Color::White();
  }

  // The shrink is appended at 0.6 s and its own delay of 1 s holds it until 1.6 s. The fades are
  // inserted at that same time, so all three run side by side until 1.65 s. Changing the wait
  // means changing both forms, which is why they share the constants.
  Sequence& Show() {
    Sequence& sequence = tweens().CreateSequence();
    sequence.Append(DOMove(box.transform(), {0.0f, 0.0f, 5.0f}, kMove))
        .Append(DOScale(box.transform(), Vector3::Zero(), kScale).SetDelay(kWait))
        .Insert(kMove + kWait, DOFade(text, 0.0f, kScale))
        .Insert(kMove + kWait, DOFade(image, 0.0f, kScale));
    return sequence;
  }

  GameObject& box;
  Image& image;
  Text& text;
};

TEST_F(FloatingLabel, FliesWaitsThenShrinksAndFades) {
  Sequence& sequence = Show();
  EXPECT_FLOAT_EQ(sequence.Duration(), kMove + kWait + kScale);
  Frames(36);  // 0.6 s
  EXPECT_EQ(box.transform().position(), (Vector3{0.0f, 0.0f, 5.0f}));
  Frames(60);  // 1.6 s: the pause is over, nothing shrunk yet
  EXPECT_EQ(box.transform().localScale(), Vector3::One());
  EXPECT_EQ(text.color.a, 1.0f);
  EXPECT_EQ(image.color.a, 1.0f);
  Frames(3);  // 1.65 s
  EXPECT_EQ(box.transform().localScale(), Vector3::Zero());
  EXPECT_EQ(text.color.a, 0.0f);
  EXPECT_EQ(image.color.a, 0.0f);
  // A finished sequence leaves the manager by itself.
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(FloatingLabel, StoppingWithoutCompletingLeavesValuesAndRunsNothing) {
  Sequence& sequence = Show();
  sequence.OnComplete(Note("sequence"));
  sequence.AppendCallback(Note("callback"));
  // The handle may still be used once its sequence is gone; below it is queried and killed a
  // second time.
  TweenHandle handle = sequence;
  Frames(12);
  const Vector3 midFlight = box.transform().position();
  // These two checks make sure that the kill really comes in the middle of the flight; otherwise
  // the later checks would prove little.
  ASSERT_NE(midFlight, (Vector3{300.0f, 200.0f, 5.0f}));
  ASSERT_NE(midFlight, (Vector3{0.0f, 0.0f, 5.0f}));

  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  // Two seconds, longer than the whole 1.65 s sequence, so anything still running would have shown
  // itself.
  Frames(120);
  EXPECT_EQ(box.transform().position(), midFlight);
  EXPECT_EQ(box.transform().localScale(), Vector3::One());
  EXPECT_EQ(text.color.a, 1.0f);
  EXPECT_TRUE(journal.empty());
  handle.Kill(true);  // a gone sequence: nothing happens
  EXPECT_EQ(box.transform().position(), midFlight);
}

TEST_F(FloatingLabel, ANewShowAfterAStopStartsFromTheReset) {
  TweenHandle first = Show();
  Frames(12);
  first.Kill();
  // Killing leaves the values where they were, so the caller has to reset them before showing the
  // label again.
  box.transform().SetLocalScale(Vector3::One());
  box.transform().SetPosition({-50.0f, 0.0f, 5.0f});
  Show();
  Frames(18);  // halfway through the new flight: x from -50 towards 0, out-quad
  // 18 of 36 frames is a fraction of 0.5, where out-quad has covered 0.75 of the way. A quarter of
  // -50 is left, which is -12.5. Show sets no ease, so this also pins down the default.
  EXPECT_NEAR(box.transform().position().x, -50.0f * 0.25f, kValueTolerance);
}

TEST_F(SequenceTiming, SequenceDelayComesFirst) {
  Transform& box = Make("box");
  Sequence& sequence = tweens().CreateSequence();
  sequence.Append(DOLocalMoveX(box, 1.0f, 0.1f).OnComplete(NoteFrame("moved")));
  sequence.SetDelay(0.5f);
  Frames(36);
  // 0.5 s of delay is 30 frames and the move takes 6 more.
  EXPECT_EQ(journal, std::vector<std::string>{"moved@36"});
}

TEST_F(SequenceTiming, TweensThatAlreadyRanCannotJoin) {
  Transform& box = Make("box");
  auto& running = DOLocalMoveX(box, 10.0f, 1.0f).SetEase(Ease::Linear);
  Frames(6);
  Sequence& sequence = tweens().CreateSequence();
  // The refusal is logged, the sequence stays empty and the tween is left untouched.
  sequence.Append(running);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "already started"));
  EXPECT_EQ(sequence.Duration(), 0.0f);
  Frames(6);
  // 12 frames are 0.2 s of a linear 1 s move to 10, hence 2.
  EXPECT_NEAR(box.localPosition().x, 2.0f, kValueTolerance) << "it keeps running on its own";
}

TEST_F(SequenceTiming, ATweenBelongsToOneSequence) {
  Transform& box = Make("box");
  auto& move = DOLocalMoveX(box, 10.0f, 1.0f);
  Sequence& first = tweens().CreateSequence();
  first.Append(move);
  Sequence& second = tweens().CreateSequence();
  // The second sequence refuses the tween and stays empty, while the first keeps it with its full
  // duration.
  second.Append(move);
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "already belongs to a sequence"));
  EXPECT_EQ(second.Duration(), 0.0f);
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

}  // namespace
}  // namespace engine::tweentest
