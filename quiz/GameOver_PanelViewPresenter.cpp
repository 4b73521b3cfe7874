/*
 * Turns the result of a finished game into what the closing panel shows and plays. UpdatePanel
 * writes the points, then reads the percentage back from the score panel's label, so that label
 * must hold its final text beforehand. That one number decides the message, the stars and the
 * sound, and it sets how far the UpdateSlider routine counts after UpdatePanel has returned. Scene
 * references are tested before use, so a missing element is skipped and the rest of the panel is
 * still filled.
 */
#include "quiz/GameOver_PanelViewPresenter.h"

#include "engine/core/Log.h"
#include "engine/services/Culture.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace quorvex {
namespace {

constexpr char kPointsTerm[] = "pts";
constexpr char kPercentSign = '%';
constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr int kHundred = 100;

// Accepts a whole number with optional white space around it and nothing else: " 71 " gives 71,
// while "7.1", an empty text or a number too large for 32 bits gives no value.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end position must be checked as
  // well to refuse trailing text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (engine::Image* star = image.Get()) star->color = color;
}

}  // namespace

GameOver_PanelViewPresenter::Outcome GameOver_PanelViewPresenter::OutcomeFor(std::int32_t a) {
  Outcome outcome;
  if (a == 100) {
    outcome.messageTerm = "Perfect!";
  } else if (a > 80) {
    outcome.messageTerm = "Well Done!";
  } else if (a > 60) {
    outcome.messageTerm = "Not bad...";
  } else {
    outcome.messageTerm = "You need to study...";
  }
  // The limits are strict: 90 earns two stars and 91 three. They are separate from the message
  // limits, so 85 brings "Well Done!" with two stars.
  outcome.stars = a > 90 ? 3 : (a > 60 ? 2 : (a > 30 ? 1 : 0));
  outcome.sound = a < 30 ? ZERO_STARS : GAMEOVER;
  return outcome;
}

void GameOver_PanelViewPresenter::UpdatePanel(std::int32_t newScore, std::int32_t bestScore) {
  engine::Localization& localization = engine::Localization::Get();
  if (engine::Text* text = score.Get()) text->text = std::to_string(newScore) + " " + localization.Translate(kPointsTerm);

  const std::int32_t a = DisplayedPercentage();
  const Outcome outcome = OutcomeFor(a);
  if (engine::Text* text = message.Get()) {
    // Equalling the best score is not a new record and keeps the message for the percentage.
    if (newScore > bestScore) {
      engine::TweenManager::Play(GameSceneNames::kShowNewHighScore);
      text->text = localization.Translate(kNewHighScoreTerm);
    } else {
      text->text = engine::Culture::ToUpper(localization.Translate(outcome.messageTerm), localization.currentCulture());
    }
  } else if (newScore > bestScore) {
    engine::TweenManager::Play(GameSceneNames::kShowNewHighScore);
  }

  StartRoutine(UpdateSlider(static_cast<float>(a)));

  // All three are dimmed first, so stars lit by an earlier game do not remain; the tweens then
  // play for the earned ones, from the first star on.
  SetColor(star1, kDimmedStar);
  SetColor(star2, kDimmedStar);
  SetColor(star3, kDimmedStar);
  const std::string* stars[] = {&GameSceneNames::kStar1, &GameSceneNames::kStar2, &GameSceneNames::kStar3};
  for (int i = 0; i < outcome.stars; ++i) engine::TweenManager::Play(*stars[i]);

  if (AudioController* audio = myAudio.Get()) audio->PlaySound(outcome.sound);
}

std::int32_t GameOver_PanelViewPresenter::DisplayedPercentage() const {
  const engine::Text* label = scorePercentLabel.Get();
  // With the sign last, the text before it is parsed: "71 %" leaves "71 ", and the parser trims
  // the space. Text that still is no whole number falls through to the fraction below.
  if (label != nullptr && !label->text.empty() && label->text.back() == kPercentSign) {
    const std::string_view shown(label->text);
    if (const std::optional<std::int32_t> read = ParseWholeNumber(shown.substr(0, shown.size() - 1))) return *read;
  }
  // A culture that writes the sign first ("%71"): the same rounding as the label, read from the fraction.
  const Score_PanelViewPresenter* panel = scorePanel.Get();
  if (panel == nullptr) {
    engine::Log::Warning("GameOver_PanelViewPresenter: the percent label shows no whole percentage and no score panel is set");
    return 0;
  }
  const std::string invariant = engine::Culture::FormatP0(panel->scorePercent, engine::Culture::kInvariant);
  // Cuts off the last character, the percent sign, before parsing; a result that cannot be parsed
  // counts as 0.
  return ParseWholeNumber(std::string_view(invariant).substr(0, invariant.size() - 1)).value_or(0);
}

engine::Routine GameOver_PanelViewPresenter::UpdateSlider(float p) {
  // Counts in whole percents from kFirstCountedPercent up to and including p. For 71 it runs from
  // 5 to 71, 67 steps of 0.005 s or at least 0.335 s. Below 5 the loop never runs, and slider and
  // text keep what they showed.
  for (std::int32_t i = kFirstCountedPercent; p >= static_cast<float>(i); ++i) {
    if (engine::Slider* slider = percentSlider.Get()) slider->SetValue(static_cast<float>(i) / kHundred);
    if (engine::Text* text = percentage.Get()) text->text = std::to_string(i) + " %";
    co_await engine::Wait{kCountStepSeconds};
  }
}

}  // namespace quorvex
