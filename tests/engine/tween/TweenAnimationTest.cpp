/*
 * Checks the component that holds the settings of an animation and plays a tween made from them.
 * Control comes in two ways: TweenManager's static calls reach animations by id and return how
 * many they found, while the component's own calls affect just that one. Tests run whole frames,
 * read the driven value back and compare the journal of step and complete notes. Where a first run
 * merely sets the scene, the journal is cleared before the part under test. A last suite plays
 * several kinds of animation against objects prepared to suit them.
 */
#include "TweenTestSupport.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::tweentest {
namespace {

// An animation moving local x from 0 to 100, linearly, in 0.5 s after a 0.5 s delay.
class Animations : public TweenTest {
 protected:
  // Half a second at 60 frames per second. These two counts must match the delay and duration set
  // in Slide.
  static constexpr int kDelayFrames = 30;
  static constexpr int kBodyFrames = 30;

  TweenAnimation& Slide(const std::string& objectName, const std::string& id = "Slide") {
    Transform& transform = Make(objectName);
    auto& animation = transform.gameObject().AddComponent<TweenAnimation>();
    animation.id = id;
    animation.kind = TweenAnimationKind::LocalMove;
    animation.to = Vector3{100.0f, 0.0f, 0.0f};
    animation.duration = 0.5f;
    animation.delay = 0.5f;
    animation.ease = Ease::Linear;
    // Tests decide for themselves when playing starts, so the frame counts begin at a known point.
    animation.autoPlay = false;
    // The note carries the object's name, so the journal tells animations with the same id apart.
    // Persistent listeners are also the ones a cloned object takes along.
    animation.onComplete.AddPersistentListener(Note(objectName + " complete"));
    animation.onStepComplete.AddPersistentListener(Note(objectName + " step"));
    return animation;
  }
  static float X(const TweenAnimation& animation) { return animation.transform().localPosition().x; }
};

TEST_F(Animations, PlayByIdReachesEveryAnimationWithThatId) {
  TweenAnimation& shown = Slide("shown");
  TweenAnimation& hidden = Slide("hidden");
  hidden.gameObject().SetActive(false);
  TweenAnimation& other = Slide("other", "Other");

  // Counts the animations with this id, the one on the inactive object included.
  EXPECT_EQ(TweenManager::Play("Slide"), 2);
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(shown), 100.0f);
  EXPECT_EQ(X(hidden), 100.0f) << "inactive objects are reached too";
  EXPECT_EQ(X(other), 0.0f);
  // The step note comes before the completion, and one animation reports both before the next one
  // does.
  EXPECT_EQ(journal, (std::vector<std::string>{"shown step", "shown complete", "hidden step", "hidden complete"}));
  EXPECT_EQ(TweenManager::Play("Missing"), 0);
}

TEST_F(Animations, PlayingForwardAtTheEndDoesNothingUntilRewound) {
  TweenAnimation& animation = Slide("panel");
  animation.Play();
  Frames(kDelayFrames + kBodyFrames);
  // Moved away by hand: if playing again wrote any value, x would not stay at 40.
  animation.transform().SetLocalPosition({40.0f, 0.0f, 0.0f});
  journal.clear();
  TweenManager::Play("Slide");
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(animation), 40.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Animations, RestartRewindsAndWaitsOutTheDelayAgain) {
  TweenAnimation& animation = Slide("panel");
  animation.Play();
  Frames(kDelayFrames + kBodyFrames);
  ASSERT_EQ(X(animation), 100.0f);
  journal.clear();

  EXPECT_EQ(TweenManager::Restart("Slide"), 1);
  // The rewind happens inside the call, before any frame has run.
  EXPECT_EQ(X(animation), 0.0f) << "back at its start at once";
  Frames(kDelayFrames);
  EXPECT_EQ(X(animation), 0.0f) << "the delay is waited out again";
  Frames(kBodyFrames / 2);
  EXPECT_NEAR(X(animation), 50.0f, kValueTolerance);
  Frames(kBodyFrames / 2);
  EXPECT_EQ(X(animation), 100.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"panel step", "panel complete"}));
}

TEST_F(Animations, RestartMidwayAndBeforeAnyPlay) {
  TweenAnimation& animation = Slide("panel");
  // There is no tween to rewind yet, so this has to act like a first play, delay included.
  animation.Restart();  // never played: plays from the start
  Frames(kDelayFrames + kBodyFrames / 2);
  EXPECT_NEAR(X(animation), 50.0f, kValueTolerance);
  animation.Restart();
  EXPECT_EQ(X(animation), 0.0f);
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(animation), 100.0f);
}

