/*
 * Drives a headless game scene up to the point where it takes input, then turns section numbers
 * into screen points and reads the controller's state back. The constructor does the start-up in a
 * fixed order: screen and input settings, load, one frame, checks, the start button and a wait,
 * and it throws when a check fails. Later calls rely on the controller pointer found there.
 */
#include "GameSession.h"
#include "tests/quiz/GameControllerTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "scenes/GameSceneBuilder.h"

#include <stdexcept>

namespace quorvex::bench {
namespace {

constexpr int kFramesAfterPress = 3;
// Input comes on 0.5 s after a mode starts; the first name takes 0.6 s to slide in.
constexpr float kStartSeconds = 0.65f;

engine::TestRuntimeOptions On(const GeneratedTopic& topic) {
  engine::TestRuntimeOptions options;
  options.contentDir = topic.contentDir();
  return options;
}

}  // namespace

// The topic is kept by reference, so it must outlive the session. script_ takes test_'s runtime,
// which is why test_ is declared before it.
GameSession::GameSession(const GeneratedTopic& topic, Mode mode) : topic_(topic), test_(On(topic)), script_(test_.runtime()) {
  engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
  engine::Input::Get().SetTouchSupported(false);
  engine::Input::Get().SetMousePresent(true);
  GameSceneBuilder::RegisterTopics(test_.runtime().scenes());
  test_.runtime().scenes().LoadScene(GeneratedTopic::kSceneName);
  Step();
  controller_ = engine::GameObject::FindObjectOfType<GameController>();
  if (controller_ == nullptr) throw std::runtime_error("the game scene has no game controller");
  // A controller alone does not prove a whole load, so the table must hold all 150 sections and
  // the log no error.
  if (GameControllerTestAccess::Sections(*controller_).size() != static_cast<std::size_t>(GeneratedTopic::kSections) ||
      test_.logs().Count(engine::LogLevel::Error) != 0) {
    throw std::runtime_error("the generated topic did not load whole");
  }
  Press(mode == Mode::Study ? "BtnStudy" : "BtnPlay");
  test_.StepSeconds(kStartSeconds);
  if (!GameControllerTestAccess::GameStarted(*controller_)) throw std::runtime_error("the game did not turn input on");
  if (mode == Mode::Play && ToFind().empty()) throw std::runtime_error("play mode named no target");
}

void GameSession::Press(const std::string& name) {
  const engine::GameObject* button = engine::GameObject::Find(name);
  if (button == nullptr) throw std::runtime_error("no " + name + " in the game scene");
  // Opposite corners average to the button's centre, which goes to the click as it is, with no
  // camera conversion.
  const auto corners = static_cast<const engine::RectTransform&>(button->transform()).GetWorldCorners();
  script_.Click(((corners[0] + corners[2]) * 0.5f).XY());
  test_.Step(kFramesAfterPress);
}

// Goes through the front root's transform and the main camera as they stand now, so a point is
// stale once either moves.
engine::Vector2 GameSession::ScreenOfSection(int index) const {
  const engine::Vector2 local = topic_.BlockCenter(index, false);
  const engine::GameObject& root = *controller_->image1;
  const engine::Vector3 world = root.transform().TransformPoint({local.x, local.y, 0.0f});
  return engine::Camera::main()->WorldToScreenPoint(world).XY();
}

std::string GameSession::TouchedCode() const {
  const Section* touched = GameControllerTestAccess::Touched(*controller_);
  return touched != nullptr ? touched->code : std::string();
}

std::string GameSession::ToFind() const { return controller_->text2Find->text; }

// A missing panel counts as not at rest.
bool GameSession::ToFindPanelAtRest() const {
  const engine::GameObject* panel = engine::GameObject::FindWithTag("ToFindPanel");
  return panel != nullptr && static_cast<const engine::RectTransform&>(panel->transform()).anchoredPosition().y == 0.0f;
}

}  // namespace quorvex::bench
