/*
 * Checks the order in which canvases and their graphics are shown to a draw visitor, and what each
 * draw item carries. The tests build canvases, run a frame where graphics are expected so that
 * layout is current, then walk everything with a visitor that records it. The expected lists are
 * complete, so an extra entry fails just as a missing one does. The last test covers a separate
 * matter, the search for a text in an object and below it.
 */
#include "LayoutTestSupport.h"

#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ExpectNear;
using testsupport::LayoutTest;
using testsupport::RectOf;

// Writes what it is shown as "canvas/object" lines and keeps the items' details.
class RecordingVisitor : public CanvasDrawVisitor {
 public:
  void BeginCanvas(const Canvas& canvas) override { lines.push_back("begin " + canvas.gameObject().name); }
  // Each graphic adds one entry to every list, so an index into colors, corners and pixelsPerUnit
  // means the same graphic in all three. The lines also hold begin and end entries and do not
  // share that index.
  void DrawGraphic(const GraphicDrawItem& item) override {
    lines.push_back(item.canvas.gameObject().name + "/" + item.graphic.gameObject().name);
    colors.push_back(item.color);
    corners.push_back(item.screenCorners);
    pixelsPerUnit.push_back(item.localToScreen.pixelsPerUnit());
  }
  void EndCanvas(const Canvas& canvas) override { lines.push_back("end " + canvas.gameObject().name); }

  std::vector<std::string> lines;
  std::vector<Color> colors;
  std::vector<std::array<Vector2, 4>> corners;
  std::vector<float> pixelsPerUnit;
};

class CanvasDrawOrderTest : public LayoutTest {
 protected:
  GameObject& MakeCanvasWithOrder(const std::string& name, int order, RenderMode mode = RenderMode::ScreenSpaceOverlay) {
    GameObject& canvas = MakeCanvas(name, mode);
    canvas.GetComponent<Canvas>()->sortingOrder = order;
    return canvas;
  }
  Image& MakeImage(const std::string& name, GameObject& parent) {
    return MakeRect(name, &parent).AddComponent<Image>();
  }
  std::vector<std::string> Visit() {
    // A new visitor for each walk keeps lines of an earlier one out of the result.
    RecordingVisitor visitor;
    CanvasDrawOrder::Visit(visitor);
    return visitor.lines;
  }
};

TEST_F(CanvasDrawOrderTest, CanvasesBySortingOrderWorldFirstGraphicsInHierarchyOrder) {
  // The world canvas needs this camera; without one it would be left out, as the next test shows.
  GameObject& cameraObject = GameObject::Create("camera");
  cameraObject.AddComponent<Camera>();
  GameObject& top = MakeCanvasWithOrder("top", 5);
  GameObject& bottom = MakeCanvasWithOrder("bottom", -1);
  // The highest order of the three root canvases, yet it is visited first: the render mode counts
  // before the sorting order, which then puts -1 ahead of 5.
  GameObject& world = MakeCanvasWithOrder("world", 10, RenderMode::WorldSpace);
  GameObject& panel = MakeImage("panel", bottom).gameObject();
  MakeImage("button", panel);
  MakeRect("label", &panel).AddComponent<Text>();
  MakeImage("after", bottom);
  // An inactive object and a disabled component are separate ways to drop out, and neither may
  // leave an entry.
  MakeImage("hidden", bottom).gameObject().SetActive(false);
  MakeImage("disabled", bottom).SetEnabled(false);
  MakeImage("badge", top);
  MakeImage("sign", world);
  // A canvas inside another draws as part of it.
  GameObject& nested = MakeCanvasWithOrder("nested", 100);
  // Once it has a parent canvas, its order of 100 no longer counts and it gets no begin or end of
  // its own; its image follows the badge as a later sibling.
  nested.SetParent(&top, false);
  MakeImage("inner", nested);
  Frame();

  EXPECT_EQ(Visit(), (std::vector<std::string>{"begin world", "world/sign", "end world", "begin bottom",
                                               "bottom/panel", "bottom/button", "bottom/label", "bottom/after",
                                               "end bottom", "begin top", "top/badge", "top/inner", "end top"}));
}

TEST_F(CanvasDrawOrderTest, WorldCanvasesNeedAMainCamera) {
  GameObject& world = MakeCanvasWithOrder("world", 0, RenderMode::WorldSpace);
  MakeImage("sign", world);
  // Not even begin and end lines are expected: the whole canvas is skipped.
  EXPECT_TRUE(Visit().empty());
}

TEST_F(CanvasDrawOrderTest, ItemsCarryScreenCornersAndGroupAlpha) {
  Screen::Get().SetSize(2000, 1000);
  GameObject& canvas = MakeCanvasWithOrder("overlay", 0);
  canvas.GetComponent<Canvas>()->SetScaleFactor(2.0f);
  canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& image = MakeImage("image", canvas);
  image.color = Color(1, 0, 0, 0.8f);
  RectOf(image.gameObject()).SetSizeDelta({100, 50});
  // The alphas multiply down the hierarchy: 0.8 from the colour, 0.5 from the canvas's group and
  // 0.5 from this one give 0.2. Red stays at 1.
  image.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Frame();

  RecordingVisitor visitor;
  CanvasDrawOrder::Visit(visitor);
  // Stops the test here if nothing was drawn, because the lines below index into the lists.
  ASSERT_EQ(visitor.colors.size(), 1u);
  EXPECT_FLOAT_EQ(visitor.colors[0].a, 0.2f);
  EXPECT_FLOAT_EQ(visitor.colors[0].r, 1.0f);
  // 100 x 50 canvas units at scale 2 around the screen centre (1000, 500).
  ExpectNear(visitor.corners[0][0], {900, 450}, "lower-left");
  // Index 2 is diagonally opposite index 0. Half the size is (100, 50) pixels, so the two lie that
  // far below and above the centre.
  ExpectNear(visitor.corners[0][2], {1100, 550}, "upper-right");
  EXPECT_FLOAT_EQ(visitor.pixelsPerUnit[0], 2.0f);
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.2f);
}

TEST_F(CanvasDrawOrderTest, FirstTextInAnObjectOrBelowItIncludingHiddenOnes) {
  GameObject& canvas = MakeCanvas("canvas");
  GameObject& label = MakeRect("label", &canvas);
  GameObject& hidden = MakeRect("hidden", &label);
  GameObject& deeper = MakeRect("deeper", &hidden);
  Text& deepText = deeper.AddComponent<Text>();
  // The only text now sits below an inactive object and must still be found.
  hidden.SetActive(false);
  EXPECT_EQ(Text::FindInChildren(label), &deepText);

  // Added after the deeper text, so finding it shows that the object itself is searched before
  // what lies below it.
  Text& ownText = label.AddComponent<Text>();
  EXPECT_EQ(Text::FindInChildren(label), &ownText);
  EXPECT_EQ(Text::FindInChildren(MakeRect("empty", &canvas)), nullptr);
}

}  // namespace
}  // namespace engine