TEST_F(Animations, PlayBackwardsReturnsToTheStartFromWhereItStands) {
  TweenAnimation& animation = Slide("panel");
  animation.Play();
  Frames(kDelayFrames + kBodyFrames / 2);  // halfway: x = 50
  journal.clear();
  EXPECT_EQ(TweenManager::PlayBackwards("Slide"), 1);
  Frames(6);
  // The move covers 100 in 30 frames, so six frames back take 20 off the 50. After 14 frames about
  // 3.3 is left, and the 15th reaches 0.
  EXPECT_NEAR(X(animation), 30.0f, kValueTolerance) << "back at once, without waiting for the delay";
  Frames(8);
  EXPECT_GT(X(animation), 0.0f);
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(X(animation), 0.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"panel step"}) << "arriving back is a step, not a completion";

  // Forward again: the delay was waited out already.
  animation.Play();
  // The frames of the move alone are enough here; with the delay waited out again x would still be
  // at 0.
  Frames(kBodyFrames);
  EXPECT_EQ(X(animation), 100.0f);
}

TEST_F(Animations, PlayBackwardsBeforeAnyPlayDoesNothing) {
  TweenAnimation& animation = Slide("panel");
  // A position that is neither start nor end, so any write by the animation would show.
  animation.transform().SetLocalPosition({7.0f, 0.0f, 0.0f});
  animation.PlayBackwards();
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(animation), 7.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Animations, ComponentPlaysBackwardsOnlyItsOwnObject) {
  TweenAnimation& first = Slide("first");
  TweenAnimation& second = Slide("second");
  TweenManager::Play("Slide");
  Frames(kDelayFrames + kBodyFrames);
  // Both animations share the id, so calling through the manager would have sent the two back
  // together.
  first.PlayBackwards();
  Frames(kBodyFrames);
  EXPECT_EQ(X(first), 0.0f);
  EXPECT_EQ(X(second), 100.0f);
}

TEST_F(Animations, AutoPlayStartsWithTheComponent) {
  TweenAnimation& animation = Slide("panel");
  // Setting this after the component was added is early enough, because it is read when Start runs
  // in the first frame.
  animation.autoPlay = true;
  Frames(1);  // Start runs in this frame; the tween moves from the next one
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(animation), 100.0f);
}

TEST_F(Animations, CloneKeepsSettingsAndBindingsButNotTheRunningTween) {
  TweenAnimation& original = Slide("panel");
  original.Play();
  Frames(kDelayFrames + kBodyFrames);
  journal.clear();

  GameObject& copy = GameObject::Instantiate(original.gameObject());
  auto* cloned = copy.GetComponent<TweenAnimation>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->id, "Slide");
  // The original stands at its end value of 100. The copy is put back to 0 so that its move has a
  // distance to cover and a start of its own.
  copy.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  cloned->Play();
  Frames(kDelayFrames + kBodyFrames);
  EXPECT_EQ(X(*cloned), 100.0f) << "the clone plays its own tween from its own start";
  // The notes still say panel because the listeners were bound under that name. They appear once,
  // so the finished original did not run again.
  EXPECT_EQ(journal, (std::vector<std::string>{"panel step", "panel complete"})) << "the scene binding came along";
}

TEST_F(Animations, RelativeAnimationWithAGivenStart) {
  TweenAnimation& animation = Slide("panel");
  animation.from = Vector3{10.0f, 0.0f, 0.0f};
  animation.to = Vector3{5.0f, 0.0f, 0.0f};
  animation.relative = true;
  animation.Play();
  Frames(kDelayFrames + kBodyFrames);
  // With a given start the relative value is added to that start and not to the object's position:
  // 10 + 5 = 15. Playing back then returns to 10, although the object stood at 0 at first.
  EXPECT_EQ(X(animation), 15.0f);
  animation.PlayBackwards();
  Frames(kBodyFrames);
  EXPECT_EQ(X(animation), 10.0f);
}

