// Draws a registered scene offscreen for a number of frames and writes the
// last frame as a PNG, to look at scenes and to check what tests draw (the
// game's scenes and the interface kit's gallery, "KitGallery"). The
// run uses a temporary data and settings folder, so the player's files are
// never touched.
#include "app/GameStart.h"
#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/EventHandlers.h"
#include "quiz/GameController.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TemporaryFolder.h"
#include "tools/gallery/KitGallery.h"
#include "tools/screenshot/PngWriter.h"
#include "tools/screenshot/ScreenshotOptions.h"

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames between two presses, so that what the first one opened has settled.
constexpr int kFramesPerPress = 30;

// The object at `path` ("Root/Child/Grandchild"), the root an active object.
engine::GameObject& FindPath(const std::string& path) {
  const std::size_t slash = path.find('/');
  engine::GameObject* object = engine::GameObject::Find(path.substr(0, slash));
  if (object != nullptr && slash != std::string::npos) object = object->FindChild(path.substr(slash + 1));
  if (object == nullptr) throw std::invalid_argument("--press: no object at \"" + path + "\"");
  return *object;
}

// A left click on the object, as the event system hands it to the first click handler on it.
void Press(const std::string& path) {
  engine::GameObject& object = FindPath(path);
  for (const auto& component : object.components()) {
    auto* handler = dynamic_cast<engine::IPointerClickHandler*>(component.get());
    if (handler == nullptr || !component->enabled()) continue;
    engine::PointerEventData click;
    click.eligibleForClick = true;
    handler->OnPointerClick(click);
    return;
  }
  throw std::invalid_argument("--press: \"" + path + "\" takes no click");
}

// Shows a game scene as the learner would set it up: study mode, every label
// on, the back view. Labels and the turn are set on the scene's objects
// directly, so that the shot shows every section's label on the chosen view.
void PoseGameScene(quorvex::GameController& game, const quorvex::screenshot::ScreenshotOptions& options) {
  if (options.study) {
    game.StartGame(true);
    // As the study button does: the start panel makes way for the study controls.
    if (engine::GameObject* start = engine::GameObject::Find("StartPanel")) start->SetActive(false);
  }
  engine::GameObject* front = game.image1.Get();
  engine::GameObject* back = game.image2.Get();
  if (options.labels) {
    for (engine::GameObject* root : {front, back}) {
      if (root == nullptr) continue;
      for (std::size_t i = 0; i < root->childCount(); ++i) {
        engine::GameObject& child = root->GetChild(i);
        if (child.name.rfind("Label ", 0) == 0) child.SetActive(true);
      }
    }
  }
  // The boy's front picture, as the scene set-up chooses it with the boy setting.
  if (options.boy && !game.frontImageSpriteBoy.empty()) game.baseImage->sprite = game.frontImageSpriteBoy.front();
  if (options.back && back != nullptr && !game.backImageSprite.empty()) {
    front->SetActive(false);
    back->SetActive(true);
    game.baseImage->sprite = game.backImageSprite.front();
  }
}

void TakeScreenshot(const quorvex::screenshot::ScreenshotOptions& options) {
  engine::TemporaryFolder folder;
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.configDir = folder.path() / "config";
  runtimeOptions.dataDir = folder.path() / "data";
  runtimeOptions.contentDir = options.contentDir;
  engine::Runtime runtime(runtimeOptions);
  engine::SdlBackendOptions backendOptions;
  backendOptions.offscreen = true;
  backendOptions.audio = false;
  backendOptions.width = options.width;
  backendOptions.height = options.height;
  engine::SdlBackend backend(runtime, backendOptions);
  quorvex::DesktopPlatform platform(runtime);
  quorvex::RegisterScenes(runtime.scenes());
  quorvex::RegisterKitGallery(runtime.scenes());
  const std::string scene = options.scene.empty() ? quorvex::kFirstSceneName : options.scene;
  if (!runtime.scenes().IsRegistered(scene)) throw std::invalid_argument("no scene named \"" + scene + "\"");
  if (options.boy) engine::Prefs::Get().SetInt(quorvex::MyConstants::PP_FEMALE_ON, 0);
  if (!options.language.empty() && !engine::Localization::Get().SetLanguage(options.language)) {
    throw std::invalid_argument("no language named \"" + options.language + "\"");
  }
  runtime.scenes().LoadScene(scene);
  backend.RunFrame(kFrameSeconds);
  for (std::size_t i = 0; i < options.presses.size(); ++i) {
    // The frames asked for follow the last press (a panel sliding in, a scene change under way).
    if (i > 0) {
      for (int frame = 0; frame < kFramesPerPress; ++frame) backend.RunFrame(kFrameSeconds);
    }
    Press(options.presses[i]);
  }
  if (auto* game = engine::GameObject::FindObjectOfType<quorvex::GameController>()) PoseGameScene(*game, options);
  for (int frame = 0; frame < options.frames; ++frame) backend.RunFrame(kFrameSeconds);
  quorvex::screenshot::WritePng(backend.Capture(), options.output);
  runtime.RaiseQuit();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = quorvex::screenshot::ParseScreenshotOptions(std::vector<std::string>(argv + 1, argv + argc));
    TakeScreenshot(options);
    return 0;
  } catch (const std::invalid_argument& wrong) {
    std::cerr << "quorvex-screenshot: " << wrong.what() << '\n' << quorvex::screenshot::kScreenshotUsage << '\n';
    return 2;
  } catch (const std::exception& failure) {
    std::cerr << "quorvex-screenshot: " << failure.what() << '\n';
    return 1;
  }
}
