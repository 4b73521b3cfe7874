/*
 * Draws text through the real renderer and judges the captured pixels. Most tests make a white
 * label on a canvas, draw a frame and compare the box around the lit pixels with the place, width
 * or number of lines expected. Others compare two frames, drawn before and after one property of
 * the same label changes, or ask FontLibrary directly which font file it picks. Since the box
 * covers only the ink of the glyphs, and not the line they stand on, the bounds leave some room.
 * Coordinates count from the lower-left corner of the screen.
 */
#include "RenderTestSupport.h"

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace rendertest;

constexpr int kLitChannel = 100;

// Takes the strongest channel, so pure red text counts as lit too. Faint edge pixels, at 100 or
// below, do not.
bool IsLit(Color32 c) { return std::max({c.r, c.g, c.b}) > kLitChannel; }

// The screen-pixel box around every lit pixel, if any.
std::optional<Rect> LitBox(const FrameCapture& frame) {
  // The box starts inside out, so that the first lit pixel replaces all four limits. If there is
  // none, xMax stays at -1 and marks the empty result.
  int xMin = frame.width, yMin = frame.height, xMax = -1, yMax = -1;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!IsLit(frame.AtScreenPoint(x, y))) continue;
      xMin = std::min(xMin, x);
      yMin = std::min(yMin, y);
      xMax = std::max(xMax, x);
      yMax = std::max(yMax, y);
    }
  }
  if (xMax < 0) return std::nullopt;
  // The upper edges lie one past the last lit pixel, so a single pixel at (20, 30) gives a box 1
  // wide and 1 high.
  return Rect::MinMax(float(xMin), float(yMin), float(xMax + 1), float(yMax + 1));
}

// Texts on an overlay canvas covering the 200×100 screen.
class TextRenderTest : public RenderTest {
 protected:
  TextRenderTest() {
    canvasObject_ = &GameObject::CreateWith<RectTransform>("Canvas");
    canvas_ = &canvasObject_->AddComponent<Canvas>();
  }

  // A white label whose rectangle has its lower-left corner at `corner` on the screen.
  Text& MakeText(std::string content, Vector2 corner, Vector2 size, int fontSize = 20) {
    GameObject& object = GameObject::CreateWith<RectTransform>("Label", canvasObject_);
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    // With both anchors and the pivot in the parent's lower-left corner, the anchored position is
    // the label's corner itself and the size delta is its full size.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(corner);
    auto& text = object.AddComponent<Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    text.color = Color::White();
    return text;
  }

  // Draws a new frame at each call, so changes made to a label since the last call show up. An
  // empty frame fails the test but still returns an empty box, because a fatal assertion cannot be
  // used in a function that returns a value.
  Rect DrawnBox() {
    const std::optional<Rect> box = LitBox(Draw());
    EXPECT_TRUE(box.has_value()) << "nothing was drawn";
    return box.value_or(Rect{});
  }

  GameObject* canvasObject_ = nullptr;
  Canvas* canvas_ = nullptr;
};

struct AlignmentCase {
  std::string name;
  TextAnchor alignment;
  Vector2 expectedCentre;  // of the drawn text, in screen pixels
};

