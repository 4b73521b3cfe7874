#include "app/GameStart.h"

#include "app/DemoScene.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/desktop/DesktopAndroidSide.h"
#include "platform/InstallNativeTTS.h"

#include <memory>

namespace quorvex {
namespace {

constexpr const char* kStartSceneName = "Start";

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) { RegisterDemoScene(scenes); }

std::string FirstSceneName(const engine::SceneManager& scenes) {
  if (scenes.IsRegistered(kStartSceneName)) return kStartSceneName;
  return kDemoSceneName;
}

void StartGame(engine::Runtime& runtime) {
  RegisterScenes(runtime.scenes());
  runtime.scenes().LoadScene(FirstSceneName(runtime.scenes()));
}

DesktopPlatform::DesktopPlatform(engine::Runtime& runtime) {
  engine::AndroidSide::SetCurrent(std::make_shared<engine::DesktopAndroidSide>(runtime));
  InstallNativeTTS(runtime);
}

DesktopPlatform::~DesktopPlatform() { engine::AndroidSide::SetCurrent(nullptr); }

}  // namespace quorvex
