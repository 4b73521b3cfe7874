// The look of the game scene of the fixture topic as the learner meets it:
// the title bar in the topic's accent, the to-find card's prompt, the shake
// of a miss and the green burst of a right tap.
#include "GameSceneFixture.h"

#include "catalogue/GameData.h"
#include "engine/core/Random.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "scenes/kit/Palette.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::GameScene;

class GameLook : public GameScene {
 protected:
  // A fixed seed makes random choices, such as the order of the targets, repeat from run to run.
  GameLook() { engine::Random::InitState(7); }

  static engine::Color TitleBarColour() { return GameObject::Find("TitleBar")->GetComponent<engine::Image>()->color; }
  static const engine::Text& Title() { return *GameObject::Find("Title")->GetComponent<engine::Text>(); }
  static const engine::Text& Prompt() { return *GameObject::Find("Prompt")->GetComponent<engine::Text>(); }
  static std::string Term(const char* term) { return engine::Localization::Get().Translate(term); }
  // The cast is unchecked: "ToFindSlot" has to be a UI object with a RectTransform.
  static float CardOffset() {
    return static_cast<engine::RectTransform&>(GameObject::Find("ToFindSlot")->transform()).anchoredPosition().x;
  }

  // Gives the fixture's topic description an accent and loads the scene again.
  void SetAccent(const std::string& accent) {
    const auto file = topic.contentDir() / "topics" / "Teeth" / "topic.json";
    std::ifstream in(file, std::ios::binary);
    nlohmann::json description = nlohmann::json::parse(std::string{std::istreambuf_iterator<char>(in), {}});
    description["accent"] = accent;
    // The temporary stream is closed at the end of this statement, so the whole description is on
    // disk before the reload reads it. The file belongs to this test's own copy of the topic.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << description.dump();
    Reload();
  }
};

TEST_F(GameLook, TheTitleBarShowsTheTopicsTitleInItsAccentLegibly) {
  // Set before the reload, because the scene takes its title while it loads.
  GameData::windowTitle = "Teeth";
  Reload();
  EXPECT_EQ(Title().text, "TEETH");
  EXPECT_EQ(TitleBarColour(), Palette::TopicAccent(TEETH)) << "without an accent of its own, the palette's for the topic";
  EXPECT_EQ(Title().color, Palette::kText) << "dark on the light blue of the teeth";

  // A dark blue, chosen against the light accent above, so that the title has to switch from dark
  // to white text.
  SetAccent("#2B3A8C");
  EXPECT_EQ(TitleBarColour(), Palette::Hex(0x2B3A8C)) << "the accent of the topic's description";
  EXPECT_EQ(Title().color, Palette::kTextOnColour) << "white on a dark accent";
}

TEST_F(GameLook, TheTitleIsUpperCasedByTheRulesOfTheInterfaceLanguage) {
  ASSERT_TRUE(engine::Localization::Get().SetLanguage("Turkish"));
  // The small "i" is the point of the sample: Turkish capitalises it to "İ", while the common rule
  // would give a plain "I".
  GameData::windowTitle = "İskelet Sistemi";
  Reload();
  EXPECT_EQ(Title().text, "İSKELET SİSTEMİ") << "dotted capitals in Turkish, whatever the process locale";
}

TEST_F(GameLook, TheToFindCardSaysWhatToDoWhileItNamesNothing) {
  EXPECT_TRUE(Prompt().enabled());
  EXPECT_EQ(Prompt().text, Term("HelpStart")) << "before a game: choose a level, then play or study";

  // The first argument selects study mode; the play tests pass false.
  Start(true, false);
  EXPECT_TRUE(Prompt().enabled());
  EXPECT_EQ(Prompt().text, Term("HelpStudy"));
  Tap("S_ROOT");
  // The tapped name needs a moment to arrive on the card, so it is read after a wait.
  runtime.StepSeconds(0.45f);
  EXPECT_EQ(ToFind(), "Root");
  EXPECT_FALSE(Prompt().enabled()) << "the name takes the card";
}

TEST_F(GameLook, APlayGameNamesItsTargetsInTheCardAndTheReviewPromptsAgain) {
  Start(false, false);
  EXPECT_NE(ToFind(), "");
  EXPECT_FALSE(Prompt().enabled());
  PlayToTheEnd();
  runtime.StepSeconds(1.0f);
  // The review leads back to the prompt of study mode, although the game before it was played.
  Press("BtnReview");
  runtime.StepSeconds(0.4f);
  EXPECT_TRUE(Prompt().enabled());
  EXPECT_EQ(Prompt().text, Term("HelpStudy"));
}

TEST_F(GameLook, AMissShakesTheCardAndARightTapBurstsGreen) {
  Start(false, false);
  // Taken before the miss and compared exactly afterwards, so a shake that left even a small shift
  // behind would fail.
  const float rest = CardOffset();
  Miss();
  EXPECT_NE(CardOffset(), rest) << "the card swings while the miss shows";
  runtime.StepSeconds(0.5f);
  EXPECT_EQ(CardOffset(), rest) << "and comes to rest where it was";

  const engine::ParticleSystem& sparks = *GameObject::Find("EffectCorrectSparks")->GetComponent<engine::ParticleSystem>();
  EXPECT_TRUE(sparks.particles().empty());
  const std::string target = CodeOfName(ToFind());
  // S_BOTH has a block on each side and can be tapped whichever is shown. Another target needs the
  // picture turned first when it lies on the hidden side.
  const bool frontOnly = !OnTheBackOnly(target) && target != "S_BOTH";
  if ((OnTheBackOnly(target) && !BackShown()) || (frontOnly && BackShown())) Press("BtnTurnImage");
  Tap(target, BackShown());
  ASSERT_FALSE(sparks.particles().empty()) << "green sparks fly out of the right tap";
  // Red and green alone are compared, which leaves blue and the opacity of the sparks open.
  EXPECT_EQ(sparks.particles().front().color.r, Palette::kCorrect.r);
  EXPECT_EQ(sparks.particles().front().color.g, Palette::kCorrect.g);
}

}  // namespace
}  // namespace quorvex
