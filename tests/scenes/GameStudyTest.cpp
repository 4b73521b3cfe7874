// Study mode, the review after a game, all labels and re-reading the names
// in the real game scene of the fixture topic, driven by taps through the
// real hit test.
#include "GameSceneFixture.h"
#include "tests/quiz/StateColors.h"

#include "engine/core/Random.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <map>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::GameScene;
using namespace testsupport;  // the state colours

// A pick's name slides in over twice 0.2 s; colours change over 0.4 s.
constexpr float kPickSeconds = 0.45f;

class Study : public GameScene {
 protected:
  // A fixed seed makes the order of targets in play mode the same on every run.
  Study() { engine::Random::InitState(5); }
  // Taps a section and waits until its name has slid in.
  void Pick(const std::string& code, bool back = false) {
    Tap(code, back);
    runtime.StepSeconds(kPickSeconds);
  }
  // Alpha and Scale need an active object, because Find returns null for a hidden one. Panels
  // faded to alpha 0 stay active and can still be read.
  static float Alpha(const std::string& object) { return GameObject::Find(object)->GetComponent<engine::CanvasGroup>()->alpha; }
  static float Scale(const std::string& object) { return GameObject::Find(object)->transform().localScale().x; }
  // Relies on Find skipping inactive objects: a label that exists but is hidden counts as not
  // shown.
  static bool LabelShown(const std::string& code) { return GameObject::Find("Label " + code) != nullptr; }
  // The card's height relative to its anchor. It is 0 at rest and differs while the card slides or
  // is out of sight.
  static float CardRest() {
    return static_cast<engine::RectTransform&>(GameObject::FindWithTag("ToFindPanel")->transform()).anchoredPosition().y;
  }
  // Goes through the front view instead of Find, so it also reads labels that are hidden at the
  // moment.
  std::string LabelText(const std::string& code) const {
    return engine::Text::FindInChildren(*gc->image1->FindChild("Label " + code))->text;
  }
};

TEST_F(Study, PicksShowTheTappedSectionsNameAndMoveTheHighlight) {
  Start(true, false);
  EXPECT_EQ(SectionColor("S_CROWN"), kDisabled) << "outside the advanced level";
  EXPECT_EQ(SectionColor("S_ROOT"), engine::Color::Clear()) << "in the level, untouched";
  EXPECT_EQ(Alpha("ScorePanel"), 0.0f) << "study mode keeps no score";
  EXPECT_EQ(Alpha("HelpStudy"), 1.0f);
  EXPECT_EQ(Scale("BtnAllLabels"), 1.0f);
  EXPECT_EQ(Scale("BtnTurnImage"), 1.0f) << "the topic has a back view";

  Pick("S_ROOT");
  EXPECT_EQ(ToFind(), "Root");
  EXPECT_EQ(SectionColor("S_ROOT"), kMarked);
  EXPECT_EQ(Alpha("HelpStudy"), 0.0f) << "the hint goes with the first pick";

  Tap("S_GUM");
  Tap("S_BOTH");  // during the slide: input is off for 0.4 s
  runtime.StepSeconds(kPickSeconds);
  EXPECT_EQ(ToFind(), "Gum");
  EXPECT_EQ(SectionColor("S_GUM"), kMarked);
  EXPECT_EQ(SectionColor("S_ROOT"), engine::Color::Clear()) << "the previous pick fades back";

  Pick("S_GUM");
  // One sound each for S_ROOT, S_GUM and S_GUM again. Had the tap on S_BOTH during the slide been
  // accepted, there would be four.
  EXPECT_EQ(CountSound("found.wav"), 3) << "picking the pick again plays and slides its name again";
  EXPECT_EQ(ToFind(), "Gum");
  EXPECT_EQ(SectionColor("S_GUM"), kMarked);
}

TEST_F(Study, AllLabelsShowTheEnabledSectionsLabelsThenHideThem) {
  Start(true, false);
  Pick("S_ROOT");
  Press("BtnAllLabels");
  EXPECT_TRUE(LabelShown("S_ROOT"));
  EXPECT_TRUE(LabelShown("S_GUM"));
  EXPECT_FALSE(LabelShown("S_CROWN")) << "a disabled section shows no label";
  // Long enough for the panel to slide out and return, and for the highlight's 0.4 s fade.
  runtime.StepSeconds(0.6f);
  EXPECT_EQ(ToFind(), "") << "the to-find panel slides away and comes back empty";
  EXPECT_EQ(SectionColor("S_ROOT"), engine::Color::Clear()) << "the pick loses its highlight";

  Press("BtnAllLabels");
  EXPECT_FALSE(LabelShown("S_ROOT"));
  EXPECT_FALSE(LabelShown("S_GUM"));
}

