/*
 * Drives a loaded game scene into a named state by clicking its controls and picture while running
 * frames at a fixed step. Run maps a step name to presses of controls found by object name, or to
 * FindTarget and Miss, which turn the target name shown in the scene into a section code and that
 * code into a screen point. Clicks go through Click, which runs frames until the click has been
 * played. Steps start from the state the earlier ones left, so their order matters.
 */
#include "tools/screenshot/GamePoser.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "quiz/GameSceneNames.h"

#include <cmath>
#include <stdexcept>

namespace quorvex::screenshot {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A mode takes 0.5 s to accept input and a name 0.6 s to slide in.
constexpr float kSettleSeconds = 0.7f;
// The game-over panel slides in; its score, stars and confetti follow in the frames of the shot.
constexpr float kGameOverSeconds = 0.5f;
// Bounds the game-over loop, which would not end if the target text never became empty.
constexpr int kMostTargets = 500;

// The name must start with the label prefix, which CodeNamed checks first. For a back label the
// result still carries the back suffix.
std::string CodeOfLabel(const std::string& objectName) {
  return objectName.substr(GameSceneNames::kLabelPrefix.size());
}

}  // namespace

// The option parser checks pose words against this list and Run throws on a name it has no branch
// for, so a new step needs both.
const std::vector<std::string>& GamePoser::Steps() {
  static const std::vector<std::string> steps = {"basic", "parts", "play", "study", "labels", "back", "miss", "gameover", "review"};
  return steps;
}

GamePoser::GamePoser(engine::Runtime& runtime, engine::SdlBackend& backend, GameController& game)
    : runtime_(runtime), backend_(backend), game_(game), script_(runtime) {
  engine::Input::Get().SetTouchSupported(false);
}

void GamePoser::Run(const std::string& step) {
  if (step == "basic") {
    Press("BtnBasic");
  } else if (step == "parts") {
    Press("BtnSections");
    Seconds(kSettleSeconds);
  } else if (step == "play" || step == "study") {
    Press(step == "play" ? "BtnPlay" : "BtnStudy");
    Seconds(kSettleSeconds);
  } else if (step == "labels") {
    Press("BtnAllLabels");
    Seconds(kSettleSeconds);
  } else if (step == "back") {
    Press("BtnTurnImage");
  } else if (step == "miss") {
    Miss();
  } else if (step == "gameover") {
    for (int i = 0; i < kMostTargets && !game_.text2Find->text.empty(); ++i) FindTarget();
    Seconds(kGameOverSeconds);
  } else if (step == "review") {
    Press("BtnReview");
    Seconds(kSettleSeconds);
  } else {
    throw std::runtime_error("no pose step \"" + step + "\"");
  }
}

void GamePoser::Frames(int count) {
  for (int i = 0; i < count; ++i) backend_.RunFrame(kFrameSeconds);
}

// Rounds up to whole frames: 0.7 s gives 42 and 0.5 s gives 30.
void GamePoser::Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

void GamePoser::Click(engine::Vector2 screenPoint) {
  script_.Click(screenPoint);
  while (!script_.done()) Frames(1);
  Frames(2);
}

// Clicks the midpoint of two opposite corners, so corners at (100, 40) and (300, 120) give (200,
// 80). The corners serve as screen points unconverted, and the cast requires the control to have a
// RectTransform.
void GamePoser::Press(const std::string& control) {
  const engine::GameObject* object = engine::GameObject::Find(control);
  if (object == nullptr) throw std::runtime_error("no control \"" + control + "\" shows");
  const auto corners = static_cast<const engine::RectTransform&>(object->transform()).GetWorldCorners();
  Click(((corners[0] + corners[2]) * 0.5f).XY());
}

std::optional<std::string> GamePoser::CodeNamed(const std::string& name) const {
  for (const engine::GameObject* root : {game_.image1.Get(), game_.image2.Get()}) {
    if (root == nullptr) continue;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
      const engine::GameObject& child = root->GetChild(i);
      if (child.name.rfind(GameSceneNames::kLabelPrefix, 0) != 0) continue;
      const engine::Text* text = engine::Text::FindInChildren(child);
      if (text == nullptr || text->text != name) continue;
      std::string code = CodeOfLabel(child.name);
      // Without the back suffix, front and back labels of a section yield the same code, which
      // HintAnchor takes together with the side.
      if (root == game_.image2.Get()) code.resize(code.size() - GameSceneNames::kBackSuffix.size());
      return code;
    }
  }
  return std::nullopt;
}

bool GamePoser::BackShown() const { return game_.image2 && game_.image2->activeSelf(); }

std::optional<engine::Vector2> GamePoser::AnchorOnScreen(const std::string& code) const {
  const bool back = BackShown();
  const engine::GameObject* root = back ? game_.image2.Get() : game_.image1.Get();
  const engine::GameObject* anchor = root != nullptr ? root->FindChild(GameSceneNames::HintAnchor(code, back)) : nullptr;
  if (anchor == nullptr) return std::nullopt;
  return engine::Camera::main()->WorldToScreenPoint(anchor->transform().position()).XY();
}

void GamePoser::FindTarget() {
  const std::optional<std::string> code = CodeNamed(game_.text2Find->text);
  if (!code) throw std::runtime_error("no label names the target \"" + game_.text2Find->text + "\"");
  std::optional<engine::Vector2> point = AnchorOnScreen(*code);
  // AnchorOnScreen looks only at the view that shows, so a missing anchor means turning the
  // picture and looking up the point again.
  if (!point) {
    Press("BtnTurnImage");
    point = AnchorOnScreen(*code);
  }
  if (!point) throw std::runtime_error("the target " + *code + " has no hint anchor on either view");
  Click(*point);
  Seconds(kSettleSeconds);
}

// Clicks the first section that qualifies and has an anchor on this view; one without an anchor is
// passed over. Throws when none is left.
void GamePoser::Miss() {
  const std::optional<std::string> target = CodeNamed(game_.text2Find->text);
  const bool back = BackShown();
  const engine::GameObject* root = back ? game_.image2.Get() : game_.image1.Get();
  for (std::size_t i = 0; root != nullptr && i < root->childCount(); ++i) {
    const engine::GameObject& image = root->GetChild(i);
    const auto* renderer = image.GetComponent<engine::SpriteRenderer>();
    // If a name is shorter than the suffix, the unsigned count wraps to a huge value and substr
    // keeps the whole name.
    const std::string code = back ? image.name.substr(0, image.name.size() - GameSceneNames::kBackSuffix.size()) : image.name;
    // An enabled section not found yet: an overlay still at its clear base colour, drawn without a mask.
    if (renderer == nullptr || image.name.rfind(GameSceneNames::kSectionMarkPrefix, 0) == 0 || (target && code == *target)) {
      continue;
    }
    if (renderer->color.a != 0.0f || renderer->maskInteraction != engine::SpriteMaskInteraction::None) continue;
    if (const std::optional<engine::Vector2> point = AnchorOnScreen(code)) {
      Click(*point);
      return;
    }
  }
  throw std::runtime_error("no section left to miss on this side");
}

}  // namespace quorvex::screenshot
