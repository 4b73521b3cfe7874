// The interface kit as a learner meets it: buttons that press down and pop,
// switches that glide, panels that slide in, and the sprites behind them,
// through the real event system and scripted touches.
#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DropShadow.h"
#include "engine/ui/EventSystem.h"
#include "scenes/InterfaceFactory.h"
#include "engine/ui/TextMetrics.h"
#include "scenes/kit/FitWidthToText.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/KitMetrics.h"
#include "scenes/kit/PanelFit.h"
#include "scenes/kit/Shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr Vector2 kCentre{640.0f, 360.0f};
constexpr float kTolerance = 1e-3f;

// The cast is unchecked: the object must have been created with a RectTransform, as the canvas and
// the objects made by InterfaceFactory are.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.transform()); }

// A 1280 x 720 screen with an overlay canvas of one unit per pixel, an event
// system and scripted input.
class InterfaceKitTest : public ::testing::Test {
 protected:
  explicit InterfaceKitTest(engine::TestRuntimeOptions options = {}) : test_(std::move(options)) {
    // The size is set before the canvas exists, and the step at the end lets the scaler apply it,
    // so tests start with a canvas that is already scaled.
    engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
    GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    canvas_ = &GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    auto& scaler = canvas_->AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = KitMetrics::kReferenceResolution;
    test_.Step();
  }

  // Steps only until the scripted events are used up. Animations they set off are still under way
  // afterwards and need steps of their own.
  void RunScript() {
    while (!script_.done()) test_.Step();
  }

  // Takes a child name or path and gives its position relative to its anchors, so moving the
  // parent does not change the result.
  static Vector2 PositionOf(GameObject& object, const char* child) {
    return RectOf(*object.FindChild(child)).anchoredPosition();
  }

  engine::TestRuntime test_;
  // Declared after the runtime because it is built from it; members are constructed in this order
  // and destroyed in reverse.
  engine::InputScript script_{test_.runtime()};
  GameObject* canvas_ = nullptr;
};

TEST_F(InterfaceKitTest, PressingAButtonMovesItsFaceOntoTheBandUntilItIsLetGo) {
  engine::Button& button = InterfaceFactory::ButtonObject("BtnPlay", *canvas_, Placement::At({0.5f, 0.5f}, {}, {240, 64}),
                                                          "Play", ButtonStyle::Primary(), "play");
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  GameObject& object = button.gameObject();
  const Vector2 face = PositionOf(object, "Face"), caption = PositionOf(object, "Text"), icon = PositionOf(object, "Icon");
  // The root's rectangle is both the band and the touch area. It must stay put while the face,
  // caption and icon move, or a finger near the edge would slip off the button it has just
  // pressed.
  const engine::Rect band = RectOf(object).rect();

  // The button is 64 high around y = 360, so its top edge is at 392 and the touch at 390. A face
  // lowered by more than 2 units no longer reaches the finger, yet the release must still count as
  // a click.
  script_.FingerDown(0, kCentre + Vector2{0, 30});  // near the top edge: still on the button once its face is down
  RunScript();
  const Vector2 down{0.0f, -KitMetrics::kBandDepth};
  EXPECT_EQ(PositionOf(object, "Face"), face + down);
  EXPECT_EQ(PositionOf(object, "Text"), caption + down);
  EXPECT_EQ(PositionOf(object, "Icon"), icon + down);
  EXPECT_EQ(RectOf(object).rect(), band) << "the band and the touch area stay";
  EXPECT_EQ(clicks, 0);

  script_.FingerUp(0);
  RunScript();
  EXPECT_EQ(PositionOf(object, "Face"), face);
  EXPECT_EQ(PositionOf(object, "Text"), caption);
  // The click comes with the release; while the finger was down the count was still 0.
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceKitTest, AButtonThatIsNotInteractableDoesNotGoDown) {
  engine::Button& button = InterfaceFactory::ButtonObject("Btn", *canvas_, Placement::At({0.5f, 0.5f}, {}, {240, 64}), "Off");
  button.interactable = false;
  const Vector2 face = PositionOf(button.gameObject(), "Face");
  script_.FingerDown(0, kCentre);
  RunScript();
  EXPECT_EQ(PositionOf(button.gameObject(), "Face"), face);
  script_.FingerUp(0);
  RunScript();
}