TEST_F(Study, APickWhileTheCardSlidesAwayBringsTheCardBackWithItsName) {
  Start(true, false);
  Pick("S_ROOT");
  Press("BtnAllLabels");  // the card slides away to come back empty
  Tap("S_GUM");           // a pick before it is gone
  runtime.StepSeconds(1.0f);
  EXPECT_EQ(ToFind(), "Gum");
  EXPECT_EQ(CardRest(), 0.0f) << "at rest, not left out of sight";
  EXPECT_EQ(SectionColor("S_GUM"), kMarked);
}

TEST_F(Study, ReviewAfterAGamePicksFoundSectionsAndGivesThemBackTheirColours) {
  Start(false, false);
  // A miss before the hit makes the section score yellow, a colour the review has to restore
  // later.
  Miss();
  // Read before FindTarget, because finding the section brings up the next target's name.
  const std::string yellow = CodeOfName(ToFind());
  FindTarget();
  PlayToTheEnd();
  runtime.StepSeconds(1.0f);
  Press("BtnReview");
  runtime.StepSeconds(0.4f);
  EXPECT_EQ(GameObject::Find("GameOverPanel"), nullptr);
  EXPECT_EQ(Scale("BtnReviewPlayAgain"), 1.0f) << "a new game stays at hand";
  EXPECT_EQ(Scale("BtnAllLabels"), 1.0f);
  EXPECT_EQ(Alpha("HelpStudy"), 1.0f);

  const bool back = OnTheBackOnly(yellow);
  // The button flips between the views, so it is pressed only when the wrong one shows.
  if (back != BackShown()) Press("BtnTurnImage");
  Pick(yellow, back);
  EXPECT_EQ(SectionColor(yellow), kMarked) << "a scored section can be picked again";
  // The second pick must be in the advanced level, visible on the same view and different from the
  // first. On the back the first can only be S_NERVE, so S_BOTH serves; on the front S_GUM stands
  // in when the first was S_ROOT.
  const std::string other = back ? "S_BOTH" : (yellow == "S_ROOT" ? "S_GUM" : "S_ROOT");
  Pick(other, back);
  EXPECT_EQ(SectionColor(yellow), kYellow) << "back to the colour it scored";
  EXPECT_EQ(SectionColor(other), kMarked);
}

TEST_F(Study, ReReadingTheNamesInStudyChangesOnlyThePicksTextWhileTheLabelsAreHidden) {
  Start(true, false);
  Pick("S_ROOT");
  // Changing the preference alone alters no text; the names are read again when
  // TranslateScreen_Norbex runs.
  engine::Prefs::Get().SetInt("PP_LATIN_ON", 1);
  gc->TranslateScreen_Norbex();
  EXPECT_EQ(ToFind(), "Radix dentis");
  // The label is hidden, so it keeps the English name until a call made while the labels are
  // shown.
  EXPECT_EQ(LabelText("S_ROOT"), "Root");

  Press("BtnAllLabels");
  gc->TranslateScreen_Norbex();
  EXPECT_EQ(LabelText("S_ROOT"), "Radix dentis") << "with the labels shown, every name is read again";
  Press("BtnAllLabels");
  runtime.StepSeconds(0.6f);  // the to-find panel's slide away
  Pick("S_GUM");
  EXPECT_EQ(ToFind(), "Gingiva") << "and the sections keep their new names";
}

TEST_F(Study, ReReadingTheNamesInPlayChangesTheTargetAndTheScoreLabelsOnly) {
  Start(false, false);
  const std::string first = CodeOfName(ToFind());
  engine::Prefs::Get().SetInt("PP_LATIN_ON", 1);
  // Two settings act at once: the language changes the score labels to German, while the Latin
  // preference decides the names of the sections.
  ASSERT_TRUE(engine::Localization::Get().SetLanguage("German"));
  gc->TranslateScreen_Norbex();
  // Holds the four sections of the advanced level, the only ones that can be the target here.
  const std::map<std::string, std::string> latin = {{"S_ROOT", "Radix dentis"}, {"S_GUM", "Gingiva"},
                                                    {"S_BOTH", "Utrimque"}, {"S_NERVE", "Nervus"}};
  EXPECT_EQ(ToFind(), latin.at(first));
  EXPECT_EQ(TextOf("ScorePoints"), "0 Pkt.") << "the score labels are written again";

  // The target is still the same section; later targets keep the names read at the start.
  const bool back = OnTheBackOnly(first);
  if (back != BackShown()) Press("BtnTurnImage");
  Tap(first, BackShown());
  runtime.StepSeconds(0.65f);
  EXPECT_EQ(CountSound("found.wav"), 1);
  // CodeOfName knows the English names and throws for others, so the lack of an exception shows
  // that the next target was not renamed.
  EXPECT_NO_THROW(CodeOfName(ToFind())) << "an English name: " << ToFind();
}

}  // namespace
}  // namespace quorvex
