#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "quiz/GameController.h"
#include "quiz/GameOver_PanelViewPresenter.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"
#include "scenes/GamePalette.h"
#include "scenes/GameSprites.h"
#include "scenes/InterfaceFactory.h"
#include "scenes/PanelStyle.h"
#include "scenes/PanelsBuilder.h"
#include "scenes/SceneTweens.h"

namespace quorvex {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Layout = GameSceneLayout;

// The review's own control, shown when the learner leaves the game-over panel for the review.
const std::string kShowReviewBar = "ShowReviewBar";

constexpr float kScoreCardHeight = 152.0f;
constexpr float kPillHeight = 48.0f;
constexpr float kResultsHeight = 56.0f;
constexpr float kControlsHeight = 56.0f;
constexpr float kHelpHeight = 104.0f;
constexpr float kPulseFactor = 1.35f;
constexpr float kGameOverSlide = -60.0f;

constexpr float kMessageHeight = 44.0f;
constexpr float kStarsHeight = 72.0f;
constexpr float kStarSize = 64.0f;
constexpr float kStarGap = 20.0f;
constexpr int kStarPixels = 96;
constexpr float kFinalScoreHeight = 48.0f;
constexpr float kSliderHeight = 24.0f;
constexpr float kButtonHeight = 56.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kFirstStarDelay = 0.35f;
constexpr float kStarDelayStep = 0.25f;

constexpr int kPersonPixels = 64;
constexpr float kIconSize = 40.0f;

engine::Text& Label(const std::string& name, GameObject& parent, const Placement& placement, const std::string& text,
                    int fontSize, Color color) {
  engine::Text& label = InterfaceFactory::TextObject(name, parent, placement, text, fontSize);
  label.color = color;
  return label;
}

// A coloured pill that shows one of the three counts and pulses when it changes.
engine::Text& CountPill(const std::string& name, GameObject& row, int index, Color color, const std::string& tween) {
  engine::Image& pill = InterfaceFactory::ImageObject(name, row, Layout::Cell(index, 3, Layout::kGap), color);
  pill.raycastTarget = false;
  SceneTweens::Pulse(pill.gameObject(), tween, kPulseFactor);
  return Label("Count", pill.gameObject(), Placement::Fill(), "0", PanelStyle::kHeadingFontSize, GamePalette::kTextOnColour);
}

void BuildScorePanel(PanelObjects& made, GameObject& side) {
  GameObject& card = InterfaceFactory::ImageObject("ScorePanel", side, Layout::Strip(0.0f, kScoreCardHeight), GamePalette::kPanel)
                         .gameObject();
  card.GetComponent<engine::Image>()->raycastTarget = false;
  SceneTweens::FadeIn(card, GameSceneNames::kShowScorePanel);
  SceneTweens::SlideIn(card, GameSceneNames::kShowScorePanel, {0.0f, 40.0f});
  card.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  auto& score = card.AddComponent<Score_PanelViewPresenter>();

  GameObject& pills = InterfaceFactory::Rect("Counts", card, Layout::Strip(Layout::kGap, kPillHeight, Layout::kGap));
  score.greenScoreLabel = CountPill("GreenScore", pills, 0, GamePalette::kCorrect, GameSceneNames::kShowGreenScore);
  score.yellowScoreLabel = CountPill("YellowScore", pills, 1, GamePalette::kHint, GameSceneNames::kShowYellowScore);
  score.redScoreLabel = CountPill("RedScore", pills, 2, GamePalette::kMiss, GameSceneNames::kShowRedScore);

  GameObject& results = InterfaceFactory::Rect("Results", card,
                                               Layout::Strip(Layout::kGap * 2.0f + kPillHeight, kResultsHeight, Layout::kGap));
  score.scorePointsLabel = Label("ScorePoints", results, {{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                 PanelStyle::kHeadingFontSize, GamePalette::kText);
  score.scorePercentLabel = Label("ScorePercent", results, {{0.5f, 0.0f}, {0.75f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "",
                                  PanelStyle::kBodyFontSize, GamePalette::kText);
  score.timePlayedLabel = Label("TimePlayed", results, {{0.75f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "00:00",
                                PanelStyle::kBodyFontSize, GamePalette::kMutedText);
  made.scorePanel = &score;
}

// One hint bubble, faded in by its named tween and played back to put it away.
void HelpBubble(const std::string& name, GameObject& side, const std::string& tween, const std::string& term) {
  const Placement place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kControlsHeight + Layout::kGap}, {0.0f, kHelpHeight}};
  engine::Image& bubble = InterfaceFactory::ImageObject(name, side, place, GamePalette::Hex(0xFFF4CC));
  bubble.raycastTarget = false;
  SceneTweens::FadeIn(bubble.gameObject(), tween);
  bubble.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  engine::Text& text = Label("Text", bubble.gameObject(), Placement::Fill(Layout::kGap), PanelStyle::Term(term),
                             PanelStyle::kBodyFontSize, GamePalette::kText);
  text.wrap = true;
}

// The controls row: turn the picture, all labels, and the review's new game.
void BuildControls(PanelObjects& made, GameObject& side, GameController& controller) {
  GameObject& row = InterfaceFactory::Rect("Controls", side, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {}, {0.0f, kControlsHeight}});
  const Ref<GameController> gc(controller);

  engine::Button& turn = InterfaceFactory::ButtonObject("BtnTurnImage", row, Layout::Cell(0, 3, Layout::kGap), "");
  PanelStyle::Tint(turn, GamePalette::kNeutral, GamePalette::kNeutralText);
  SceneTweens::PopIn(turn.gameObject(), GameSceneNames::kShowButtonTurnImage);
  PanelStyle::Bind(turn, [gc] {
    if (gc) gc->TurnImage();
  });
  engine::Image& icon = InterfaceFactory::ImageObject("ImageFrontBack1", turn.gameObject(),
                                                      Placement::At({0.5f, 0.5f}, {}, {kIconSize, kIconSize}), Color::White());
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  made.imageFrontBack1 = &icon;

  engine::Button& labels = InterfaceFactory::ButtonObject("BtnAllLabels", row, Layout::Cell(1, 3, Layout::kGap), PanelStyle::Term("Labels"));
  PanelStyle::Tint(labels, GamePalette::kNeutral, GamePalette::kNeutralText, PanelStyle::kBodyFontSize);
  SceneTweens::PopIn(labels.gameObject(), GameSceneNames::kShowButtonAllLabels);
  PanelStyle::Bind(labels, [gc] {
    if (gc) gc->ShowAllLabels();
  });

  made.reviewPlayAgain =
      &InterfaceFactory::ButtonObject("BtnReviewPlayAgain", row, Layout::Cell(2, 3, Layout::kGap), PanelStyle::Term("Play again"));
  PanelStyle::Tint(*made.reviewPlayAgain, GamePalette::kPrimary, GamePalette::kTextOnColour, PanelStyle::kBodyFontSize);
  SceneTweens::PopIn(made.reviewPlayAgain->gameObject(), kShowReviewBar);
}

engine::Slider& BuildPercentSlider(GameObject& parent, const Placement& placement) {
  GameObject& track = InterfaceFactory::ImageObject("PercentSlider", parent, placement, GamePalette::kTrack).gameObject();
  track.GetComponent<engine::Image>()->raycastTarget = false;
  GameObject& area = InterfaceFactory::Rect("Fill Area", track, Placement::Fill());
  engine::Image& fill = InterfaceFactory::ImageObject("Fill", area, {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, GamePalette::kTrackFill);
  fill.raycastTarget = false;
  auto& slider = track.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.fillRect = static_cast<engine::RectTransform&>(fill.transform());
  slider.SetValueWithoutNotify(0.0f);
  return slider;
}

void BuildStars(GameOver_PanelViewPresenter& presenter, GameObject& panel, float fromTop) {
  GameObject& row = InterfaceFactory::Rect("Stars", panel, Layout::Strip(fromTop, kStarsHeight));
  const auto slot = GameSprites::Star(kStarPixels, GamePalette::kTrack);
  const auto star = GameSprites::Star(kStarPixels, GamePalette::kHint);
  const std::string* tweens[] = {&GameSceneNames::kStar1, &GameSceneNames::kStar2, &GameSceneNames::kStar3};
  engine::Ref<engine::Image>* images[] = {&presenter.star1, &presenter.star2, &presenter.star3};
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * (kStarSize + kStarGap);
    const Placement place = Placement::At({0.5f, 0.5f}, {x, 0.0f}, {kStarSize, kStarSize});
    engine::Image& empty = InterfaceFactory::ImageObject("StarSlot" + std::to_string(i + 1), row, place, Color::White());
    empty.sprite = slot;
    empty.raycastTarget = false;
    engine::Image& image = InterfaceFactory::ImageObject("Star" + std::to_string(i + 1), row, place, GameOver_PanelViewPresenter::kDimmedStar);
    image.sprite = star;
    image.raycastTarget = false;
    const float delay = kFirstStarDelay + kStarDelayStep * static_cast<float>(i);
    SceneTweens::ColorTo(image.gameObject(), *tweens[i], Color::White(), delay);
    SceneTweens::Pulse(image.gameObject(), *tweens[i], kPulseFactor + 0.25f, delay);
    *images[i] = image;
  }
}

void BuildGameOverPanel(PanelObjects& made, GameObject& side, GameController& controller, const GameSceneLayout& layout) {
  const float above = layout.portrait ? 0.0f : Layout::kToFindHeight + Layout::kGap;
  GameObject& panel =
      InterfaceFactory::ImageObject("GameOverPanel", side, Layout::Between({0.0f, 0.0f}, {1.0f, 1.0f}, {}, {0.0f, above}), GamePalette::kPanel)
          .gameObject();
  SceneTweens::FadeIn(panel, GameSceneNames::kShowGameOver);
  SceneTweens::SlideIn(panel, GameSceneNames::kShowGameOver, {0.0f, kGameOverSlide});
  auto& presenter = panel.AddComponent<GameOver_PanelViewPresenter>();

  float top = Layout::kGap;
  presenter.message = Label("Message", panel, Layout::Strip(top, kMessageHeight, Layout::kGap), "", PanelStyle::kHeadingFontSize,
                            GamePalette::kText);
  SceneTweens::Pulse(presenter.message->gameObject(), GameSceneNames::kShowNewHighScore, kPulseFactor);
  top += kMessageHeight + Layout::kGap * 0.5f;
  BuildStars(presenter, panel, top);
  top += kStarsHeight + Layout::kGap * 0.5f;
  presenter.score = Label("FinalScore", panel, Layout::Strip(top, kFinalScoreHeight, Layout::kGap), "", PanelStyle::kScoreFontSize,
                          GamePalette::kText);
  top += kFinalScoreHeight + Layout::kGap * 0.5f;

  GameObject& found = InterfaceFactory::Rect("Found", panel, Layout::Strip(top, kSliderHeight, Layout::kMargin));
  presenter.percentSlider = BuildPercentSlider(found, {{0.0f, 0.0f}, {0.72f, 1.0f}, {0.5f, 0.5f}, {}, {}});
  presenter.percentage = Label("Percentage", found, {{0.72f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}, "0 %",
                               PanelStyle::kBodyFontSize, GamePalette::kText);

  presenter.scorePointsLabel = made.scorePanel->scorePointsLabel;
  presenter.scorePercentLabel = made.scorePanel->scorePercentLabel;
  presenter.scorePanel = *made.scorePanel;

  // The three ways on, from the bottom: the menu, a new game, the review.
  const auto bottomButton = [&panel](const std::string& name, int fromBottom, const std::string& caption) -> engine::Button& {
    const float y = Layout::kGap + static_cast<float>(fromBottom) * (kButtonHeight + kButtonGap);
    return InterfaceFactory::ButtonObject(name, panel,
                                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, {-2.0f * Layout::kGap, kButtonHeight}},
                                          caption);
  };
  made.menu = &bottomButton("BtnMenu", 0, PanelStyle::Term("Menu"));
  PanelStyle::Tint(*made.menu, GamePalette::kNeutral, GamePalette::kNeutralText);
  made.playAgain = &bottomButton("BtnPlayAgain", 1, PanelStyle::Term("Play again"));
  PanelStyle::Tint(*made.playAgain, GamePalette::kPrimary, GamePalette::kTextOnColour);
  engine::Button& review = bottomButton("BtnReview", 2, PanelStyle::Term("Review"));
  PanelStyle::Tint(review, GamePalette::kStudy, GamePalette::kTextOnColour);
  PanelStyle::Bind(review, [gc = Ref<GameController>(controller), self = Ref<GameObject>(panel)] {
    if (gc) gc->ReviewMode();
    if (self) self->SetActive(false);
    engine::TweenManager::Play(kShowReviewBar);
  });

  made.gameOverPanel = &presenter;
  panel.SetActive(false);
}

}  // namespace

void PlayPanelsBuilder::Build(PanelObjects& made, GameController& controller, GameObject& side, const GameSceneLayout& layout) {
  BuildScorePanel(made, side);
  HelpBubble("HelpPlay", side, GameSceneNames::kShowHelpPlay, "HelpPlay");
  HelpBubble("HelpStudy", side, GameSceneNames::kShowHelpStudy, "HelpStudy");
  BuildControls(made, side, controller);
  BuildGameOverPanel(made, side, controller, layout);
}

}  // namespace quorvex
