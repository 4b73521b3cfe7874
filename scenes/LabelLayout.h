#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace quorvex {

// Lays out the shown labels of one view of the picture (it sits on the view's
// root, whose local units the labels' points are in). Each label is a pill
// sized to its name and kept at the interface's size on the screen; it sits on
// its point when there is room there, else at the nearest free place inside
// the part of the picture's area that shows, with a short leader line back to
// its point. Labels never overlap one another and avoid covering the others'
// points. Late in every frame it checks what the layout depends on (which
// labels show, their names, the camera, the zoom and pan, the screen, the
// area) and lays the labels out again only when something changed.
class LabelLayout : public engine::Component {
  ENGINE_COMPONENT(LabelLayout)

 public:
  // In canvas units of the interface.
  static constexpr float kPillHeight = 32.0f;
  static constexpr float kLabelGap = 6.0f;
  static constexpr float kLeaderWidth = 2.0f;
  // How far a label may move from its point, sideways and up or down.
  static constexpr float kReachSideways = 360.0f;
  static constexpr float kReachUpDown = 200.0f;

  // A label of this view: its object (the pill's rectangle, a world-space
  // canvas under the view's root), the text that shows the name, its leader
  // line and the dot at the line's far end (children of the label, hidden
  // while the label sits on its point) and its point in the root's local units.
  void Add(engine::GameObject& label, engine::Text& name, engine::GameObject& leader, engine::GameObject& dot,
           engine::Vector2 point);

  void LateUpdate() override;

  // Set by the scene: the interface's canvas, and the picture's area on it.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> area;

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
    bool operator==(const Basis&) const = default;
  };

  Basis CurrentBasis(float unit) const;
  // The part of the picture's area that shows, in the root's local units.
  engine::Rect VisibleArea() const;
  void Arrange(const Basis& basis);
  void PlaceLeader(const Label& label, engine::Rect placed, float scale) const;

  std::vector<Label> labels_;
  Basis laidOut_;
};

}  // namespace quorvex
