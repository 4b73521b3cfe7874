/*
 * Builds the panels of a running game and of its end, and ties them to named tweens and to the
 * game controller. Objects that share a tween name move together: the game-over name brings in its
 * own card while it fades out the score card and the controls row. Handles travel through `made`:
 * the score panel is stored there first and the game-over panel reads it back, so the order of the
 * build calls matters. `made.toFindPrompt` has to be set before the build starts. Button actions
 * hold references and test them at each press.
 */
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "quiz/GameController.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "scenes/GameSprites.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/PanelBindings.h"
#include "scenes/PanelsBuilder.h"
#include "scenes/SceneTweens.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/ToFindPrompt.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Layout = GameSceneLayout;

constexpr float kScoreCardHeight = 148.0f;
constexpr float kPillHeight = 48.0f;
constexpr float kResultsHeight = 56.0f;
// Used twice: as the height of the controls row and, with a gap added, as the bottom edge of the
// help bubble. A taller row therefore pushes the bubble up with it.
constexpr float kControlsHeight = 56.0f;
constexpr float kHelpHeight = 104.0f;
constexpr float kHelpIconSize = 36.0f;
// Shared by the count pills and the high-score message; the stars add 0.25 to it and pulse at 1.6.
constexpr float kPulseFactor = 1.35f;
// Vertical offset of the game-over card's slide. Its sign is opposite to the score card's 40, so
// the two slide in opposite directions.
constexpr float kGameOverSlide = -60.0f;

constexpr float kMessageHeight = 44.0f;
constexpr float kStarsHeight = 72.0f;
constexpr float kStarSize = 64.0f;
constexpr float kStarGap = 20.0f;
// The star sprite is made at 96 and shown at 64, one and a half times its shown size.
constexpr int kStarPixels = 96;
constexpr float kFinalScoreHeight = 48.0f;
constexpr float kSliderHeight = 24.0f;
constexpr float kButtonHeight = 56.0f;
// Enters both the position of each bottom button and the height of the card that holds them; the
// two sums must use the same value or the buttons and the results drift into each other.
constexpr float kButtonGap = 10.0f;
// With the step below, the three stars start at 0.35, 0.60 and 0.85, one after the other from the
// left.
constexpr float kFirstStarDelay = 0.35f;
constexpr float kStarDelayStep = 0.25f;

engine::Text& Label(const std::string& name, GameObject& parent, const Placement& placement, const std::string& text,
                    int fontSize, Color color) {
  engine::Text& label = InterfaceFactory::TextObject(name, parent, placement, text, fontSize);
  label.color = color;
  return label;
}

// Made with empty text; the caller keeps the returned reference in a presenter, through which the
// text can be set later.
engine::Text& Heading(const std::string& name, GameObject& parent, const Placement& placement, int fontSize) {
  return InterfaceFactory::HeadingObject(name, parent, placement, "", fontSize);
}

// A coloured pill that shows one of the three counts and pulses when it changes.
engine::Text& CountPill(const std::string& name, GameObject& row, int index, Color color, const std::string& tween) {
  // `index` runs from 0 to 2, a third of the row each. The count is a child of the pill, so the
  // pulse set on the pill scales the number with it.
  engine::Image& pill = InterfaceFactory::ImageObject(name, row, Layout::Cell(index, 3, Layout::kGap), color);
  pill.raycastTarget = false;
  SceneTweens::Pulse(pill.gameObject(), tween, kPulseFactor);
  engine::Text& count = InterfaceFactory::HeadingObject("Count", pill.gameObject(), Placement::Fill(), "0", TypeScale::kPanelHeading);
  count.color = Palette::kTextOnColour;
  return count;
}

