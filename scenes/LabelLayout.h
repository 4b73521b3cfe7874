#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// Lays out the shown labels of one view of the picture (it sits on the view's
// root, whose local units the labels' points are in) as an anatomy atlas does
// (`ArrangeLabels`). Each label is a pill sized to its name and kept at the
// interface's size on the screen, inside the part of the picture's area that
// shows. When every pill fits on its point they stay there; otherwise they
// stand in columns beside the picture (or rows above and below it), each
// joined to its point by a thin leader line ending in a small dot, no two
// leaders crossing. Where the columns cannot hold the labels at the
// interface's label size, it tries the smallest size a label may have before
// the labels fall back to places near their points. Late in every frame it
// checks what the layout depends on (which labels show, their names, the
// camera, the zoom and pan, the screen, the area, the picture) and lays the
// labels out again only when something changed.
class LabelLayout : public engine::Component {
  ENGINE_COMPONENT(LabelLayout)

 public:
  // In canvas units of the interface.
  static constexpr float kPillHeight = 32.0f;
  static constexpr float kLabelGap = 6.0f;
  static constexpr float kLeaderWidth = 2.0f;
  // Room a column keeps from the picture and every pill from the points it does not name.
  static constexpr float kClearance = 12.0f;
  // The grid of places along a column or a row.
  static constexpr float kStackStep = 4.0f;

  // A label of this view: its object (the pill's rectangle, a world-space
  // canvas under the view's root), the text that shows the name, its leader
  // line and the dot at the line's far end (children of the label, hidden
  // while the label sits on its point) and its point in the root's local units.
  void Add(engine::GameObject& label, engine::Text& name, engine::GameObject& leader, engine::GameObject& dot,
           engine::Vector2 point);

  void LateUpdate() override;

  // Set by the scene: the interface's canvas, the picture's area on it, and
  // the picture the labels name, which columns keep clear of where there is room.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> area;
  engine::Ref<engine::SpriteRenderer> picture;

 private:
  struct Label {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::GameObject> leader;
    engine::Ref<engine::GameObject> dot;
    engine::Vector2 point;
  };
  // What the last layout was made for.
  struct Basis {
    std::vector<std::size_t> shown;
    std::vector<std::string> names;
    float scale = 0.0f;
    engine::Rect view;
    std::optional<engine::Rect> picture;
    bool operator==(const Basis&) const = default;
  };

  Basis CurrentBasis(float unit) const;
  // The part of the picture's area that shows, in the root's local units.
  engine::Rect VisibleArea() const;
  // The picture's extent, in the root's local units.
  std::optional<engine::Rect> PictureExtent() const;
  void Arrange(const Basis& basis);
  void PlaceLeader(const Label& label, engine::Rect placed, std::optional<engine::Vector2> start, float scale) const;

  std::vector<Label> labels_;
  Basis laidOut_;
};

}  // namespace quorvex
