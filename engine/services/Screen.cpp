/*
 * Reaches the current runtime's Screen service and stores its pixel size unchecked.
 */
#include "engine/services/Screen.h"

namespace engine {

Screen& Screen::Get() { return Runtime::Current().GetService<Screen>(); }

void Screen::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

}  // namespace engine
