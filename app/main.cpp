// The desktop game: one runtime driven by the SDL backend in a window, on the
// game's first scene with the content of content/.
#include "app/GameStart.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlBackend.h"

#include <exception>
#include <iostream>

int main() {
  try {
    engine::Runtime runtime;
    engine::SdlBackend backend(runtime);
    quorvex::DesktopPlatform platform(runtime);
    quorvex::StartGame(runtime);
    backend.Run();
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "quorvex: " << failure.what() << '\n';
    return 1;
  }
}
