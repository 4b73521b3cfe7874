/*
 * Checks how a quiz section colours its images and marker, keeps its base colour and handles its
 * label, and how long a label presenter leaves a label up. The fixture creates the scene objects
 * first and then a Section with the same code. Tests call the section, step the simulated runtime
 * so that the colour changes can run, and read the result back from the sprite renderers. The
 * expected colours are the constants of StateColors.h.
 */
#include "QuizTestSupport.h"
#include "StateColors.h"

#include "engine/world/SpriteRenderer.h"
#include "quiz/Label_ItemViewPresenter.h"
#include "quiz/Section.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvex {
namespace {

using engine::Color;

using namespace testsupport;  // the state colours

// A section with a front and a back image, a front label and a marker.
class SectionState : public testing::Test {
 protected:
  // The Section is created last, from nothing but the code "S". No pointer to the back image "Sb"
  // is handed over, yet the tests expect a colour change to reach it as well as the front image.
  SectionState() {
    engine::GameObject& front = engine::GameObject::Create("Image1");
    objects = testsupport::MakeSectionObjects("S", &front);
    engine::GameObject& back = engine::GameObject::Create("Image2");
    backImage = testsupport::MakeSectionObjects("Sb", &back, false, false).image;
    section = std::make_unique<Section>("S");
    // The name differs from the code "S", so the label test can tell which of the two was written.
    section->name = "Shin";
  }
  static Color ColorOf(engine::GameObject* object) { return object->GetComponent<engine::SpriteRenderer>()->color; }
  // Lets every colour change run out.
  void Settle() { runtime.StepSeconds(0.5f); }

