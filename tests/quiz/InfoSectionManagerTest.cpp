/*
 * Checks what the info box shows over time: its size for the screen's shape, the flight from a
 * tapped point to the centre, the wait, and the shrink with its fade. One fixture builds camera,
 * canvas, box and text, and the tests call ShowInfo or HideInfo and then step simulated time.
 * Position, scale and colours are read back from the scene objects, so the tests cover the visible
 * outcome and not the component's inner state.
 */
#include "QuizTestSupport.h"

#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Section.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using engine::Vector2;
using engine::Vector3;

// The info box on a world-space canvas at the world origin, with a text in
// another colour than white.
class InfoBox : public testing::Test {
 protected:
  InfoBox() {
    testsupport::MakeCamera();
    engine::GameObject& canvas = engine::GameObject::CreateWith<engine::RectTransform>("InfoCanvas");
    canvas.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    box = &engine::GameObject::CreateWith<engine::RectTransform>("InfoBox", &canvas);
    box->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    image = &box->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    text = &engine::GameObject::CreateWith<engine::RectTransform>("Text", box).AddComponent<engine::Text>();
    text->color = {0.0f, 0.0f, 1.0f, 1.0f};
    // Both references are assigned before the first step, so the component's first frame already
    // finds its text and image.
    info = &box->AddComponent<InfoSectionManager>();
    info->infoSectionText = text;
    info->labelImage = image;
    runtime.Step();
  }
  Vector3 Position() const { return box->transform().position(); }
  Vector3 Scale() const { return box->transform().localScale(); }
  Vector2 Size() const { return static_cast<engine::RectTransform&>(box->transform()).sizeDelta(); }

  engine::TestRuntime runtime;
  engine::GameObject* box = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
  InfoSectionManager* info = nullptr;
};

// Equal sides count as not wide: 1000 x 1000 gives the same 14 x 2.4 as portrait. The same box is
// resized in each round, so its size has to follow a screen change at run time.
TEST_F(InfoBox, TakesTheWideSizeOnlyOnScreensWiderThanTall) {
  for (const auto& [width, height, size] : {std::tuple{1920, 1080, Vector2{28.0f, 4.8f}},
                                            std::tuple{1080, 1920, Vector2{14.0f, 2.4f}},
                                            std::tuple{1000, 1000, Vector2{14.0f, 2.4f}}}) {
    engine::Screen::Get().SetSize(width, height);
    runtime.Step();
    EXPECT_EQ(Size(), size) << width << " x " << height;
  }
}

TEST_F(InfoBox, FliesFromTheTapToTheCentreWaitsThenShrinksAndFades) {
  // The camera shows 64 pixels per unit around (640, 320), so x is (768 - 640) / 64 = 2 and y is
  // (384 - 320) / 64 = 1.
  const Vector2 tap{768.0f, 384.0f};  // world (2, 1)
  info->ShowInfo("Femur", tap);
  EXPECT_EQ(text->text, "Femur");
  EXPECT_EQ(Position(), (Vector3{2.0f, 1.0f, -1.0f})) << "starts at the tapped point, keeping its depth";
  EXPECT_EQ(text->color, engine::Color::White()) << "the text comes out white whatever the scene gave it";

  runtime.StepSeconds(0.3f);
  EXPECT_GT(Position().x, 0.0f);
  EXPECT_LT(Position().x, 2.0f);
  runtime.StepSeconds(0.3f);
  EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, -1.0f})) << "the flight takes 0.6 s";
  // The checks bracket the end of the wait: 0.6 + 0.95 = 1.55 s is just before 1.6 s, and the next
  // 0.1 s leads to 1.65 s, when shrink and fade must be complete.
  runtime.StepSeconds(0.95f);
  EXPECT_EQ(Scale(), Vector3::One()) << "then it waits until 1.6 s";
  EXPECT_EQ(text->color.a, 1.0f);
  runtime.StepSeconds(0.1f);
  EXPECT_EQ(Scale(), Vector3::Zero());
  EXPECT_EQ(text->color.a, 0.0f);
  EXPECT_EQ(image->color.a, 0.0f);
  runtime.StepSeconds(1.0f);
  EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, -1.0f})) << "nothing more happens after the end";
}

TEST_F(InfoBox, ANewShowStopsTheRunningOneAndStartsAfresh) {
  info->ShowInfo("Femur", {768.0f, 384.0f});
  // By 1.7 s the first show has run out and left scale and alpha at zero, so the next one must
  // restore both before its box can be seen.
  runtime.StepSeconds(1.7f);
  ASSERT_EQ(Scale(), Vector3::Zero());
  info->ShowInfo("Tibia", {512.0f, 256.0f});  // world (-2, -1)
  EXPECT_EQ(text->text, "Tibia");
  EXPECT_EQ(Scale(), Vector3::One());
  EXPECT_EQ(text->color, engine::Color::White());
  EXPECT_EQ(image->color, engine::Color::White());
  EXPECT_EQ(Position(), (Vector3{-2.0f, -1.0f, -1.0f}));

  runtime.StepSeconds(0.3f);
  const Vector3 midFlight = Position();
  info->ShowInfo("Ulna", {768.0f, 384.0f});
  runtime.StepSeconds(0.6f);
  EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, -1.0f}));
  EXPECT_NE(midFlight, Position());
  // This is 0.6 + 0.9 = 1.5 s after "Ulna" but 1.8 s after "Tibia", whose show would have ended at
  // 1.65 s.
  runtime.StepSeconds(0.9f);
  EXPECT_EQ(Scale(), Vector3::One()) << "the stopped show would have shrunk the box by now";
  runtime.StepSeconds(0.2f);
  EXPECT_EQ(Scale(), Vector3::Zero()) << "the last show ends 1.65 s after its start";
}

TEST_F(InfoBox, HideInfoParksTheBoxOutOfView) {
  info->HideInfo();
  EXPECT_EQ(box->transform().localPosition(), (Vector3{-50.0f, 0.0f, -1.0f}));
  EXPECT_EQ(Scale(), Vector3::One());
}

TEST_F(InfoBox, WithoutAWaitTheShrinkFollowsTheArrival) {
  info->timeToWait = 0.0f;
  info->ShowInfo("Femur", {768.0f, 384.0f});
  runtime.StepSeconds(0.7f);
  EXPECT_EQ(Scale(), Vector3::Zero());
}

// The section is given no reference to the box, so the name can arrive there only if the section
// finds the manager in the scene.
TEST_F(InfoBox, ASectionShowsItsNameInTheScenesBox) {
  Section section("S");
  section.name = "Patella";
  section.ShowInfo({640.0f, 320.0f});
  EXPECT_EQ(text->text, "Patella");
}

}  // namespace
}  // namespace quorvex
