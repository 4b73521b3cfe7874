#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Toggle;
}

namespace quorvex {

// The all/none toggle of the sections list: shows whether every row, some
// rows or no row is on, and switches every row on or off.
class AllNoneController : public engine::Component {
  ENGINE_COMPONENT(AllNoneController)

 public:
  static constexpr std::int32_t kStateNone = 0;
  static constexpr std::int32_t kStateSome = 1;
  static constexpr std::int32_t kStateAll = 2;

  void Setup(engine::GameObject* listPanel);
  // Recomputes the state and the two images from the rows.
  void UpdateOnOffCheck();
  // Bound to the all/none control: from any row on, every row off; else every row on.
  void ClickOnButton();

 private:
  void SectionsListPanelAll();
  void SectionsListPanelNone();
  // Calls `visit` with the toggle of every counted row: rows other than
  // the all/none row whose toggle is interactable.
  void ForEachCountedToggle(const std::function<void(engine::Toggle&)>& visit) const;
  void ShowImages(bool check, bool dash);

  std::int32_t state = kStateNone;
  engine::Ref<engine::GameObject> sectionsListPanel;

 public:
  engine::Ref<engine::GameObject> checkImage;
  engine::Ref<engine::GameObject> dashImage;
};

}  // namespace quorvex
