#pragma once

#include "engine/core/Component.h"

#include <string>

namespace quorvex {

// Opens a store link set in the scene; a button of the scene calls Open.
class AppStore : public engine::Component {
  ENGINE_COMPONENT(AppStore)

 public:
  std::string linkURL;

  void Open();
};

}  // namespace quorvex