class TextAlignmentTest : public TextRenderTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, TextSitsWhereItsAlignmentPutsIt) {
  // Wide enough for the gap between ink and line box, yet the cases stay apart: their centres
  // differ by at least 38 pixels vertically, more than twice the tolerance.
  constexpr float kTolerance = 14.0f;
  MakeText("Hi", {0, 0}, {200, 100}).alignment = GetParam().alignment;
  const Rect box = DrawnBox();
  EXPECT_NEAR(box.center().x, GetParam().expectedCentre.x, kTolerance);
  EXPECT_NEAR(box.center().y, GetParam().expectedCentre.y, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{"UpperLeft", TextAnchor::UpperLeft, {10, 88}},
                                           AlignmentCase{"MiddleCenter", TextAnchor::MiddleCenter, {100, 50}},
                                           AlignmentCase{"LowerRight", TextAnchor::LowerRight, {190, 12}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TextRenderTest, TheBackendMeasuresALineAsWideAsItDrawsIt) {
  Text& text = MakeText("Clavicle", {10, 30}, {190, 40}, 20);
  text.wrap = false;
  text.bold = true;
  const float measured = TextMetrics::Get().LineWidth(text);
  const Rect drawn = DrawnBox();
  // The drawn box holds the glyphs' ink; the advance adds a pixel or two of side bearing.
  EXPECT_NEAR(measured, drawn.width, 4.0f);
  // The right-hand side is a plain TextMetrics built on the spot, not the one that Get() returns.
  // Equal widths would mean that the text was not measured by the backend.
  EXPECT_NE(measured, TextMetrics().LineWidth(text)) << "measured with the font, not estimated";
}

TEST_F(TextRenderTest, WrappingTextStaysInsideItsWidthOnSeveralLines) {
  MakeText("one two three four five", {10, 0}, {80, 100}, 16);
  const Rect box = DrawnBox();
  // The label spans x = 10 to 90, with one more pixel allowed for soft edges. A height above 32,
  // twice the font size, shows that the text went on to further lines.
  EXPECT_LE(box.xMax(), 91.0f);
  EXPECT_GT(box.height, 2 * 16.0f);
}

TEST_F(TextRenderTest, TextThatDoesNotWrapRunsOnOneLine) {
  // Same text, size and rectangle as in the wrapping test, so only the wrap flag can account for
  // the different box.
  MakeText("one two three four five", {10, 0}, {80, 100}, 16).wrap = false;
  const Rect box = DrawnBox();
  EXPECT_GT(box.xMax(), 91.0f);
  EXPECT_LT(box.height, 20.0f);
}

TEST_F(TextRenderTest, WrappingTextWiderThanAnyPixelCountRunsOnOneLine) {
  MakeText("one two three four five", {10, 0}, {3e9f, 100}, 16);  // more pixels than an int holds
  const Rect box = DrawnBox();
  EXPECT_GT(box.xMax(), 91.0f);
  EXPECT_LT(box.height, 20.0f);
}

TEST_F(TextRenderTest, LineFeedsStartNewLines) {
  Text& text = MakeText("A", {0, 0}, {200, 100}, 16);
  const float oneLine = DrawnBox().height;
  text.text = "A\nA\nA";
  // The box now reaches from the top of the first letter to the foot of the third: two line steps
  // plus one letter height.
  EXPECT_GT(DrawnBox().height, 2.5f * oneLine);
}

TEST_F(TextRenderTest, Utf8TextDrawsItsAccents) {
  Text& text = MakeText("AOU", {0, 0}, {200, 100}, 24);
  const float plainTop = DrawnBox().yMax();
  text.text = "ÄÖÜ";
  // Screen y grows upwards, so the dots above the capitals raise yMax.
  EXPECT_GT(DrawnBox().yMax(), plainTop + 1.0f);
}

TEST_F(TextRenderTest, TextIsDrawnInItsColourAndAlpha) {
  // Large letters have strokes thick enough to hold fully covered pixels, and only those show the
  // exact colour. Edge pixels are dimmer, so the brightest pixel of each frame is the one
  // compared.
  Text& text = MakeText("WWW", {0, 0}, {200, 100}, 40);
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1.0f, 0.0f, 0.0f, 1.0f};
  const FrameCapture opaque = Draw();
  text.color = {1.0f, 0.0f, 0.0f, 0.5f};
  const FrameCapture faded = Draw();
  int brightestOpaque = 0, brightestFaded = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color32 a = opaque.AtScreenPoint(x, y), b = faded.AtScreenPoint(x, y);
      EXPECT_EQ(a.g, 0);
      EXPECT_EQ(a.b, 0);
      brightestOpaque = std::max<int>(brightestOpaque, a.r);
      brightestFaded = std::max<int>(brightestFaded, b.r);
    }
  }
  EXPECT_GE(brightestOpaque, 250);
  // Half of 255 over black gives about 128.
  EXPECT_NEAR(brightestFaded, 128, kChannelTolerance);
}