TEST_F(Animations, DestroyedAnimationStopsWithItsObject) {
  TweenAnimation& animation = Slide("panel");
  animation.Play();
  // The delay is over and the move is under way, so there is a live tween to stop. The frames that
  // follow would carry it past its end.
  Frames(kDelayFrames + 5);
  GameObject::Destroy(animation.gameObject());
  Frames(kBodyFrames);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Animations, ValuesOfTheWrongKindAreReported) {
  TweenAnimation& animation = Slide("panel");
  animation.kind = TweenAnimationKind::Fade;  // needs a float alpha, has a Vector3
  animation.Play();
  // The message names both the id and the object, so the wrong setting can be found. No tween is
  // created.
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "TweenAnimation \"Slide\" on \"panel\""));
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Animations, MissingComponentIsReported) {
  TweenAnimation& animation = Slide("panel");
  animation.kind = TweenAnimationKind::Color;
  // The value now suits the kind, so what is left to fail is the object, which has nothing to
  // colour.
  animation.to = Color::White();
  animation.Play();
  EXPECT_TRUE(app.logs().Contains(LogLevel::Error, "no sprite renderer, image or text"));
}

// One case per kind: the object set up for it, the end value, and a reader of what it drives.
struct KindCase {
  const char* name;
  TweenAnimationKind kind;
  TweenAnimation::Value to;
  // Adds the components that the kind needs. It runs before the animation is played, as the target
  // is looked up then.
  std::function<void(GameObject&)> setUp;
  // Returns the same variant type as the end value, so one comparison checks the kind of value as
  // well as its content.
  std::function<TweenAnimation::Value(GameObject&)> read;
};

class AnimationKinds : public TweenTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AnimationKinds, ReachesTheEndValue) {
  const KindCase& c = GetParam();
  // The anchored position exists on a RectTransform alone, so the object is created with one for
  // all kinds.
  GameObject& object = GameObject::CreateWith<RectTransform>("element");
  c.setUp(object);
  auto& animation = object.AddComponent<TweenAnimation>();
  animation.id = "Show";
  animation.kind = c.kind;
  animation.to = c.to;
  animation.duration = 0.25f;
  TweenManager::Play("Show");
  // 0.25 s is 15 frames. No delay is set, so the move has to start at once.
  Frames(15);
  EXPECT_EQ(c.read(object), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimationKinds,
    ::testing::Values(
        KindCase{"move", TweenAnimationKind::Move, Vector3{4.0f, 5.0f, 6.0f}, [](GameObject&) {},
                 [](GameObject& o) { return TweenAnimation::Value{o.transform().position()}; }},
        KindCase{"scale", TweenAnimationKind::Scale, Vector3{0.0f, 2.0f, 1.0f}, [](GameObject&) {},
                 [](GameObject& o) { return TweenAnimation::Value{o.transform().localScale()}; }},
        KindCase{"anchorPos", TweenAnimationKind::AnchorPos, Vector2{-30.0f, 12.0f}, [](GameObject&) {},
                 [](GameObject& o) {
                   // Casting to a reference throws if the transform has another type, instead of
                   // reading a wrong object.
                   return TweenAnimation::Value{dynamic_cast<RectTransform&>(o.transform()).anchoredPosition()};
                 }},
        KindCase{"fadeImage", TweenAnimationKind::Fade, 0.25f, [](GameObject& o) { o.AddComponent<Image>(); },
                 [](GameObject& o) { return TweenAnimation::Value{o.GetComponent<Image>()->color.a}; }},
        KindCase{"fadeCanvasGroupFirst", TweenAnimationKind::Fade, 0.0f,
                 [](GameObject& o) {
                   // With both present the canvas group is faded and the image must keep its
                   // alpha, which the reader checks as well.
                   o.AddComponent<Image>();
                   o.AddComponent<CanvasGroup>();
                 },
                 [](GameObject& o) {
                   EXPECT_EQ(o.GetComponent<Image>()->color.a, 1.0f);
                   return TweenAnimation::Value{o.GetComponent<CanvasGroup>()->alpha};
                 }},
        KindCase{"colourRenderer", TweenAnimationKind::Color, Color{0.5f, 0.25f, 1.0f, 0.75f},
                 [](GameObject& o) { o.AddComponent<SpriteRenderer>(); },
                 [](GameObject& o) { return TweenAnimation::Value{o.GetComponent<SpriteRenderer>()->color}; }},
        KindCase{"colourImage", TweenAnimationKind::Color, Color{0.0f, 0.0f, 0.0f, 1.0f},
                 [](GameObject& o) { o.AddComponent<Image>(); },
                 [](GameObject& o) { return TweenAnimation::Value{o.GetComponent<Image>()->color}; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::tweentest
