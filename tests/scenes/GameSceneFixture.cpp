/*
 * Drives the fixture topic's scene as a player would, turning section codes and control names into
 * screen points and feeding taps or clicks there. After each input it steps the runtime a few
 * frames, so that callers can read the outcome at once. FindTarget, Miss and PlayToTheEnd build on
 * this: they read the name on show, map it back to a section code and choose where to tap. They
 * need a game under way, because an empty name has no code.
 */
#include "GameSceneFixture.h"
#include "tests/quiz/GameControllerTestAccess.h"

#include "engine/input/Input.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/GameSceneBuilder.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace quorvex::testsupport {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kFramesAfterInput = 3;
// Input comes on 0.5 s after a mode starts; a new name takes 0.6 s to slide in.
constexpr float kStartSeconds = 0.65f;
// Just over the 0.6 s slide, so the next ToFind() reads the new name.
constexpr float kNextTargetSeconds = 0.65f;

// Keyed by the name as displayed, so it matches only while the scene shows its English texts; the
// constructor sets the locale for that.
const std::map<std::string, std::string>& CodesByName() {
  static const std::map<std::string, std::string> codes = {{"Crown", "S_CROWN"}, {"Root", "S_ROOT"},
                                                            {"Gum", "S_GUM"},     {"Both sides", "S_BOTH"},
                                                            {"Nape", "S_NAPE"},   {"Nerve", "S_NERVE"}};
  return codes;
}

}  // namespace

// Locale, screen, input devices and sound setting are in place before the scene loads, and the
// topics are registered before Reload() asks for one by name.
GameScene::GameScene(bool touch) {
  environment.SetLocale("en_US.UTF-8");
  engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
  engine::Input::Get().SetTouchSupported(touch);
  engine::Input::Get().SetMousePresent(true);
  engine::Prefs::Get().SetInt("soundsON", 1);
  registered = GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
  Reload();
}

// gc is looked up again after every load, so that it points into the new scene.
void GameScene::Reload() {
  runtime.runtime().scenes().LoadScene(FixtureTopic::kSceneName);
  runtime.Step();
  gc = GameObject::FindObjectOfType<GameController>();
}

// Being static, it finds the controller itself instead of using gc. The result depends on the
// current camera and window, so take it right before the tap, not before a resize or a glide.
Vector2 GameScene::ScreenOf(const std::string& code, bool back) {
  const Vector2 local = FixtureTopic::BlockCenter(FixtureTopic::Block(code, back));
  const GameController* controller = GameObject::FindObjectOfType<GameController>();
  const engine::Vector3 world = controller->image1->transform().TransformPoint({local.x, local.y, 0.0f});
  return engine::Camera::main()->WorldToScreenPoint(world).XY();
}

Vector2 GameScene::CenterOf(const GameObject& object) {
  const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
  return ((corners[0] + corners[2]) * 0.5f).XY();
}

void GameScene::Press(const GameObject& object) {
  if (engine::Input::Get().touchSupported()) {
    script.Tap(CenterOf(object));
  } else {
    script.Click(CenterOf(object));
  }
  runtime.Step(kFramesAfterInput);
}

// Throws with the name, so a control that is hidden or absent is told apart from a press without
// effect.
void GameScene::Press(const std::string& name) {
  const GameObject* object = GameObject::Find(name);
  if (object == nullptr) throw std::invalid_argument("no active " + name + " in the scene");
  Press(*object);
}

// With basic false no level is pressed and the scene's current one stays.
void GameScene::Start(bool study, bool basic) {
  if (basic) Press("BtnBasic");
  Press(study ? "BtnStudy" : "BtnPlay");
  runtime.StepSeconds(kStartSeconds);
}

void GameScene::TapAt(Vector2 point) {
  if (engine::Input::Get().touchSupported()) {
    script.Tap(point);
  } else {
    script.Click(point);
  }
  runtime.Step(kFramesAfterInput);
}

std::string GameScene::ToFind() const { return gc->text2Find->text; }

std::string GameScene::TextOf(const std::string& object) {
  const GameObject* found = GameObject::Find(object);
  if (found == nullptr) throw std::invalid_argument("no active " + object + " in the scene");
  return engine::Text::FindInChildren(*found)->text;
}

engine::Color GameScene::ImageColor(const std::string& object) {
  const GameObject* found = GameObject::Find(object);
  if (found == nullptr) throw std::invalid_argument("no active " + object + " in the scene");
  return found->GetComponent<engine::SpriteRenderer>()->color;
}

// Back images carry a "b" suffix: S_NAPE is read from "S_NAPEb" under image2, S_ROOT from "S_ROOT"
// under image1. S_BOTH counts as front here.
engine::Color GameScene::SectionColor(const std::string& code) const {
  const GameObject* image = OnTheBackOnly(code) ? gc->image2->FindChild(code + "b") : gc->image1->FindChild(code);
  return image->GetComponent<engine::SpriteRenderer>()->color;
}

long GameScene::CountSound(const std::string& clip) {
  // Sounds() returns a fresh vector each call; the local copy makes begin and end belong to the
  // same one.
  const auto sounds = Sounds();
  return std::count(sounds.begin(), sounds.end(), clip);
}

std::string GameScene::CodeOfName(const std::string& name) {
  const auto found = CodesByName().find(name);
  if (found == CodesByName().end()) throw std::invalid_argument("no fixture section named \"" + name + "\"");
  return found->second;
}

bool GameScene::OnTheBackOnly(const std::string& code) { return code == "S_NAPE" || code == "S_NERVE"; }

bool GameScene::BackShown() const { return gc->image2->activeSelf(); }

// S_BOTH can be tapped on either side and never causes a turn. S_NERVE turns the picture if the
// front is shown, S_GUM if the back is.
void GameScene::FindTarget() {
  const std::string code = CodeOfName(ToFind());
  const bool frontOnly = !OnTheBackOnly(code) && code != "S_BOTH";
  if ((OnTheBackOnly(code) && !BackShown()) || (frontOnly && BackShown())) Press("BtnTurnImage");
  // BackShown() is asked again, as the press above may have changed it.
  Tap(code, BackShown());
  runtime.StepSeconds(kNextTargetSeconds);
}

// Tries the shown side, then the other; after two fruitless turns the first side is back and it
// throws.
void GameScene::Miss() {
  const std::string target = CodeOfName(ToFind());
  for (int turns = 0; turns < 2; ++turns) {
    const bool back = BackShown();
    for (const FixtureBlock& block : FixtureTopic::Blocks()) {
      if (block.back != back || block.code == target) continue;
      const Section* section = GameControllerTestAccess::Find(*gc, block.code);
      // Skips sections that are unknown to the controller, switched off or already marked.
      if (section == nullptr || !section->isEnabled || section->isMarked) continue;
      TapAt(ScreenOf(block.code, back));
      return;
    }
    Press("BtnTurnImage");  // nothing left to miss on this side
  }
  throw std::logic_error("no section left to miss");
}

std::vector<std::string> GameScene::PlayToTheEnd() {
  std::vector<std::string> targets;
  while (!ToFind().empty()) {
    // The code is recorded before FindTarget(), which leaves the next name on show, or none at the
    // end.
    targets.push_back(CodeOfName(ToFind()));
    FindTarget();
  }
  return targets;
}

}  // namespace quorvex::testsupport
