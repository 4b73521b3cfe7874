#pragma once

#include "engine/core/Runtime.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen (the window on the desktop): its size in pixels, which the
// backend keeps up to date, and the auto-rotation switches.
class Screen : public Service {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static Screen& Get();

  int width() const { return width_; }
  int height() const { return height_; }
  // Set by the backend when the window changes size (and by tests).
  void SetSize(int width, int height);

  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;

  ScreenOrientation orientation() const { return orientation_; }
  void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace engine
