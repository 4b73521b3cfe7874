#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace quorvex {

// Sizes the cells of a grid so that a count of them, chosen by the screen's
// aspect class, fills the width or the height of a base rectangle; the other
// side of a cell follows from a ratio or keeps the grid's value. Runs when it
// starts and whenever its own layout rectangle changes size (a window resize,
// a phone turning).
class AdjustGridLayoutCellSize : public engine::Component {
  ENGINE_COMPONENT(AdjustGridLayoutCellSize)

 public:
  enum class Axis : std::int32_t { X = 0, Y = 1 };
  enum class RatioMode : std::int32_t { Free = 0, Fixed = 1 };

  void Start() override;
  void OnRectTransformDimensionsChange() override;

  // Sets the grid's count constraint and cell size for the current screen.
  void UpdateCellSize();

  // Set by the scene.
  engine::Ref<engine::RectTransform> baseTransform;
  // Cells along `expand` per aspect class; a count below 1 counts as 1.
  std::int32_t columnsPortraitMobile = 1;
  std::int32_t columnsLandscapeMobile = 1;
  std::int32_t columnsPortraitTablet = 1;
  std::int32_t columnsLandscapeTablet = 1;
  // The side of `baseTransform` that the cells share.
  Axis expand = Axis::X;
  // Fixed: the other side is the computed side times cellRatio; Free: it keeps the grid's value.
  RatioMode ratioMode = RatioMode::Free;
  float cellRatio = 1.0f;
  engine::Ref<engine::GridLayoutGroup> grid;

 private:
  std::int32_t CountForScreen() const;
};

}  // namespace quorvex