// Makes the score card and fills its presenter's label references, then publishes the presenter in
// `made`, where the game-over panel looks for it.
void BuildScorePanel(PanelObjects& made, GameObject& side) {
  GameObject& card = InterfaceFactory::CardObject("ScorePanel", side, Layout::Strip(0.0f, kScoreCardHeight)).gameObject();
  card.GetComponent<engine::Image>()->raycastTarget = false;
  SceneTweens::FadeIn(card, GameSceneNames::kShowScorePanel);
  SceneTweens::SlideIn(card, GameSceneNames::kShowScorePanel, {0.0f, 40.0f});
  // The game-over panel takes its place; its shadow would show round that panel's edges.
  SceneTweens::FadeBetween(card, GameSceneNames::kShowGameOver, 1.0f, 0.0f);
  // The group has to exist by this line, so the fades are set up first. A card faded to nothing is
  // still in place, and with this off it does not catch presses meant for what lies under it.
  card.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto& score = card.AddComponent<Score_PanelViewPresenter>();

  GameObject& pills = InterfaceFactory::Rect("Counts", card, Layout::Strip(Layout::kGap, kPillHeight, Layout::kGap));
  score.greenScoreLabel = CountPill("GreenScore", pills, 0, Palette::kCorrect, GameSceneNames::kShowGreenScore);
  score.yellowScoreLabel = CountPill("YellowScore", pills, 1, Palette::kHint, GameSceneNames::kShowYellowScore);
  score.redScoreLabel = CountPill("RedScore", pills, 2, Palette::kMiss, GameSceneNames::kShowRedScore);

  // Starts one gap below the pills: a gap, the pill height of 48 and another gap. The row then
  // ends at 104 plus two gaps, which must stay within the card's 148.
  GameObject& results = InterfaceFactory::Rect("Results", card,
                                               Layout::Strip(Layout::kGap * 2.0f + kPillHeight, kResultsHeight, Layout::kGap));
  // The points take the left half of the row, the percentage the next quarter and the time the
  // last quarter. The anchors meet at 0.5 and 0.75, so changing one width means moving its
  // neighbour's anchor too.
  score.scorePointsLabel = Heading("ScorePoints", results, {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {}, {}}, TypeScale::kPanelHeading);
  score.scorePercentLabel = Label("ScorePercent", results, {{0.5f, 0.0f}, {0.75f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                  TypeScale::kBody, Palette::kText);
  score.timePlayedLabel = Label("TimePlayed", results, {{0.75f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "00:00",
                                TypeScale::kBody, Palette::kSubtleText);
  made.scorePanel = &score;
}

// The hint of play mode, faded in by its named tween and played back to put it away.
void HelpBubble(const std::string& name, GameObject& side, const std::string& tween, const std::string& term) {
  // Anchored to the bottom edge and lifted by the row height plus a gap, so the bubble stands just
  // above the controls at any panel height.
  const Placement place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kControlsHeight + Layout::kGap}, {0.0f, kHelpHeight}};
  engine::Image& bubble = InterfaceFactory::CardObject(name, side, place, Palette::kHintSoft);
  bubble.raycastTarget = false;
  SceneTweens::FadeIn(bubble.gameObject(), tween);
  // The bubble and its group both let presses through, so the hint does not block the controls or
  // the panel beneath while it is shown or faded out.
  bubble.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  InterfaceFactory::IconObject("Icon", bubble.gameObject(), {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {Layout::kGap, 0.0f}, {kHelpIconSize, kHelpIconSize}},
                               "hint", Palette::kText);
  // The text fills the bubble except for the icon's column. Its left edge lies at 36 plus two gaps
  // (gap, icon, gap) and its right edge one gap from the border: the width shrinks by 36 plus
  // three gaps, and the centre moves right by half of 36 plus one gap.
  engine::Text& text = Label("Text", bubble.gameObject(),
                             {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {(kHelpIconSize + Layout::kGap) * 0.5f, 0.0f},
                              {-(kHelpIconSize + 3.0f * Layout::kGap), -Layout::kGap}},
                             PanelBindings::Term(term), TypeScale::kBody, Palette::kText);
  text.wrap = true;
}

// The controls row: turn the picture, all labels, and the review's new game.
void BuildControls(PanelObjects& made, GameObject& side, GameController& controller) {
  GameObject& row = InterfaceFactory::Rect("Controls", side, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, kControlsHeight}});
  // Away under the game-over panel, and back for the review.
  SceneTweens::FadeBetween(row, GameSceneNames::kShowGameOver, 1.0f, 0.0f);
  // Needed because the fade above leaves the row invisible when the game ends. The review plays
  // this second name, which brings the row back from 0 to 1.
  SceneTweens::FadeBetween(row, SceneTweens::kShowReviewBar, 0.0f, 1.0f);
  const Ref<GameController> gc(controller);

  // The turn control shows the view it turns to; its icon is the image the controller swaps.
  engine::Button& turn = InterfaceFactory::ButtonObject("BtnTurnImage", row, Layout::Cell(0, 3, Layout::kGap), "",
                                                        ButtonStyle::Neutral(), "body-back");
  SceneTweens::PopIn(turn.gameObject(), GameSceneNames::kShowButtonTurnImage);
  PanelBindings::Bind(turn, [gc] {
    if (gc) gc->TurnImage();
  });
  // The lookup goes by the child's name and its result is used at once, so the button must have
  // been made with an icon and the child must keep the name "Icon".
  made.imageFrontBack1 = turn.gameObject().FindChild("Icon")->GetComponent<engine::Image>();

  engine::Button& labels = InterfaceFactory::ButtonObject("BtnAllLabels", row, Layout::Cell(1, 3, Layout::kGap), "",
                                                          ButtonStyle::Neutral(), "labels");
  SceneTweens::PopIn(labels.gameObject(), GameSceneNames::kShowButtonAllLabels);
  PanelBindings::Bind(labels, [gc] {
    if (gc) gc->ShowAllLabels();
  });

  // Pops in under the same tween name that fades the row back, so it arrives with the review and
  // not with the two buttons beside it, which have names of their own.
  engine::Button& playAgain = InterfaceFactory::ButtonObject("BtnReviewPlayAgain", row, Layout::Cell(2, 3, Layout::kGap), "",
                                                           ButtonStyle::Primary(), "replay");
  SceneTweens::PopIn(playAgain.gameObject(), SceneTweens::kShowReviewBar);
  PanelBindings::Bind(playAgain, [gc] {
    if (gc) gc->RestartLevel();
  });
}

