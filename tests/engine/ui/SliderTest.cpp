/*
 * Checks that a slider keeps its value in range, reports changes, and shows the value through its
 * fill and handle. The fixture builds a slider with both parts inside stretched areas and records
 * each reported value in a list. Some tests set the value directly, others move it with scripted
 * pointer input, and they compare the value, the list or the anchors of the parts.
 */
#include "ControlTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;
using testsupport::ExpectNear;
using testsupport::RectOf;

// The slider spans x 400 to 600 of the screen, at y 250.
constexpr Vector2 kSliderCentre{500, 250};
constexpr Vector2 kSliderSize{200, 20};

class SliderTest : public ControlTest {
 protected:
  Slider& MakeSlider() {
    GameObject& object = MakeElement("Slider", kSliderCentre, kSliderSize);
    auto& slider = object.AddComponent<Slider>();
    // The slider places the fill and the handle by anchors, which are fractions of the parent, so
    // each needs a parent area as large as the slider.
    slider.fillRect = RectOf(MakeRect("Fill", &Stretched("Fill Area", object)));
    slider.handleRect = RectOf(MakeRect("Handle", &Stretched("Handle Slide Area", object)));
    slider.onValueChanged.AddListener([this](float value) { values.push_back(value); });
    return slider;
  }

  // A child rectangle covering its parent.
  GameObject& Stretched(const std::string& name, GameObject& parent) {
    GameObject& area = MakeRect(name, &parent);
    RectOf(area).SetAnchorMin({0, 0});
    RectOf(area).SetAnchorMax({1, 1});
    RectOf(area).SetSizeDelta({0, 0});
    return area;
  }

  std::vector<float> values;
};

struct ClampCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  std::string name;
  float min;
  float max;
  bool wholeNumbers;
  float set;
  float expected;
};

class SliderClampTest : public SliderTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, ValueIsKeptInRange) {
  Slider& slider = MakeSlider();
  const ClampCase& c = GetParam();
  // The range is set before the value because SetValue clamps at once. Under the starting range of
  // 0 to 1, a value of 3.6 would be cut to 1 and never round to 4.
  slider.SetMinValue(c.min);
  slider.SetMaxValue(c.max);
  slider.SetWholeNumbers(c.wholeNumbers);
  slider.SetValue(c.set);
  EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderClampTest,
                         ::testing::Values(ClampCase{"Inside", 0, 1, false, 0.3f, 0.3f},
                                           ClampCase{"Below", 0, 1, false, -2, 0},
                                           ClampCase{"Above", 0, 1, false, 7, 1},
                                           ClampCase{"WholeRoundsToNearest", 0, 10, true, 3.6f, 4},
                                           ClampCase{"WholeHalfGoesToEven", 0, 10, true, 2.5f, 2},
                                           ClampCase{"WholeAboveRange", 0, 10, true, 12.4f, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SliderTest, ValueChangedReportsChangesOnly) {
  Slider& slider = MakeSlider();
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  slider.SetValueWithoutNotify(0.25f);
  slider.SetValue(3.0f);
  slider.SetMaxValue(0.5f);  // the value follows the new range
  // The repeated 0.5 and the silent 0.25 leave no entry. Setting 3 is reported as the clamped 1,
  // and lowering the maximum then pulls the value down to 0.5, which counts as a change.
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.5f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  Slider& slider = MakeSlider();
  slider.SetValue(0.25f);
  ExpectNear(slider.fillRect->anchorMin(), {0, 0}, "fill min");
  ExpectNear(slider.fillRect->anchorMax(), {0.25f, 1}, "fill max");
  ExpectNear(slider.handleRect->anchorMin(), {0.25f, 0}, "handle min");
  ExpectNear(slider.handleRect->anchorMax(), {0.25f, 1}, "handle max");

  // The parts move at once, without a new value or a frame. The fill now runs from 1 - 0.25 = 0.75
  // to the right end.
  slider.SetDirection(Slider::Direction::RightToLeft);
  ExpectNear(slider.fillRect->anchorMin(), {0.75f, 0}, "reversed fill min");
  ExpectNear(slider.fillRect->anchorMax(), {1, 1}, "reversed fill max");
  ExpectNear(slider.handleRect->anchorMin(), {0.75f, 0}, "reversed handle");
}

TEST_F(SliderTest, FilledImageShowsTheValueAsItsFillAmount) {
  Slider& slider = MakeSlider();
  auto& image = slider.fillRect->gameObject().AddComponent<Image>();
  image.type = Image::Type::Filled;
  // A filled image takes the value as its fill amount. With the range 0 to 1, that amount equals
  // the value itself.
  slider.SetValue(0.6f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.6f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointerFromTheFirstPixel) {
  Slider& slider = MakeSlider();
  // Each pointer position gets its own frame, so each one can produce a separate change.
  script.MouseMove({450, 250}).MouseDown().NextFrame();
  script.MouseMove({453, 250}).NextFrame();  // less than the drag threshold still moves it
  script.MouseMove({700, 250}).NextFrame();  // past the end
  script.MouseUp().NextFrame();
  RunScript();
  // The slider starts at x 400 and is 200 wide: (450 - 400) / 200 = 0.25 and (453 - 400) / 200 =
  // 0.265, while 700 is clamped to 1. The release adds no fourth entry.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values[0], 0.25f);
  EXPECT_FLOAT_EQ(values[1], 0.265f);
  EXPECT_FLOAT_EQ(values[2], 1.0f);
  ExpectNear(slider.handleRect->anchorMin(), {1, 0}, "handle at the end");
}

TEST_F(SliderTest, ReversedSliderCountsFromItsOtherEnd) {
  Slider& slider = MakeSlider();
  slider.SetDirection(Slider::Direction::RightToLeft);
  script.Click({450, 250});
  RunScript();
  // Counted from the right end, this is (600 - 450) / 200 = 0.75.
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST_F(SliderTest, NotInteractableSliderIgnoresThePointer) {
  Slider& slider = MakeSlider();
  slider.interactable = false;
  script.MouseDrag({450, 250}, {550, 250}, 3);
  RunScript();
  // The same press would otherwise report 0.25 at once, so an empty list shows that the press was
  // ignored as well as the drag.
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
}  // namespace engine
