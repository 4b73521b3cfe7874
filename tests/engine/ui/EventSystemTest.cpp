/*
 * Checks how pointer input reaches interface elements: which ones lie under a point and in what
 * order, and which press and drag notices follow. The raycast tests ask the event system directly
 * and compare the names of the hits, topmost first. The press tests attach recorders that share
 * one log, queue input in the script and run frames until it is used up, so the log shows the
 * order of delivery. Mouse buttons appear there with negative pointer ids and fingers with the ids
 * the script gives them. Positions are pixels on a 1000 x 500 screen.
 */
#include "ControlTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;
using testsupport::RectOf;

// Keeps the order of the results, because the tests compare stacking order as well as membership.
std::vector<std::string> NamesOf(const std::vector<RaycastResult>& results) {
  std::vector<std::string> names;
  for (const RaycastResult& result : results) names.push_back(result.gameObject->name);
  return names;
}

// Writes down the press notices it gets, with the pointer id.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
  ENGINE_COMPONENT(PressRecorder)

 public:
  // Points to the fixture's log and is not owned. It must be set before the first notice arrives,
  // since Write uses it without a check; Record does this right after adding the component.
  std::vector<std::string>* log = nullptr;

  void OnPointerDown(PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(PointerEventData& e) override { Write("click", e); }

 protected:
  void Write(const char* what, const PointerEventData& e) {
    // Gives lines such as "Panel down -1": object, notice, pointer id.
    log->push_back(gameObject().name + " " + what + " " + std::to_string(e.pointerId));
  }
};