void BuildStars(GameOver_PanelViewPresenter& presenter, GameObject& panel, float fromTop) {
  GameObject& row = InterfaceFactory::Rect("Stars", panel, Layout::Strip(fromTop, kStarsHeight));
  // A yellow star over a grey one: the yellow shows dimmed until the star is won.
  const auto star = GameSprites::Star(kStarPixels, Palette::kHint);
  // Two parallel lists: entry i of each belongs to star i + 1. They hold pointers, so the last
  // line of the loop writes straight into the presenter's own fields.
  const std::string* tweens[] = {&GameSceneNames::kStar1, &GameSceneNames::kStar2, &GameSceneNames::kStar3};
  engine::Ref<engine::Image>* images[] = {&presenter.star1, &presenter.star2, &presenter.star3};
  for (int i = 0; i < 3; ++i) {
    // Centres the three stars on the row: i = 0, 1, 2 gives x = -84, 0, 84, as a star is 64 wide
    // with a gap of 20.
    const float x = (static_cast<float>(i) - 1.0f) * (kStarSize + kStarGap);
    const Placement place = Placement::At({0.5f, 0.5f}, {x, 0.0f}, {kStarSize, kStarSize});
    InterfaceFactory::IconObject("StarSlot" + std::to_string(i + 1), row, place, "star", Palette::kProgressTrack);
    engine::Image& image = InterfaceFactory::Rect("Star" + std::to_string(i + 1), row, place).AddComponent<engine::Image>();
    image.sprite = star;
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The sprite already carries the yellow, so this colour only dims it; the tween to white below
    // takes the dimming away and shows the sprite as drawn.
    image.color = GameOver_PanelViewPresenter::kDimmedStar;
    const float delay = kFirstStarDelay + kStarDelayStep * static_cast<float>(i);
    // The colour change and the pulse share one name and one delay, so a star lights up and swells
    // at the same moment. A star whose tween is not played stays dimmed.
    SceneTweens::ColorTo(image.gameObject(), *tweens[i], Color::White(), delay);
    SceneTweens::Pulse(image.gameObject(), *tweens[i], kPulseFactor + 0.25f, delay);
    *images[i] = image;
  }
}

