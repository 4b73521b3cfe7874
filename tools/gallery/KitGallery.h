#pragma once

#include "engine/core/SceneManager.h"

namespace quorvex {

// A scene for looking at the interface kit, registered only by the tools and
// the tests: every kind of element the factory makes (buttons in every style,
// one held down, icon buttons, switches, progress bar and rings, stars,
// headings and body text, labels over strong colours, every icon), laid out
// in one column on a portrait screen, two on a landscape or square one and
// three on a wide phone.
inline constexpr const char* kKitGallerySceneName = "KitGallery";

void RegisterKitGallery(engine::SceneManager& scenes);

}  // namespace quorvex