// The press notices and the drag notices.
class DragRecorder : public PressRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_COMPONENT(DragRecorder)

 public:
  void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
  void OnDrag(PointerEventData& e) override { Write("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Write("end", e); }
};

class EventSystemTest : public ControlTest {
 protected:
  // Asks for hits without any input or frames; the position is the only part of the event data it
  // fills in.
  std::vector<RaycastResult> RaycastAt(Vector2 point) {
    PointerEventData eventData;
    eventData.position = point;
    std::vector<RaycastResult> results;
    eventSystem().RaycastAll(eventData, results);
    return results;
  }

  // Drag notices are recorded by default. Tests that are only about presses name PressRecorder,
  // which leaves the element without drag handlers.
  template <class Recorder = DragRecorder>
  void Record(GameObject& object) {
    object.AddComponent<Recorder>().log = &log;
  }

  std::vector<std::string> log;
};

TEST_F(EventSystemTest, ListsEveryElementUnderThePointTopmostFirstWithItsLayer) {
  GameObject& back = MakeElement("Back", {300, 200}, {200, 200});
  GameObject& front = MakeElement("Front", {380, 200}, {200, 200});
  front.layer = kLayerUI;

  // Back spans x 200 to 400 and Front 280 to 480, so 350 lies in both and 210 only in Back. Front
  // is the later sibling and therefore on top.
  const auto both = RaycastAt({350, 200});
  // An assertion and not an expectation, because the lines below index both results.
  ASSERT_EQ(NamesOf(both), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(both[0].layer, kLayerUI);
  EXPECT_EQ(both[1].layer, kLayerDefault);
  EXPECT_EQ(both[0].graphic.Get(), front.GetComponent<Graphic>());
  EXPECT_EQ(both[1].gameObject.Get(), &back);

  EXPECT_EQ(NamesOf(RaycastAt({210, 200})), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(RaycastAt({900, 450}).empty());
}

TEST_F(EventSystemTest, ChildrenAndHigherSortingOrdersLieOnTop) {
  GameObject& panel = MakeElement("Panel", {500, 250}, {400, 400});
  MakeElement("Row", {500, 250}, {100, 100}, &panel);
  GameObject& popupCanvas = MakeCanvas("Popup canvas");
  MakeElement("Popup", {500, 250}, {50, 50}, &popupCanvas);
  // Made after the popup's canvas but drawn below it.
  canvas->GetComponent<Canvas>()->sortingOrder = -1;

  // The sorting order separates the canvases first; within one canvas a child comes before its
  // parent.
  EXPECT_EQ(NamesOf(RaycastAt({500, 250})), (std::vector<std::string>{"Popup", "Row", "Panel"}));
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughTheCameraAndLiesBelowOverlays) {
  // 10 world units over the 500 pixels of the screen's height: 50 pixels a unit.
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = std::string(kMainCameraTag);
  cameraObject.AddComponent<Camera>().orthographicSize = 5.0f;
  cameraObject.transform().SetLocalPosition({0, 0, -10});

  // 400 x 200 canvas units at 0.01 world units each: 4 x 2 units about the origin.
  GameObject& world = MakeCanvas("World canvas", RenderMode::WorldSpace);
  // A high order that must not lift it above the overlay: the render mode decides first.
  world.GetComponent<Canvas>()->sortingOrder = 10;
  RectOf(world).SetAnchoredPosition({0, 0});  // it was placed as an overlay before its mode was set
  RectOf(world).SetSizeDelta({400, 200});
  RectOf(world).SetLocalScale({0.01f, 0.01f, 1.0f});
  world.AddComponent<Image>();
  GameObject& sign = MakeRect("Sign", &world);
  RectOf(sign).SetSizeDelta({100, 100});
  RectOf(sign).SetAnchoredPosition({150, 0});  // 1 to 2 units right of the origin
  sign.AddComponent<Image>();
  MakeElement("Overlay", {100, 250}, {40, 40});

  EXPECT_EQ(NamesOf(RaycastAt({500, 250})), (std::vector<std::string>{"World canvas"}));
  // World x 1.5 shows at pixel 575, within the sign. World x 2.5 is past the canvas's right edge
  // at 2, so nothing is hit there.
  EXPECT_EQ(NamesOf(RaycastAt({500 + 1.5f * 50, 250})), (std::vector<std::string>{"Sign", "World canvas"}));
  EXPECT_TRUE(RaycastAt({500 + 2.5f * 50, 250}).empty());
  // World x -8 is off the world canvas; the overlay's own pixels are what count.
  EXPECT_EQ(NamesOf(RaycastAt({100, 250})), (std::vector<std::string>{"Overlay"}));

  // This makes the canvas 20 x 10 world units, from x -10 to 10. Pixel 100 shows world x -8, which
  // is now inside it.
  RectOf(world).SetSizeDelta({2000, 1000});  // now under the overlay too
  EXPECT_EQ(NamesOf(RaycastAt({100, 250})), (std::vector<std::string>{"Overlay", "World canvas"}));
}

// The change receives the element itself and can reach the group through its parent.
struct ExclusionCase {
  std::string name;
  std::function<void(GameObject&)> change;
};

class RaycastExclusionTest : public EventSystemTest, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(RaycastExclusionTest, ElementIsNotListed) {
  // Gives the cases a parent to alter without affecting the element named Below. It has no
  // graphic, so it is not listed itself.
  GameObject& group = MakeRect("Group", canvas);
  // This one is hit in every case, so a raycast that finds nothing at all fails too.
  MakeElement("Below", {500, 250}, {300, 300});
  GameObject& hidden = MakeElement("Element", {500, 250}, {100, 100}, &group);
  GetParam().change(hidden);
  EXPECT_EQ(NamesOf(RaycastAt({500, 250})), (std::vector<std::string>{"Below"}));
}

// The first three cases change the element, the last two its parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastExclusionTest,
    ::testing::Values(
        ExclusionCase{"NotARaycastTarget", [](GameObject& o) { o.GetComponent<Graphic>()->raycastTarget = false; }},
        ExclusionCase{"GraphicDisabled", [](GameObject& o) { o.GetComponent<Graphic>()->SetEnabled(false); }},
        ExclusionCase{"ObjectInactive", [](GameObject& o) { o.SetActive(false); }},
        ExclusionCase{"ParentInactive", [](GameObject& o) { o.parent()->SetActive(false); }},
        ExclusionCase{"GroupDoesNotBlockRaycasts",
                      [](GameObject& o) { o.parent()->AddComponent<CanvasGroup>().blocksRaycasts = false; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(EventSystemTest, PressAndReleaseOnOneElementClicksTheTopmostHandler) {
  GameObject& panel = MakeElement("Panel", {500, 250}, {400, 400});
  Record<PressRecorder>(panel);
  MakeElement("Label", {500, 250}, {100, 100}, &panel);  // no handler of its own

  script.Click({500, 250});
  RunScript();
  // The label takes the hit but handles nothing, so the notices go up to its parent. The id -1
  // stands for the left mouse button.
  EXPECT_EQ(log, (std::vector<std::string>{"Panel down -1", "Panel up -1", "Panel click -1"}));
}

TEST_F(EventSystemTest, ReleaseElsewhereDoesNotClick) {
  Record<PressRecorder>(MakeElement("A", {200, 250}, {100, 100}));
  MakeElement("B", {600, 250}, {100, 100});

  // Press, move and release fall in separate frames. The release happens over B, yet A gets the up
  // notice because A was pressed; the click is dropped since the two elements differ.
  script.MouseMove({200, 250}).MouseDown().NextFrame().MouseMove({600, 250}).NextFrame().MouseUp().NextFrame();
  RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"A down -1", "A up -1"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndReplacesTheClick) {
  Record(MakeElement("Area", {500, 250}, {400, 400}));
  const int threshold = eventSystem().pixelDragThreshold;

  // One pixel short of the threshold, so the movement must not count as a drag.
  script.MouseDrag({500, 250}, {500.0f + static_cast<float>(threshold) - 1.0f, 250}, 1);
  RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"Area down -1", "Area up -1", "Area click -1"})) << "a small move still clicks";

  log.clear();
  // Three thresholds long in three steps: the drag begins once and then reports each step. On
  // release, up comes before end, and no click follows.
  script.MouseDrag({500, 250}, {500, 250.0f + 3.0f * static_cast<float>(threshold)}, 3);
  RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"Area down -1", "Area begin -1", "Area drag -1", "Area drag -1",
                                           "Area drag -1", "Area up -1", "Area end -1"}));
}

