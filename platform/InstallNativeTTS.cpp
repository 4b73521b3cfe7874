/*
 * Registers a scene listener that removes itself on its first call.
 */
#include "platform/InstallNativeTTS.h"

#include "platform/NativeTTS.h"

#include <memory>

namespace quorvex {

void InstallNativeTTS(engine::Runtime& runtime) {
  auto& loaded = runtime.scenes().sceneLoaded;
  // The id is known only once AddListener returns, so the callback reads it through this shared
  // holder.
  auto listener = std::make_shared<engine::ListenerId>(0);
  *listener = loaded.AddListener([&loaded, listener](engine::Scene&) {
    loaded.RemoveListener(*listener);
    NativeTTS::Initialize();
  });
}

}  // namespace quorvex
