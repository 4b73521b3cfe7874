#include "app/GameStart.h"

#include "app/DemoScene.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/desktop/DesktopAndroidSide.h"
#include "platform/InstallNativeTTS.h"
#include "scenes/GameSceneBuilder.h"

#include <memory>

namespace quorvex {
namespace {

constexpr const char* kStartSceneName = "Start";

}  // namespace

std::vector<std::string> RegisterScenes(engine::SceneManager& scenes) {
  std::vector<std::string> topicScenes = GameSceneBuilder::RegisterTopics(scenes);
  RegisterDemoScene(scenes);
  return topicScenes;
}

std::string FirstSceneName(const engine::SceneManager& scenes, const std::vector<std::string>& topicScenes) {
  if (scenes.IsRegistered(kStartSceneName)) return kStartSceneName;
  if (!topicScenes.empty()) return topicScenes.front();
  return kDemoSceneName;
}

void StartGame(engine::Runtime& runtime) {
  const std::vector<std::string> topicScenes = RegisterScenes(runtime.scenes());
  runtime.scenes().LoadScene(FirstSceneName(runtime.scenes(), topicScenes));
}

DesktopPlatform::DesktopPlatform(engine::Runtime& runtime) {
  engine::AndroidSide::SetCurrent(std::make_shared<engine::DesktopAndroidSide>(runtime));
  InstallNativeTTS(runtime);
}

DesktopPlatform::~DesktopPlatform() { engine::AndroidSide::SetCurrent(nullptr); }

}  // namespace quorvex