TEST_F(EventSystemTest, MouseButtonsAndFingersArePointersOfTheirOwn) {
  Record(MakeElement("Area", {500, 250}, {400, 400}));

  // The right button has id -2 and the middle one -3, so their presses can be told apart from the
  // left button's in the log.
  script.Click({500, 250}, kMouseButtonRight).Click({500, 250}, kMouseButtonMiddle);
  RunScript();
  Input::Get().SetTouchSupported(true);
  // The finger keeps its own id, 4. It moves 100 pixels in two steps, which gives one begin and
  // two drags, and again no click.
  script.Drag(4, {500, 250}, {500, 350}, 2);
  RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"Area down -2", "Area up -2", "Area click -2", "Area down -3", "Area up -3",
                                           "Area click -3", "Area down 4", "Area begin 4", "Area drag 4", "Area drag 4",
                                           "Area up 4", "Area end 4"}));
}

TEST_F(EventSystemTest, TwoFingersPressTwoElementsAtOnce) {
  Record<PressRecorder>(MakeElement("Left", {200, 250}, {100, 100}));
  Record<PressRecorder>(MakeElement("Right", {800, 250}, {100, 100}));

  // Finger 1 is lifted while finger 0 still holds Left. Its up and click go to Right alone, so
  // each pointer must keep its own pressed element.
  script.FingerDown(0, {200, 250}).FingerDown(1, {800, 250}).NextFrame().FingerUp(1).NextFrame().FingerUp(0).NextFrame();
  RunScript();
  EXPECT_EQ(log, (std::vector<std::string>{"Left down 0", "Right down 1", "Right up 1", "Right click 1", "Left up 0",
                                           "Left click 0"}));
}

TEST_F(EventSystemTest, DisabledEventSystemSendsNothing) {
  Record(MakeElement("Area", {500, 250}, {400, 400}));
  // Taken before it is disabled: afterwards current() is null, and the eventSystem() helper would
  // dereference it.
  EventSystem& system = eventSystem();
  system.SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);

  script.Click({500, 250});
  // Frames still use up the script with the event system off, so the empty log means the input
  // arrived and nothing was sent on.
  RunScript();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