TEST_F(InterfaceKitTest, HidingAHeldButtonLetsItGo) {
  engine::Button& button = InterfaceFactory::ButtonObject("Btn", *canvas_, Placement::At({0.5f, 0.5f}, {}, {240, 64}), "Go");
  const Vector2 face = PositionOf(button.gameObject(), "Face");
  script_.FingerDown(0, kCentre);
  RunScript();
  // The finger is still down and no frame follows, so the face has to go back as part of the
  // deactivation itself.
  button.gameObject().SetActive(false);
  EXPECT_EQ(PositionOf(button.gameObject(), "Face"), face);
}

TEST_F(InterfaceKitTest, ATappedButtonPopsAndSettlesBackAtItsScale) {
  engine::Button& button = InterfaceFactory::ButtonObject("Btn", *canvas_, Placement::At({0.5f, 0.5f}, {}, {240, 64}), "Go");
  engine::Transform& transform = button.transform();
  script_.Tap(kCentre);
  RunScript();
  // The peak falls somewhere inside the animation, so the largest scale over 30 frames is kept.
  // The lower bound below proves that the button popped at all, the upper one that it did not
  // overshoot.
  float largest = 1.0f;
  for (int frame = 0; frame < 30; ++frame) {
    test_.Step();
    largest = std::max(largest, transform.localScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_LE(largest, KitMetrics::kPopScale + kTolerance);
  // Compared without tolerance: the pop must end on the exact scale, or repeated taps would slowly
  // change the button's size.
  EXPECT_EQ(transform.localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));

  // Hidden in the middle of a pop, it comes back at its own size.
  script_.Tap(kCentre);
  RunScript();
  test_.Step(3);
  // Makes sure the button really is in mid-pop; otherwise the check after hiding it would pass
  // without testing anything.
  ASSERT_GT(transform.localScale().x, 1.0f);
  button.gameObject().SetActive(false);
  EXPECT_EQ(transform.localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(InterfaceKitTest, AShakeSwingsEitherWayEverLessAndRestsWhereItWas) {
  // Placed away from the origin on purpose, so that a shake returning to zero instead of to its
  // starting place would show.
  GameObject& bar = InterfaceFactory::Rect("Bar", *canvas_, Placement::At({0.5f, 0.5f}, {40.0f, 10.0f}, {300, 96}));
  Shake& shake = bar.AddComponent<Shake>();
  shake.Play();
  float left = 40.0f;
  float right = 40.0f;
  float firstSwing = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    test_.Step();
    const Vector2 at = RectOf(bar).anchoredPosition();
    EXPECT_EQ(at.y, 10.0f) << "sideways only";
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    if (frame < 8) firstSwing = std::max(firstSwing, std::abs(at.x - 40.0f));
  }
  // Both sides must be reached by more than 4 units, which rules out a swing to one side only.
  EXPECT_LT(left, 40.0f - 4.0f);
  EXPECT_GT(right, 40.0f + 4.0f);
  EXPECT_LE(std::max(40.0f - left, right - 40.0f), Shake::kDefaultDistance + kTolerance);
  EXPECT_FALSE(shake.isShaking());
  EXPECT_EQ(RectOf(bar).anchoredPosition(), (Vector2{40.0f, 10.0f}));

  // Moved by a slide meanwhile, it rests at its new height; hidden, it is put back at once.
  shake.Play();
  test_.Step(3);
  // Keeps the shaken x and changes only the height, as a slide running at the same time would.
  // Hiding the bar must then take back the sideways offset alone: x returns to 40 while y stays
  // 500.
  RectOf(bar).SetAnchoredPosition({RectOf(bar).anchoredPosition().x, 500.0f});
  bar.SetActive(false);
  EXPECT_EQ(RectOf(bar).anchoredPosition(), (Vector2{40.0f, 500.0f}));
}

TEST_F(InterfaceKitTest, ABackgroundFittedToItsTextGrowsAndShrinksWithTheText) {
  GameObject& pill = InterfaceFactory::Rect("Pill", *canvas_, Placement::At({0.5f, 0.5f}, {}, {10, 40}));
  engine::Text& text = InterfaceFactory::TextObject("Text", pill, Placement::Fill(), "Clavicle");
  auto& fit = pill.AddComponent<FitWidthToText>();
  fit.text = text;
  fit.padding = 12.0f;
  fit.minimumWidth = 40.0f;
  test_.Step();
  const float clavicle = RectOf(pill).sizeDelta().x;
  // The line width is rounded up to a whole unit and the padding of 12 is added on either side,
  // hence 24.
  EXPECT_FLOAT_EQ(clavicle, std::ceil(engine::TextMetrics::Get().LineWidth(text)) + 24.0f);
  EXPECT_EQ(RectOf(pill).sizeDelta().y, 40.0f);
  text.text = "Metacarpal bones";
  test_.Step();
  EXPECT_GT(RectOf(pill).sizeDelta().x, clavicle);
  // Without text only the 24 units of padding would remain, which is below the minimum of 40, so
  // the minimum applies.
  text.text = "";
  test_.Step();
  EXPECT_EQ(RectOf(pill).sizeDelta().x, 40.0f) << "never narrower than its least width";
}

TEST_F(InterfaceKitTest, ButtonsAreAtLeastAFingertipLarge) {
  engine::Button& small = InterfaceFactory::ButtonObject("Small", *canvas_, Placement::At({0.5f, 0.5f}, {}, {30, 20}), "x");
  // Width and height are both too small here and both are raised. The next button exceeds the
  // minimum either way and keeps its size.
  EXPECT_EQ(RectOf(small.gameObject()).rect().size(), (Vector2{KitMetrics::kMinimumTouchSize, KitMetrics::kMinimumTouchSize}));
  engine::Button& wide = InterfaceFactory::ButtonObject("Wide", *canvas_, Placement::At({0.5f, 0.5f}, {}, {300, 64}), "Play");
  EXPECT_EQ(RectOf(wide.gameObject()).rect().size(), (Vector2{300, 64}));
}

TEST_F(InterfaceKitTest, ASwitchShowsItsStateAndItsKnobGlidesAcross) {
  engine::Toggle& toggle =
      InterfaceFactory::ToggleObject("Sound", *canvas_, Placement::At({0.5f, 0.5f}, {}, {400, 56}), "Sound effects", false);
  test_.Step();
  GameObject& object = toggle.gameObject();
  engine::RectTransform& knob = RectOf(*object.FindChild("Switch/Knob"));
  auto* check = object.FindChild("Switch/Checkmark")->GetComponent<engine::Image>();
  // The knob rests left of the middle when off and at the mirrored place when on, so -offX serves
  // as the target without knowing the switch's measurements.
  const float offX = knob.anchoredPosition().x;
  EXPECT_LT(offX, 0.0f);
  EXPECT_FALSE(check->enabled());

  script_.Tap(kCentre);
  RunScript();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check->enabled()) << "the green track shows at once";
  // Two frames after the tap the knob must lie strictly between its ends; a knob that jumped would
  // already be at -offX.
  test_.Step(2);
  EXPECT_GT(knob.anchoredPosition().x, offX) << "on its way";
  EXPECT_LT(knob.anchoredPosition().x, -offX);
  test_.StepSeconds(KitMetrics::kSwitchSeconds);
  EXPECT_NEAR(knob.anchoredPosition().x, -offX, kTolerance);

  // A switch set from code ends on its side too.
  toggle.SetIsOn(false);
  // The glide starts from its beginning here, while above two frames had already passed before the
  // wait, so this one gets 0.05 s to spare.
  test_.StepSeconds(KitMetrics::kSwitchSeconds + 0.05f);
  EXPECT_NEAR(knob.anchoredPosition().x, offX, kTolerance);
}

TEST_F(InterfaceKitTest, APanelSlidesUpAndFadesInEachTimeItIsShown) {
  GameObject& panel = InterfaceFactory::PanelObject("Panel", *canvas_, Placement::At({0.5f, 0.5f}, {0, 100}, {600, 400})).gameObject();
  auto* group = panel.GetComponent<engine::CanvasGroup>();
  // Creating the panel already starts an entrance, which has to finish before the next one can be
  // observed from its start.
  test_.StepSeconds(1.0f);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(RectOf(panel).anchoredPosition(), (Vector2{0, 100}));

  panel.SetActive(false);
  panel.SetActive(true);
  // No frame has run since the panel was shown, so transparency and the lowered position must be
  // set by the activation itself. Set a frame later, the panel would be drawn once in full before
  // fading in.
  EXPECT_EQ(group->alpha, 0.0f) << "hidden as it is shown, nothing flashes";
  EXPECT_EQ(RectOf(panel).anchoredPosition(), (Vector2{0, 100 - KitMetrics::kEntranceDistance}));
  test_.StepSeconds(KitMetrics::kEntranceSeconds / 2.0f);
  EXPECT_GT(group->alpha, 0.5f) << "easing out: more than half way at half time";
  EXPECT_LT(group->alpha, 1.0f);
  // Together with the half before, this waits one and a half times the entrance, so the end values
  // must be reached exactly.
  test_.StepSeconds(KitMetrics::kEntranceSeconds);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(RectOf(panel).anchoredPosition(), (Vector2{0, 100}));
}

TEST_F(InterfaceKitTest, APanelPlacedElsewhereDuringItsEntranceEndsInItsNewPlace) {
  GameObject& panel = InterfaceFactory::PanelObject("Panel", *canvas_, Placement::At({0.5f, 0.5f}, {0, 0}, {600, 400})).gameObject();
  // Three frames leave the entrance under way, so the new position arrives while the panel is
  // still being moved.
  test_.Step(3);
  RectOf(panel).SetAnchoredPosition({200, 50});  // a layout component moves it
  test_.StepSeconds(1.0f);
  // The slide has to treat the new position as its destination; one that remembered the old place
  // would pull the panel back to the centre.
  EXPECT_EQ(RectOf(panel).anchoredPosition(), (Vector2{200, 50}));
}

TEST_F(InterfaceKitTest, APanelTakesItsSizeForTheScreensShapeNarrowedToTheScreen) {
  // One canvas unit per pixel, so the room is the screen itself.
  canvas_->GetComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  GameObject& overlay = InterfaceFactory::Rect("Overlay", *canvas_, Placement::Fill());
  GameObject& panel = InterfaceFactory::Rect("Panel", overlay, Placement::At({0.5f, 0.5f}, {}, {10, 10}));
  // The component sits on the overlay that fills the canvas, not on the panel it resizes, so the
  // overlay supplies the room available.
  auto& fit = overlay.AddComponent<PanelFit>();
  fit.panel = RectOf(panel);
  fit.landscapeSize = {1000, 400};
  fit.portraitSize = {680, 900};
  struct Case {
    int width;
    int height;
    Vector2 size;
  };
  // The safe margin is kept on both sides, so each direction loses it twice.
  const float margins = 2.0f * KitMetrics::kSafeMargin;
  // Each expected size is the smaller of the wanted size and the screen less its margins, taken
  // separately for width and height. The last two cases pin the change of shape: width over height
  // counts to two decimals, so 1000 / 1010 = 0.9901 becomes 0.99 and stays portrait.
  const Case cases[] = {
      {1280, 720, {1000, 400}},                   // room enough: the landscape size
      {720, 1280, {720 - margins, 900}},          // portrait, narrowed to the screen
      {500, 400, {500 - margins, 400 - margins}},  // a small landscape window, narrowed both ways
      {1990, 2000, {1000, 400}},                  // 0.995 rounds to 1.0: landscape
      {1000, 1010, {680, 900}},                   // 0.99: portrait
  };
  for (const Case& c : cases) {
    // Adds the screen size to failure messages, which would otherwise not tell which case of the
    // loop broke.
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    engine::Screen::Get().SetSize(c.width, c.height);
    test_.Step();
    EXPECT_EQ(RectOf(panel).sizeDelta(), c.size);
  }

  // Hidden while the screen turns, it fits as it is shown, before the next frame is drawn.
  overlay.SetActive(false);
  engine::Screen::Get().SetSize(1280, 720);
  // Both steps pass while the overlay is inactive, so the panel cannot follow either change of the
  // screen.
  test_.Step();
  engine::Screen::Get().SetSize(720, 1280);
  test_.Step();
  overlay.SetActive(true);
  // Checked without a step after showing the overlay: the fit must happen on activation, or one
  // frame would appear with an outdated size.
  EXPECT_EQ(RectOf(panel).sizeDelta(), (Vector2{720 - margins, 900}));
}

TEST_F(InterfaceKitTest, SpritesAreReadOnceWithTheirBordersAndDensity) {
  InterfaceSprites& sprites = InterfaceSprites::Get();
  const std::shared_ptr<engine::Sprite> rounded = sprites.Shape(InterfaceSprites::kRounded);
  ASSERT_NE(rounded, nullptr);
  // Comparing shared pointers compares the objects they point to, so this proves that the second
  // request got the same sprite and not a second copy.
  EXPECT_EQ(sprites.Shape(InterfaceSprites::kRounded), rounded);
  EXPECT_EQ(rounded->border(), (engine::SpriteBorder{32, 32, 32, 32}));
  EXPECT_EQ(rounded->pixelsPerUnit(), 200.0f);
  const std::shared_ptr<engine::Sprite> play = sprites.Icon("play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->rect().size(), (Vector2{96, 96}));
  // An icon has no border, unlike the rounded shape, whose 32-pixel corners must keep their form
  // when it is stretched.
  EXPECT_TRUE(play->border().IsZero());
  EXPECT_EQ(test_.logs().Count(engine::LogLevel::Warning), 0u);
}

// The same screen over a content folder without any interface picture.
class MissingSpritesTest : public InterfaceKitTest {
 protected:
  // The base class needs the options before any ordinary member of this class exists, which works
  // only because the folder is static.
  MissingSpritesTest() : InterfaceKitTest(Options(empty_)) {}

  static engine::TestRuntimeOptions Options(const engine::TemporaryFolder& folder) {
    engine::TestRuntimeOptions options;
    options.contentDir = folder.path();
    return options;
  }

  static inline engine::TemporaryFolder empty_;
};

TEST_F(MissingSpritesTest, ShapesFallBackToPlainColoursWithOneWarningEach) {
  engine::Image& first = InterfaceFactory::ImageObject("A", *canvas_, Placement::Fill(), Palette::kPanel);
  engine::Image& second = InterfaceFactory::ImageObject("B", *canvas_, Placement::Fill(), Palette::kMiss);
  engine::Button& button = InterfaceFactory::ButtonObject("Btn", *canvas_, Placement::At({0.5f, 0.5f}, {}, {240, 64}),
                                                          "Play", ButtonStyle::Primary(), "play");
  InterfaceFactory::PanelObject("Panel", *canvas_, Placement::Fill(40));
  // Thirty frames run so that a warning repeated on each frame, and not only on each request,
  // would raise the counts below.
  test_.Step(30);
  EXPECT_EQ(first.sprite, nullptr);
  EXPECT_EQ(second.sprite, nullptr);
  // The colour has to survive the missing picture, as it is all that is left to draw.
  EXPECT_EQ(second.color, Palette::kMiss);
  EXPECT_EQ(button.GetComponent<engine::DropShadow>(), nullptr) << "no hard-edged stand-in for the soft shadow";
  const auto warnings = test_.logs().Messages(engine::LogLevel::Warning);
  // Counts the messages that mention a file name, so the rest of the wording can change freely.
  const auto count = [&warnings](const std::string& file) {
    return std::count_if(warnings.begin(), warnings.end(), [&file](const std::string& m) { return m.find(file) != std::string::npos; });
  };
  // Two images, a button and a panel were created, yet a missing picture may be reported only
  // once, however many objects use it.
  EXPECT_EQ(count("ui/rounded.png"), 1);
  EXPECT_EQ(count("ui/shadow.png"), 1);
  EXPECT_EQ(count("icons/play.png"), 1);
  EXPECT_EQ(test_.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace quorvex
