/*
 * Steps a runtime by hand and checks which picture, scale and alpha an animator gives its object.
 * Most tests share one effect, a sprite renderer and an animator with a three-frame state lasting
 * 0.3 s. Play applies the start of a state at once, while later frames appear as the runtime
 * steps, so a test calls Play, steps for some time and then looks at the renderer. The last test
 * covers the curve type alone, without a runtime.
 */
#include "WorldTestSupport.h"

#include "engine/core/Log.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrameRate = 10.0f;  // 0.1 s a frame

struct EffectObject {
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
  // Kept so a test can tell which frame is showing: shared pointers compare by address, not by
  // pixels.
  std::vector<std::shared_ptr<Sprite>> frames;
};

// The runtime must exist before this is called, as each test does, since the object is created in
// it. Nothing plays until the test calls Play.
EffectObject MakeEffect(bool loop = false) {
  EffectObject effect;
  GameObject& object = GameObject::Create("EffectCorrect");
  effect.renderer = &object.AddComponent<SpriteRenderer>();
  effect.animator = &object.AddComponent<Animator>();
  for (int i = 0; i < 3; ++i) effect.frames.push_back(worldtest::BlankSprite(8, 8));
  AnimationState state;
  state.name = "EffectCorrect_";
  state.frames = effect.frames;
  state.frameRate = kFrameRate;
  state.loop = loop;
  effect.animator->AddState(state);
  return effect;
}

TEST(Animator, PlayShowsFrameZeroAtOnceAndAdvancesEachFrame) {
  Runtime runtime(worldtest::QuietOptions());
  EffectObject effect = MakeEffect();
  effect.animator->Play("EffectCorrect_");
  EXPECT_EQ(effect.renderer->sprite, effect.frames[0]);

  // 0.15 s lies in the middle of frame 1 (0.1 to 0.2 s), so small rounding in the summed steps
  // can't change the picture.
  worldtest::StepSeconds(runtime, 0.15f);
  EXPECT_EQ(effect.renderer->sprite, effect.frames[1]);
  EXPECT_TRUE(effect.animator->isPlaying());
}

TEST(Animator, PlayAgainRestartsFromFrameZero) {
  Runtime runtime(worldtest::QuietOptions());
  EffectObject effect = MakeEffect();
  effect.animator->Play("EffectCorrect_");
  worldtest::StepSeconds(runtime, 0.25f);
  ASSERT_EQ(effect.renderer->sprite, effect.frames[2]);

  effect.animator->Play("EffectCorrect_", -1, 0.0f);
  EXPECT_EQ(effect.renderer->sprite, effect.frames[0]);
  // Exact zero is expected because Play sets the time and no step has run since.
  EXPECT_EQ(effect.animator->stateTime(), 0.0f);
  runtime.Step(worldtest::kFrame);
  EXPECT_EQ(effect.renderer->sprite, effect.frames[0]) << "one frame after the restart is still the first picture";
}

TEST(Animator, NormalizedTimeStartsPartWay) {
  Runtime runtime(worldtest::QuietOptions());
  EffectObject effect = MakeEffect();
  effect.animator->Play("EffectCorrect_", 0, 0.5f);  // 0.15 s of 0.3 s
  // 0.15 s at 10 frames a second is 1.5 frames, which rounds down to frame 1.
  EXPECT_EQ(effect.renderer->sprite, effect.frames[1]);
}

TEST(Animator, OneShotHoldsLastFrameAndLoopStartsOver) {
  Runtime runtime(worldtest::QuietOptions());
  EffectObject once = MakeEffect(false);
  once.animator->Play("EffectCorrect_");
  worldtest::StepSeconds(runtime, 0.5f);
  EXPECT_EQ(once.renderer->sprite, once.frames[2]);
  EXPECT_FALSE(once.animator->isPlaying());

  EffectObject looping = MakeEffect(true);
  looping.animator->Play("EffectCorrect_");
  // 0.35 s is one full pass of 0.3 s plus 0.05 s, which is back in frame 0.
  worldtest::StepSeconds(runtime, 0.35f);
  EXPECT_EQ(looping.renderer->sprite, looping.frames[0]);
  EXPECT_TRUE(looping.animator->isPlaying());
}

