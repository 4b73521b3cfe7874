#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <string>
#include <string_view>

namespace quorvex {

// An entry of the other-apps panel: the name of its store button's object
// says which of the maker's apps it stands for, and a press opens that app's
// store page. A name that matches none, exactly, opens nothing.
class OtherApp_ItemViewPresenter : public engine::Component {
  ENGINE_COMPONENT(OtherApp_ItemViewPresenter)

 public:
  // Set by the scene.
  engine::Ref<engine::Button> storeButton;

  void Start() override;
  void OnStoreButton();

  // The store link for an entry name; nullptr when none matches.
  static const std::string* StoreLinkFor(std::string_view objectName);
};

}  // namespace quorvex