// Over the panels' area from its top, the to-find card included, as tall as what it holds:
// on a tall side panel the card does not stretch into an empty middle.
void BuildGameOverPanel(PanelObjects& made, GameObject& side, GameController& controller) {
  // Its height is known once the results are laid out (below).
  GameObject& panel = InterfaceFactory::CardObject("GameOverPanel", side, Layout::Strip(0.0f, 0.0f)).gameObject();
  SceneTweens::FadeIn(panel, GameSceneNames::kShowGameOver);
  SceneTweens::SlideIn(panel, GameSceneNames::kShowGameOver, {0.0f, kGameOverSlide});
  auto& presenter = panel.AddComponent<GameOver_PanelViewPresenter>();

  // Runs down the card: each part is placed at `top`, which then moves on by that part's height
  // and half a gap. A part added here must advance it too, since the card's final height is taken
  // from it.
  float top = Layout::kGap;
  presenter.message = Heading("Message", panel, Layout::Strip(top, kMessageHeight, Layout::kGap), TypeScale::kPanelHeading);
  SceneTweens::Pulse(presenter.message->gameObject(), GameSceneNames::kShowNewHighScore, kPulseFactor);
  top += kMessageHeight + Layout::kGap * 0.5f;
  BuildStars(presenter, panel, top);
  top += kStarsHeight + Layout::kGap * 0.5f;
  presenter.score = Heading("FinalScore", panel, Layout::Strip(top, kFinalScoreHeight, Layout::kGap), TypeScale::kTitle);
  top += kFinalScoreHeight + Layout::kGap * 0.5f;

  GameObject& found = InterfaceFactory::Rect("Found", panel, Layout::Strip(top, kSliderHeight, Layout::kMargin));
  presenter.percentSlider = InterfaceFactory::ProgressBarObject("PercentSlider", found, {{0.0f, 0.0f}, {0.72f, 1.0f}, {0.5f, 0.5f}, {}, {}});
  presenter.percentage = Label("Percentage", found, {{0.72f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "0 %", TypeScale::kBody,
                               Palette::kText);

  // The game-over presenter shares the score panel's labels and does not get copies, so both
  // presenters refer to the same texts. The score panel must already be in `made`, as it is
  // dereferenced here.
  presenter.scorePointsLabel = made.scorePanel->scorePointsLabel;
  presenter.scorePercentLabel = made.scorePanel->scorePercentLabel;
  presenter.scorePanel = *made.scorePanel;

  // The three ways on, from the bottom: the menu, a new game, the review.
  const auto bottomButton = [&panel](const std::string& name, int fromBottom, const char* term, const ButtonStyle& style,
                                     const char* icon) -> engine::Button& {
    // Counted from the bottom in steps of 66 (56 for the button, 10 for the gap): the menu sits at
    // one gap, the new game 66 higher and the review 132 higher.
    const float y = Layout::kGap + static_cast<float>(fromBottom) * (kButtonHeight + kButtonGap);
    return InterfaceFactory::ButtonObject(name, panel,
                                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, {-2.0f * Layout::kGap, kButtonHeight}},
                                          PanelBindings::Term(term), style, icon);
  };
  const Ref<GameController> gc(controller);
  PanelBindings::Bind(bottomButton("BtnMenu", 0, "Menu", ButtonStyle::Neutral(), "home"), [gc] {
    if (gc) gc->GoStart();
  });
  PanelBindings::Bind(bottomButton("BtnPlayAgain", 1, "Play again", ButtonStyle::Primary(), "replay"), [gc] {
    if (gc) gc->RestartLevel();
  });
  engine::Button& review = bottomButton("BtnReview", 2, "Review", ButtonStyle::Study(), "study");
  // The prompt, the review mode and the hiding of this card come before the review tween, which
  // fades in the row that the game-over tween had faded out. Without that last step the review
  // would have no visible controls.
  PanelBindings::Bind(review, [gc, self = Ref<GameObject>(panel), prompt = Ref<ToFindPrompt>(*made.toFindPrompt)] {
    if (prompt) prompt->SetTerm("HelpStudy");
    if (gc) gc->ReviewMode();
    if (self) self->SetActive(false);
    engine::TweenManager::Play(SceneTweens::kShowReviewBar);
  });

  // As tall as the results from the top, a gap, and the three buttons from the bottom.
  const float resultsBottom = top + kSliderHeight;
  // Mirrors the button positions: one gap below the lowest, three heights and the two gaps between
  // them, 188 plus a gap in all. A fourth button needs both counts raised.
  const float buttonsHeight = Layout::kGap + 3.0f * kButtonHeight + 2.0f * kButtonGap;
  auto& card = static_cast<engine::RectTransform&>(panel.transform());
  // The card was made with height zero and gets its real one here. The results end at 188 plus two
  // and a half gaps, so the whole comes to 376 plus five gaps.
  card.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, resultsBottom + 1.5f * Layout::kGap + buttonsHeight);

  made.gameOverPanel = &presenter;
}

}  // namespace

// The score panel comes first because the game-over panel takes references from it. The first
// three parts go into `below`, the last into `side`, so that it can also cover the to-find card.
void PlayPanelsBuilder::Build(PanelObjects& made, GameController& controller, GameObject& side, GameObject& below) {
  BuildScorePanel(made, below);
  HelpBubble("HelpPlay", below, GameSceneNames::kShowHelpPlay, "HelpPlay");
  BuildControls(made, below, controller);
  BuildGameOverPanel(made, side, controller);
}

}  // namespace quorvex