TEST_F(TextRenderTest, FontSizeFollowsTheCanvasScale) {
  MakeText("Hi", {0, 0}, {100, 50}, 20);
  const float unscaled = DrawnBox().height;
  canvas_->SetScaleFactor(2.0f);
  const float scaled = DrawnBox().height;
  // Size 20 at scale 2 should draw like size 40. Heights are whole pixels, so the ratio can miss 2
  // by a little.
  EXPECT_NEAR(scaled / unscaled, 2.0f, 0.25f);
}

TEST_F(TextRenderTest, EachFaceHasItsChainOfInstalledFonts) {
  sdl::FontLibrary fonts;
  // Returns an empty name for an empty chain, so that a missing font fails the comparison instead
  // of calling front() on an empty vector.
  auto firstFile = [&fonts](sdl::FontStyle style) {
    const std::vector<int>& chain = fonts.Chain(style);
    return chain.empty() ? std::string() : fonts.File(chain.front()).filename().string();
  };
  EXPECT_EQ(firstFile({TextFont::Body, false}), "NotoSans-Regular.ttf");
  EXPECT_EQ(firstFile({TextFont::Body, true}), "NotoSans-Bold.ttf");
  EXPECT_EQ(firstFile({TextFont::Heading, false}), "Quicksand-Bold.ttf");
  // Headings start with the same file whether bold is asked for or not.
  EXPECT_EQ(firstFile({TextFont::Heading, true}), "Quicksand-Bold.ttf");
}

TEST_F(TextRenderTest, TextFallsBackToAFaceThatHasAllItsCharacters) {
  sdl::FontLibrary fonts;
  const sdl::FontStyle heading{TextFont::Heading, false};
  const int latin = fonts.Choose(heading, "Kemikler İleri Öğren");
  EXPECT_EQ(latin, fonts.Chain(heading).front()) << "the heading face covers Turkish";
  // One face is chosen for the whole string. The heading face lacks these letters, so the choice
  // moves on along the chain to a bold face, although the style does not ask for bold.
  const int cyrillic = fonts.Choose(heading, "Кости");
  ASSERT_NE(cyrillic, sdl::FontLibrary::kNoFace);
  EXPECT_NE(cyrillic, latin) << "the heading face has no Cyrillic";
  EXPECT_EQ(fonts.File(cyrillic).filename().string(), "NotoSans-Bold.ttf");
}

TEST_F(TextRenderTest, HeadingsAndBoldTextAreDrawnInTheirOwnFaces) {
  Text& text = MakeText("Skeleton", {0, 0}, {200, 100}, 24);
  const FrameCapture body = Draw();
  text.bold = true;
  const FrameCapture bold = Draw();
  text.bold = false;
  text.font = TextFont::Heading;
  const FrameCapture heading = Draw();
  // Counts the pixels lit in just one of the two frames; each comparison adds 0 or 1. Both frames
  // must have the same size, since the loops follow the first.
  auto differing = [](const FrameCapture& a, const FrameCapture& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) count += IsLit(a.AtScreenPoint(x, y)) != IsLit(b.AtScreenPoint(x, y));
    }
    return count;
  };
  EXPECT_GT(differing(body, bold), 100);
  EXPECT_GT(differing(body, heading), 100);
  EXPECT_GT(differing(bold, heading), 100);
}

