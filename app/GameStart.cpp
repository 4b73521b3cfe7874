/*
 * Fills the scene manager with the start scene and the topics' game scenes, opens the first one,
 * and ties the desktop's Android side to the lifetime of a DesktopPlatform. Registration comes
 * before loading because a scene is asked for by name.
 */
#include "app/GameStart.h"

#include "engine/android/AndroidSide.h"
#include "engine/android/desktop/DesktopAndroidSide.h"
#include "engine/services/Application.h"
#include "platform/DesktopStoreLink.h"
#include "platform/InstallNativeTTS.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/StartSceneBuilder.h"

#include <memory>

namespace quorvex {

std::vector<std::string> RegisterScenes(engine::SceneManager& scenes) {
  StartSceneBuilder::Register(scenes);
  return GameSceneBuilder::RegisterTopics(scenes);
}

void StartGame(engine::Runtime& runtime) {
  RegisterScenes(runtime.scenes());
  runtime.scenes().LoadScene(kFirstSceneName);
}

DesktopPlatform::DesktopPlatform(engine::Runtime& runtime) {
  engine::AndroidSide::SetCurrent(std::make_shared<engine::DesktopAndroidSide>(runtime));
  InstallNativeTTS(runtime);
  // Nothing on a desktop takes a "market:" link: the store's web page for the same app does.
  runtime.GetService<engine::Application>().SetUrlOpener(
      [](const std::string& url) { engine::Application::OpenWithDesktopOpener(DesktopStoreLink::WebAddress(url)); });
}

// The current side is process-wide state and was built on the runtime, so it is withdrawn here.
DesktopPlatform::~DesktopPlatform() { engine::AndroidSide::SetCurrent(nullptr); }

}  // namespace quorvex
