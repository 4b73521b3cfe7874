#include "scenes/InterfaceFactory.h"

namespace quorvex {
namespace {

constexpr engine::Color kButtonColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kCheckColor{0.2f, 0.6f, 0.2f, 1.0f};
constexpr engine::Vector2 kCheckSize{24.0f, 24.0f};
constexpr float kCheckInset = 20.0f;

engine::RectTransform& RectOf(engine::GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

}  // namespace

Placement Placement::At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

Placement Placement::Fill(float margin) {
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * margin, -2.0f * margin}};
}

engine::GameObject& InterfaceFactory::Rect(const std::string& name, engine::GameObject& parent, const Placement& placement) {
  engine::GameObject& object = engine::GameObject::CreateWith<engine::RectTransform>(name, &parent);
  object.layer = parent.layer;
  engine::RectTransform& rect = RectOf(object);
  rect.SetAnchorMin(placement.anchorMin);
  rect.SetAnchorMax(placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetAnchoredPosition(placement.position);
  rect.SetSizeDelta(placement.size);
  return object;
}

engine::Image& InterfaceFactory::ImageObject(const std::string& name, engine::GameObject& parent,
                                             const Placement& placement, engine::Color color) {
  engine::Image& image = Rect(name, parent, placement).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& InterfaceFactory::TextObject(const std::string& name, engine::GameObject& parent,
                                           const Placement& placement, const std::string& text, int fontSize) {
  engine::Text& element = Rect(name, parent, placement).AddComponent<engine::Text>();
  element.text = text;
  element.fontSize = fontSize;
  element.alignment = engine::TextAnchor::MiddleCenter;
  element.raycastTarget = false;
  return element;
}

engine::Button& InterfaceFactory::ButtonObject(const std::string& name, engine::GameObject& parent,
                                               const Placement& placement, const std::string& caption) {
  engine::GameObject& object = Rect(name, parent, placement);
  object.AddComponent<engine::Image>().color = kButtonColor;
  TextObject("Text", object, Placement::Fill(), caption);
  return object.AddComponent<engine::Button>();
}

engine::Toggle& InterfaceFactory::ToggleObject(const std::string& name, engine::GameObject& parent,
                                               const Placement& placement, const std::string& caption, bool isOn) {
  engine::GameObject& object = Rect(name, parent, placement);
  object.AddComponent<engine::Image>().color = kButtonColor;
  engine::Image& check =
      ImageObject("Checkmark", object, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {kCheckInset, 0.0f}, kCheckSize}, kCheckColor);
  check.raycastTarget = false;
  if (!caption.empty()) TextObject("Label", object, Placement::Fill(), caption);
  engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
  toggle.graphic = check;
  toggle.SetIsOnWithoutNotify(isOn);
  return toggle;
}

}  // namespace quorvex
