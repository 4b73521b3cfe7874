#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace quorvex {

// Sends the app to the background when the back key (reported as Escape) goes
// down; the app keeps running. One instance lives across scene changes: a
// later one destroys its own object when it starts.
class Android_BackButtonExit : public engine::Component {
  ENGINE_COMPONENT(Android_BackButtonExit)

 public:
  void Start() override;
  void Update() override;

 private:
  static engine::Ref<Android_BackButtonExit> instance;
};

}  // namespace quorvex