  // Declared first, so the runtime exists before the constructor body creates objects and is
  // destroyed after the section.
  engine::TestRuntime runtime;
  testsupport::SectionObjects objects;
  engine::GameObject* backImage = nullptr;
  std::unique_ptr<Section> section;
};

TEST_F(SectionState, ChangeColorTweensImagesAndMarkerOverFourTenthsOfASecond) {
  section->ChangeColor(kMarked, 0.0f);
  runtime.StepSeconds(0.2f);
  EXPECT_NE(ColorOf(objects.image), kMarked);
  runtime.StepSeconds(0.2f);
  EXPECT_EQ(ColorOf(objects.image), kMarked);
  EXPECT_EQ(ColorOf(backImage), kMarked);
  EXPECT_EQ(ColorOf(objects.mark), kMarked);

  // The marker is the exception to a common colour: with a clear section it turns white instead of
  // clear.
  section->ChangeColor(Color::Clear(), 0.0f);
  Settle();
  EXPECT_EQ(ColorOf(objects.image), Color::Clear());
  EXPECT_EQ(ColorOf(objects.mark), Color::White()) << "the marker is white while the section is transparent";
}

TEST_F(SectionState, ADelayedChangeStillRunsAfterALaterOne) {
  // The red change waits until 2.0 s and then takes 0.4 s. The highlight is done by 0.5 s, and the
  // further 2.0 s reach 2.5 s, just past the 2.4 s at which red is complete. A later change
  // therefore must not cancel a waiting one.
  section->ChangeColor(kRed, 2.0f);
  section->MarkSection();
  Settle();
  EXPECT_EQ(ColorOf(objects.image), kMarked);
  runtime.StepSeconds(2.0f);
  EXPECT_EQ(ColorOf(objects.image), kRed);
}

// The colour shown does not settle the flag: "highlight" and "pick" both end in kMarked, but
// isMarked is set for the second alone. That is why both are expected separately.
struct StateCase {
  const char* what;
  std::function<void(Section&)> act;
  Color shown;
  bool marked;
  Color afterUnmark;  // what UnmarkSection returns to: the base colour
};

class StateColours : public SectionState, public testing::WithParamInterface<StateCase> {};

TEST_P(StateColours, ShowTheirColourAndSetTheBase) {
  const StateCase& c = GetParam();
  c.act(*section);
  Settle();
  EXPECT_EQ(ColorOf(objects.image), c.shown) << c.what;
  EXPECT_EQ(section->isMarked, c.marked) << c.what;
  // The highlight covers the shown colour without touching the base, so the unmark after it
  // reveals which base the tested call left behind.
  section->MarkSection();
  Settle();
  section->UnmarkSection(0.0f);
  Settle();
  EXPECT_EQ(ColorOf(objects.image), c.afterUnmark) << c.what;
}

// The argument of MarkSectionOK is the number of misses before the find: 0 gives green, 1 yellow.
// MarkSectionBlink shows the same red as MarkSectionWrong but leaves the flag and the base alone,
// so an unmark clears it again.
INSTANTIATE_TEST_SUITE_P(
    Table, StateColours,
    testing::Values(
        StateCase{"highlight", [](Section& s) { s.MarkSection(); }, kMarked, false, Color::Clear()},
        StateCase{"pick", [](Section& s) { s.MarkSectionStudyMode(); }, kMarked, true, Color::Clear()},
        StateCase{"found at once", [](Section& s) { s.MarkSectionOK(0); }, kGreen, true, kGreen},
        StateCase{"found after a miss", [](Section& s) { s.MarkSectionOK(1); }, kYellow, true, kYellow},
        StateCase{"found while blinking", [](Section& s) { s.MarkSectionWrong(); }, kRed, true, kRed},
        StateCase{"blink phase", [](Section& s) { s.MarkSectionBlink(); }, kRed, false, Color::Clear()}));

TEST_F(SectionState, DisablingWithoutColourHidesTheMarkerAndLimitsImagesToMasks) {
  // Starts from a scored colour, so that a disabling which repainted the images or reset the base
  // would show up as something other than green.
  section->MarkSectionOK(0);
  Settle();
  section->MarkSectionDisabled(false);
  Settle();
  EXPECT_FALSE(section->isEnabled);
  EXPECT_EQ(ColorOf(objects.image), kGreen);
  EXPECT_FALSE(objects.mark->activeSelf());
  EXPECT_EQ(objects.image->GetComponent<engine::SpriteRenderer>()->maskInteraction,
            engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(backImage->GetComponent<engine::SpriteRenderer>()->maskInteraction,
            engine::SpriteMaskInteraction::VisibleInsideMask);

  section->UnmarkSection(0.0f);
  Settle();
  EXPECT_EQ(ColorOf(objects.image), kGreen) << "the base colour stays";
}

TEST_F(SectionState, DisablingWithColourDarkens) {
  section->MarkSectionDisabled(true);
  Settle();
  EXPECT_EQ(ColorOf(objects.image), kDisabled);
}

TEST_F(SectionState, LabelsShowWithTheNameAndADisabledSectionLeavesThemAlone) {
  EXPECT_FALSE(objects.label->activeSelf()) << "hidden from the start";
  section->InitLabel();
  EXPECT_EQ(engine::Text::FindInChildren(*objects.label)->text, "Shin") << "written while hidden";
  section->ShowLabel();
  EXPECT_TRUE(objects.label->activeSelf());
  // Both directions are tried on the disabled section: hiding a visible label and showing a hidden
  // one must each change nothing. The label is switched off directly in between, because HideLabel
  // no longer does it.
  section->MarkSectionDisabled(false);
  section->HideLabel();
  EXPECT_TRUE(objects.label->activeSelf());
  objects.label->SetActive(false);
  section->ShowLabel();
  EXPECT_FALSE(objects.label->activeSelf());
}

TEST(LabelPresenter, ShowHideHidesAgainAfterTwoSeconds) {
  engine::TestRuntime runtime;
  engine::GameObject& label = engine::GameObject::Create("Label X");
  auto& presenter = label.AddComponent<Label_ItemViewPresenter>();
  label.SetActive(false);
  presenter.ShowHide();
  EXPECT_TRUE(label.activeSelf());
  // The two steps add up to 2.1 s and so bracket the limit of two seconds from both sides.
  runtime.StepSeconds(1.9f);
  EXPECT_TRUE(label.activeSelf());
  runtime.StepSeconds(0.2f);
  EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace quorvex
