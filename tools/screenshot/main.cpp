// Draws a registered scene offscreen for a number of frames and writes the
// last frame as a PNG, to look at scenes and to check what tests draw (the
// game's scenes and the interface kit's gallery, "KitGallery"). The
// run uses a temporary data and settings folder, so the player's files are
// never touched.
#include "app/GameStart.h"
#include "catalogue/MyConstants.h"
#include "engine/core/GameObject.h"
#include "catalogue/GameData.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/EventHandlers.h"
#include "quiz/GameController.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/testing/TemporaryFolder.h"
#include "tools/gallery/KitGallery.h"
#include "tools/screenshot/GamePoser.h"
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

// The topic title the menu hands to a game scene, for a scene opened directly.
void SetWindowTitle(const std::string& scene) {
  std::string resource = scene;
  for (const char* suffix : {"_Girl", "_Boy"}) {
    if (resource.ends_with(suffix)) resource.resize(resource.size() - std::string(suffix).size());
  }
  quorvex::GameData::windowTitle = engine::Localization::Get().Translate(resource);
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
  // As after the game's first start: the name shows after a miss.
  engine::Prefs::Get().SetInt(quorvex::MyConstants::PP_INFOWHENFAIL_ON, 1);
  if (options.boy) engine::Prefs::Get().SetInt(quorvex::MyConstants::PP_FEMALE_ON, 0);
  if (!options.language.empty() && !engine::Localization::Get().SetLanguage(options.language)) {
    throw std::invalid_argument("no language named \"" + options.language + "\"");
  }
  SetWindowTitle(scene);
  runtime.scenes().LoadScene(scene);
  backend.RunFrame(kFrameSeconds);
  for (std::size_t i = 0; i < options.presses.size(); ++i) {
    // The frames asked for follow the last press (a panel sliding in, a scene change under way).
    if (i > 0) {
      for (int frame = 0; frame < kFramesPerPress; ++frame) backend.RunFrame(kFrameSeconds);
    }
    Press(options.presses[i]);
  }
  if (auto* game = engine::GameObject::FindObjectOfType<quorvex::GameController>()) {
    quorvex::screenshot::GamePoser poser(runtime, backend, *game);
    for (const std::string& step : options.pose) poser.Run(step);
  } else if (!options.pose.empty()) {
    throw std::invalid_argument("--pose needs a game scene");
  }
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
