#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when it is pressed and released under the
// same pointer without a drag. The scene's bindings are persistent listeners
// of onClick; listeners added at run time can be removed.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