TEST_F(TextRenderTest, OutlineDrawsADarkBandAroundTheGlyphs) {
  // A dark band cannot be seen on black, so a white image is stretched over the canvas. It is
  // created before the label and so lies behind it.
  GameObject& background = GameObject::CreateWith<RectTransform>("Background", canvasObject_);
  dynamic_cast<RectTransform&>(background.transform()).SetAnchorMin({0, 0});
  dynamic_cast<RectTransform&>(background.transform()).SetAnchorMax({1, 1});
  background.AddComponent<Image>().color = Color::White();
  Text& text = MakeText("Bone", {0, 0}, {200, 100}, 30);
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1, 0, 0, 1};
  struct Counts {
    int dark = 0, red = 0;
  };
  auto count = [](const FrameCapture& frame) {
    Counts counts;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const Color32 c = frame.AtScreenPoint(x, y);
        // Red glyphs on white give no dark pixel even at their soft edges, because any mix of red
        // and white keeps the red channel high. Dark pixels can therefore come only from the
        // outline.
        counts.dark += c.r < 60 && c.g < 60;
        // The limit on green keeps the white background out of the count.
        counts.red += c.r > 230 && c.g < 30;
      }
    }
    return counts;
  };
  const Counts plain = count(Draw());
  EXPECT_EQ(plain.dark, 0);
  text.outlineWidth = 2.0f;
  const Counts outlined = count(Draw());
  EXPECT_GT(outlined.dark, 150) << "the band";
  EXPECT_GT(outlined.red, plain.red / 2) << "the glyphs keep their colour inside it";
}

TEST_F(TextRenderTest, BestFitShrinksATextUntilItFitsWithoutBreakingAWord) {
  Text& text = MakeText("Fortgeschritten", {10, 30}, {90, 40}, 30);
  text.alignment = TextAnchor::MiddleLeft;
  const Rect broken = DrawnBox();
  // Taller than the 40-pixel rectangle, so the cut word also overflows it.
  EXPECT_GT(broken.height, 40.0f) << "at 30 the word is cut over two lines";
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 8;
  const Rect fitted = DrawnBox();
  // The rectangle ends at x = 100, and one pixel is allowed for soft edges.
  EXPECT_LE(fitted.xMax(), 101.0f);
  EXPECT_LT(fitted.height, 30.0f) << "one line";
  EXPECT_GT(fitted.width, 70.0f) << "as large as fits";
  // The size is fitted anew to the changed text, so the shrinking for the long word does not
  // stick.
  text.text = "Hi";
  EXPECT_GT(DrawnBox().height, 18.0f) << "a short text keeps its full size";
}

class CaretRenderTest : public TextRenderTest {
 protected:
  InputField& MakeField(const std::string& content) {
    GameObject& object = GameObject::CreateWith<RectTransform>("Field", canvasObject_);
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    rect.SetSizeDelta({160, 40});
    Text& label = MakeText("", {20, 30}, {160, 40});
    // The label is first placed on the canvas in screen pixels and then moved under the field. The
    // caret tests rely on it still starting at x = 20 afterwards.
    label.gameObject().SetParent(&object);
    label.alignment = TextAnchor::MiddleLeft;
    auto& field = object.AddComponent<InputField>();
    // Set before SetText, so that the field already has its label when the content arrives.
    field.textComponent = &label;
    field.SetText(content);
    return field;
  }
};

TEST_F(CaretRenderTest, FocusedEmptyFieldShowsTheCaretAtTheStart) {
  InputField& field = MakeField("");
  // Nothing is lit before the field has focus, so the box measured afterwards is the caret alone.
  EXPECT_FALSE(LitBox(Draw()).has_value());
  field.ActivateInputField();
  ASSERT_TRUE(field.isFocused());
  const Rect caret = DrawnBox();
  EXPECT_NEAR(caret.xMin(), 20.0f, 1.0f);
  EXPECT_LE(caret.width, 2.0f);
  EXPECT_GT(caret.height, 15.0f);
}

TEST_F(CaretRenderTest, CaretFollowsTheCaretPosition) {
  InputField& field = MakeField("abc");
  const Rect text = DrawnBox();
  field.ActivateInputField();
  EXPECT_GT(DrawnBox().xMax(), text.xMax());  // at the end, after the last letter
  field.SetCaretPosition(0);
  const Rect atStart = DrawnBox();  // a line high, before the first letter
  // The caret has left the right end, so the last letter is the rightmost ink again, exactly as
  // without focus.
  EXPECT_EQ(atStart.xMax(), text.xMax());
  EXPECT_GT(atStart.height, text.height);
  EXPECT_LE(atStart.xMin(), text.xMin());
}

}  // namespace
}  // namespace engine
