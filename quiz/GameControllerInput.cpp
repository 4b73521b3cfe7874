// The game controller's pointer input: the per-frame gate, the tap
// recogniser, the mouse path, the highlight and the colour-key hit test.
#include "quiz/GameController.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "quiz/ColorKeyPixel.h"

#include <cmath>

namespace quorvex {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

void GameController::Update() {
  // disableTouches is set when a new name starts to slide in, so tapping and pinching rest
  // together until EnableTouches runs.
  if (!gameStarted || disableTouches) {
    disablePinch = true;
    return;
  }
  disablePinch = false;
  const engine::Input& input = engine::Input::Get();
  // Touch wins where a device offers both, so the mouse path runs only without touch support.
  if (input.touchSupported()) {
    ManageTouches();
  } else if (input.mousePresent()) {
    ManageMouse();
  }
}

// Recognises a tap by comparing this frame's finger count with the last one: 0 to 1 marks the
// section and stores the start, 1 to 0 selects at that stored start, not where the finger was
// lifted. The selection is called whether or not the highlight was dropped on the way. Going from
// two fingers to one matches neither step, so it starts no new tap.
void GameController::ManageTouches() {
  const engine::Input& input = engine::Input::Get();
  const int touchCount = input.touchCount();
  if (touchCount == 0) {
    if (touchCountPrev == 1) SelectSectionInPosition({touchPositionStart.x, touchPositionStart.y, 0.0f});
  } else if (touchCount >= 2) {
    UnmarkSectionMarked();
  } else {
    const engine::Vector2 position = input.GetTouch(0).position;
    if (OverUIElement(position)) {
      UnmarkSectionMarked();
    } else if (touchCountPrev == 1) {
      const float dx = position.x - touchPositionStart.x;
      const float dy = position.y - touchPositionStart.y;
      // The limit itself still counts as a tap: a move of 12 by 16 is exactly 20 and keeps the
      // highlight, while 12 by 17 is about 20.8 and drops it.
      if (std::sqrt(dx * dx + dy * dy) > maxDistance) UnmarkSectionMarked();
    } else if (touchCountPrev == 0) {
      TouchStarted();
      touchPositionStart = position;
    }
  }
  touchCountPrev = touchCount;
}

void GameController::ManageMouse() {
  const engine::Input& input = engine::Input::Get();
  const engine::Vector3 position = input.mousePosition();
  if (OverUIElement(position.XY())) {
    UnmarkSectionMarked();
    return;
  }
  // Marked before the button is tested, so on release the highlight already belongs to the point
  // being selected.
  MarkSectionInPosition(position);
  if (input.GetMouseButtonUp(engine::kMouseButtonLeft)) SelectSectionInPosition(position);
}

void GameController::EnableTouches() { disableTouches = false; }

void GameController::TouchStarted() {
  const engine::Vector2 position = engine::Input::Get().GetTouch(0).position;
  MarkSectionInPosition({position.x, position.y, 0.0f});
}

bool GameController::OverUIElement(engine::Vector2 position) const {
  const engine::EventSystem* eventSystem = engine::EventSystem::current();
  // Without an event system nothing covers the picture, so the input goes through to it.
  if (eventSystem == nullptr) return false;
  engine::PointerEventData eventData;
  eventData.position = position;
  std::vector<engine::RaycastResult> results;
  eventSystem->RaycastAll(eventData, results);
  for (const engine::RaycastResult& result : results) {
    // Hits on other layers do not block the picture; layerUI is looked up once in Start.
    if (result.gameObject && result.gameObject->layer == layerUI) return true;
  }
  return false;
}

void GameController::MarkSectionInPosition(engine::Vector3 position) {
  if (waitForBlinking) return;
  Section* touched = GetSectionInPosition(position);
  // Resting on the same section ends here, so its highlight is not restarted every frame.
  if (touched == sectionMarked) return;
  UnmarkSectionMarked();
  // In play a section that is already marked is left alone; in study and review it may be
  // highlighted again.
  if (touched != nullptr && touched->isEnabled && (!touched->isMarked || reviewMode || studyMode)) {
    touched->MarkSection();
    sectionMarked = touched;
  }
}

void GameController::UnmarkSectionMarked() {
  // The section held by sectionMarkedStudyMode keeps its highlight; only the link to it as the
  // current mark is cleared.
  if (sectionMarked != nullptr && sectionMarked != sectionMarkedStudyMode) sectionMarked->UnmarkSection(0.0f);
  sectionMarked = nullptr;
}

Section* GameController::GetSectionInPosition(engine::Vector3 position) {
  // Cleared first, so each early return below leaves no section from an earlier call behind.
  sectionTouched = nullptr;
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* frontRoot = image1.Get();
  const engine::Texture* texture = (activeImage1 ? colorsTextureFront : colorsTextureBack).get();
  if (camera == nullptr || frontRoot == nullptr || texture == nullptr) return nullptr;

  const engine::Ray ray = camera->ScreenPointToRay(position);
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(ray.origin.XY(), ray.direction.XY());
  if (!hit) return nullptr;

  const engine::Transform& root = frontRoot->transform();
  // With the root at 0, a scale of 1 and a texture 1000 wide, a hit at x = 2 gives pixel 500 + 2 *
  // 25 = 550. The front root serves for both views; only the texture changes.
  const std::optional<PixelPosition> pixel = ColorKeyPixel::At(hit.point, root.position().XY(), root.lossyScale().XY(),
                                                               texture->width(), texture->height());
  if (!pixel) return nullptr;
  const engine::Color color = texture->GetPixel(pixel->x, pixel->y);
  const engine::Color32 bytes{engine::Color32::ChannelToByte(color.r), engine::Color32::ChannelToByte(color.g),
                              engine::Color32::ChannelToByte(color.b), 0};
  sectionTouched = sectionsByColor.Find(ColorToHex(bytes));
  return sectionTouched;
}

// Builds a six-digit upper-case key with no prefix, high half of each byte first and alpha left
// out: 255, 128, 0 gives FF8000. The keys in sectionsByColor have to be written the same way to be
// found.
std::string GameController::ColorToHex(engine::Color32 color) {
  std::string key(6, '0');
  const std::uint8_t channels[] = {color.r, color.g, color.b};
  for (std::size_t i = 0; i < 3; ++i) {
    key[2 * i] = kHexDigits[channels[i] >> 4];
    key[2 * i + 1] = kHexDigits[channels[i] & 0x0F];
  }
  return key;
}

}  // namespace quorvex
