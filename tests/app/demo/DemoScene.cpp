/*
 * Registers the demo scene by name with a builder that sets the target frame rate, then creates
 * the world objects before the interface.
 */
#include "demo/DemoScene.h"

#include "demo/DemoParts.h"
#include "engine/core/Runtime.h"

namespace quorvex {
namespace {

constexpr int kDemoFrameRate = 60;

}  // namespace

void RegisterDemoScene(engine::SceneManager& scenes) {
  scenes.Register(kDemoSceneName, [](engine::Scene&, const std::shared_ptr<void>&) {
    engine::Runtime::Current().time().SetTargetFrameRate(kDemoFrameRate);
    demo::BuildWorld();
    demo::BuildInterface();
  });
}

}  // namespace quorvex