TEST(Animator, CurvesDriveScaleAndAlpha) {
  Runtime runtime(worldtest::QuietOptions());
  GameObject& object = GameObject::Create("EffectFail");
  // The z of 7 is a marker: the scale curve drives x and y and must leave z as it was.
  object.transform().SetLocalScale({1.0f, 1.0f, 7.0f});
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  Animator& animator = object.AddComponent<Animator>();
  AnimationState state;
  state.name = "EffectFail_";
  // At 0.75 the scale is 0.5 + 0.75 × (1.5 − 0.5) = 1.25, and the alpha is halfway from its key at
  // 0.5 to its key at 1, so 0.5. The state has no frames, so the curves alone set its course.
  state.scaleCurve = AnimationCurve{{0.0f, 0.5f}, {1.0f, 1.5f}};
  state.alphaCurve = AnimationCurve{{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
  animator.AddState(state);

  animator.Play("EffectFail_", -1, 0.75f);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(object.transform().localScale().y, 1.25f);
  EXPECT_EQ(object.transform().localScale().z, 7.0f);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);

  // This runs past the last key, where both curves hold their end values.
  worldtest::StepSeconds(runtime, 0.5f);
  EXPECT_FLOAT_EQ(renderer.color.a, 0.0f);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.5f);
}

TEST(Animator, UnknownStateWarnsAndChangesNothing) {
  Runtime runtime(worldtest::QuietOptions());
  std::vector<std::string> warnings;
  Log::Get().AddSink([&](const LogEntry& entry) {
    if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
  });
  EffectObject effect = MakeEffect();
  effect.animator->Play("Missing_");
  EXPECT_EQ(effect.animator->currentState(), nullptr);
  EXPECT_EQ(effect.renderer->sprite, nullptr);
  // Asserted rather than expected, since the next line reads the first entry.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Missing_"), std::string::npos);
}

TEST(Animator, EveryPlayIsAnnouncedWithItsStateAndTheDefaultStatePlaysWhenShown) {
  Runtime runtime(worldtest::QuietOptions());
  EffectObject effect = MakeEffect(true);
  std::vector<std::string> played;
  effect.animator->onPlay.AddListener([&](const std::string& state) { played.push_back(state); });
  effect.animator->Play("EffectCorrect_");
  effect.animator->Play("EffectCorrect_", 0, 0.5f);
  effect.animator->Play("Missing_");
  EXPECT_EQ(played, (std::vector<std::string>{"EffectCorrect_", "EffectCorrect_"})) << "an unknown state plays nothing";

  // The object is already active, so setting the name plays nothing yet; hiding and showing the
  // object does.
  effect.animator->playOnEnable = "EffectCorrect_";
  GameObject& object = effect.animator->gameObject();
  object.SetActive(false);
  worldtest::StepSeconds(runtime, 0.15f);
  object.SetActive(true);
  EXPECT_EQ(played.size(), 3u) << "shown again, it starts its default state";
  EXPECT_EQ(effect.animator->stateTime(), 0.0f);
  EXPECT_EQ(effect.renderer->sprite, effect.frames[0]);
}

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
  AnimationCurve curve;
  curve.AddKey(1.0f, 10.0f);
  // Added out of time order on purpose. With the key at 1 replaced, the line runs from 0 to 20, so
  // 0.25 gives 5; the old value of 10 would give 2.5.
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(1.0f, 20.0f);  // replaces the key at 1
  EXPECT_EQ(curve.keys().size(), 2u);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 20.0f);
}

}  // namespace
}  // namespace engine
