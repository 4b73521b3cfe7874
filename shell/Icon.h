#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace quorvex {

// Shows on the image of its own object a picture downloaded from a web
// address. A failed download leaves the image as it was and logs one line.
class Icon : public engine::Component {
  ENGINE_COMPONENT(Icon)

 public:
  std::string urlIcon;

  // Starts the download and returns at once; each call downloads its own
  // address, and the one that completes last is shown.
  void LoadIconFromURL(const std::string& url);

 private:
  engine::Routine LoadIcon();
};

}  // namespace quorvex
