/*
 * Checks which body picture the controller shows after start-up and after turning, and what a
 * cloned controller keeps. Sprites are told apart by name, such as "front1" or "boy0". The fixture
 * leaves the controller's object inactive so a test can still change the pictures; StartWith then
 * sets avatar, girl/boy setting and topic and activates it, and TurnImage switches between the
 * views. The controller chooses no picture before StartWith has run.
 */
#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"

#include "engine/services/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/SpriteRenderer.h"
#include "players/PlayerManager.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;

std::shared_ptr<engine::Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<engine::Texture>(2, 2, name);
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, engine::Sprite::kDefaultPixelsPerUnit, name);
}

std::vector<std::shared_ptr<engine::Sprite>> Pictures(const std::string& kind, int count) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(Named(kind + std::to_string(i)));
  return sprites;
}

// A scene with a player manager, the body picture and its shadow (as layout
// rectangles), two front, two back and two boy front pictures, both views'
// roots and the turn control's icon. The controller starts once the test has
// set the topic and the current player's avatar.
class BodyPicture : public testing::Test {
 protected:
  BodyPicture() {
    testsupport::WriteBoardSections(content);
    players = &engine::GameObject::Create("PlayerManager").AddComponent<PlayerManager>();
    runtime.Step();  // the default player exists
    picture = &engine::GameObject::CreateWith<engine::RectTransform>("BaseImage").AddComponent<engine::SpriteRenderer>();
    shadow = &engine::GameObject::CreateWith<engine::RectTransform>("Shadow").AddComponent<engine::SpriteRenderer>();
    picture->sprite = Named("scene");
    front = &engine::GameObject::Create("Image1");
    back = &engine::GameObject::Create("Image2");
    icon = &engine::GameObject::CreateWith<engine::RectTransform>("Icon").AddComponent<engine::Image>();
    holder = &engine::GameObject::Create("GameController");
    // An inactive object keeps the controller from starting while its fields are filled in.
    holder->SetActive(false);
    gc = &holder->AddComponent<GameController>();
    gc->playerManager = *players;
    gc->baseImage = *picture;
    gc->baseImageShadow = *shadow;
    // Two pictures a list serve avatars 1 to 4: the first number in the avatar's name, less one
    // and halved, is the index, so 1 and 2 give 0, 3 and 4 give 1.
    gc->frontImageSprite = Pictures("front", 2);
    gc->backImageSprite = Pictures("back", 2);
    gc->frontImageSpriteBoy = Pictures("boy", 2);
    gc->image1 = *front;
    gc->image2 = *back;
    gc->imageFrontBack1 = *icon;
    gc->playerFrontSprite = Named("to the front");
    gc->playerBackSprite = Named("to the back");
    gc->colorsTextureBackL1 = std::make_shared<engine::Texture>(2, 2);
  }
  // Starts the controller for `topic` with the current player's avatar and the girl/boy setting.
  void StartWith(GAME_IDs topic, const std::string& avatar, bool female = true) {
    players->GetPlayerWithID(0)->avatar = avatar;
    engine::Prefs::Get().SetInt("PP_FEMALE_ON", female ? 1 : 0);
    gc->gameID = topic;
    // Activation comes last: the picture is chosen when the controller starts, from the avatar,
    // setting and topic set above.
    holder->SetActive(true);
    runtime.Step();
  }
  std::string Shown() const { return picture->sprite->name; }
  static engine::Vector2 Position(const engine::SpriteRenderer* renderer) {
    // The cast holds for objects made with CreateWith<RectTransform>, as the picture and its
    // shadow are.
    return static_cast<engine::RectTransform&>(renderer->transform()).anchoredPosition();
  }

  testsupport::QuizContent content;
  engine::TestRuntime runtime{{content.dir()}};
  PlayerManager* players = nullptr;
  engine::SpriteRenderer* picture = nullptr;
  engine::SpriteRenderer* shadow = nullptr;
  engine::GameObject* front = nullptr;
  engine::GameObject* back = nullptr;
  engine::Image* icon = nullptr;
  engine::GameObject* holder = nullptr;
  GameController* gc = nullptr;
};

struct PictureCase {
  GAME_IDs topic;
  const char* avatar;
  bool female;
  const char* shown;
};

class BodyPictureChoice : public BodyPicture, public testing::WithParamInterface<PictureCase> {};

TEST_P(BodyPictureChoice, FollowsTheAvatarAndTheGirlBoySettingWhereTheTopicVaries) {
  const PictureCase& c = GetParam();
  StartWith(c.topic, c.avatar, c.female);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(shadow->sprite ? shadow->sprite->name : "", std::string(c.shown) == "scene" ? "" : c.shown)
      << "the shadow gets the same sprite";
  EXPECT_FALSE(back->activeSelf()) << "the back view is hidden";
}

// The first five rows follow avatar and setting; the last three topics keep the picture from the
// scene. A false setting takes the boy list, yet with the same index: Avatar_3_1 gives front1 or
// boy1.
INSTANTIATE_TEST_SUITE_P(
    Table, BodyPictureChoice,
    testing::Values(PictureCase{SKELETAL_SYSTEM, "Avatar_1_1", true, "front0"},
                    PictureCase{SKELETAL_SYSTEM, "Avatar_3_1", true, "front1"},
                    PictureCase{SKELETAL_SYSTEM, "Avatar_3_1", false, "boy1"},
                    PictureCase{REPRODUCTIVE_SYSTEM_BOY, "Avatar_4_2", true, "front1"},
                    PictureCase{LYMPHATIC_SYSTEM, "Avatar_2_2", false, "boy0"},
                    PictureCase{REPRODUCTIVE_SYSTEM_GIRL, "Avatar_3_1", true, "scene"},
                    PictureCase{SIGHT_SENSE, "Avatar_3_1", false, "scene"},
                    PictureCase{TEETH, "Avatar_3_1", true, "scene"}));

// 9 less one, halved, is 4, past the end of a two-picture list, so entry 0 is used. Three pictures
// are chosen but two warnings logged: going back to the front does not warn again.
TEST_F(BodyPicture, AnAvatarNumberBeyondThePicturesTakesTheFirstAndSaysSoOnce) {
  StartWith(SKELETAL_SYSTEM, "Avatar_9_1");  // avatar number 4, two pictures
  EXPECT_EQ(Shown(), "front0");
  gc->TurnImage();
  EXPECT_EQ(Shown(), "back0");
  gc->TurnImage();
  EXPECT_EQ(Shown(), "front0");
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), 2u) << "once for each list of pictures";
  EXPECT_TRUE(runtime.logs().Contains(engine::LogLevel::Warning, "avatar number 4"));
}

// Without a digit the number is -1, which falls back to entry 0 just as one that is too large
// does.
TEST_F(BodyPicture, AnAvatarNameWithoutADigitTakesTheFirstPicture) {
  StartWith(MUSCULAR_SYSTEM, "Avatar_x_1");  // avatar number -1
  EXPECT_EQ(Shown(), "front0");
  EXPECT_TRUE(runtime.logs().Contains(engine::LogLevel::Warning, "avatar number -1"));
}

TEST_F(BodyPicture, TheCirculatoryBoyPictureIsShiftedWithItsShadowAndTheGirlsIsNot) {
  StartWith(CIRCULATORY_SYSTEM, "Avatar_1_1", false);
  EXPECT_EQ(Shown(), "boy0");
  EXPECT_EQ(Position(picture), (engine::Vector2{-4.37f, 0.0f}));
  EXPECT_EQ(Position(shadow), (engine::Vector2{-4.37f, 0.0f}));
}

TEST_F(BodyPicture, TheCirculatoryGirlPictureStaysWhereTheSceneHasIt) {
  StartWith(CIRCULATORY_SYSTEM, "Avatar_1_1", true);
  EXPECT_EQ(Shown(), "front0");
  EXPECT_EQ(Position(picture), (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(BodyPicture, ABoyWithoutBoyPicturesGetsTheFrontPicture) {
  // Emptied before StartWith, as the list is read at start-up. The index is worked out as usual,
  // so Avatar_3_2 still gives entry 1, now from the front list.
  gc->frontImageSpriteBoy.clear();
  StartWith(SKELETAL_SYSTEM, "Avatar_3_2", false);
  EXPECT_EQ(Shown(), "front1");
}

TEST_F(BodyPicture, TurningSwapsTheViewsThePictureAndTheIcon) {
  StartWith(SKELETAL_SYSTEM, "Avatar_3_1");
  gc->TurnImage();
  EXPECT_FALSE(front->activeSelf());
  EXPECT_TRUE(back->activeSelf());
  EXPECT_EQ(Shown(), "back1");
  // The icon shows where the next turn leads, not the view on display.
  EXPECT_EQ(icon->sprite->name, "to the front");
  gc->TurnImage();
  EXPECT_TRUE(front->activeSelf());
  EXPECT_FALSE(back->activeSelf());
  EXPECT_EQ(Shown(), "front1");
  EXPECT_EQ(icon->sprite->name, "to the back");
}

// The back list has no boy version, so back0 is right for a boy; what matters is that the way back
// looks at the setting again.
TEST_F(BodyPicture, TurningBackToTheFrontKeepsTheBoysPicture) {
  StartWith(SKELETAL_SYSTEM, "Avatar_1_1", false);
  ASSERT_EQ(Shown(), "boy0");
  gc->TurnImage();
  EXPECT_EQ(Shown(), "back0");
  gc->TurnImage();
  EXPECT_EQ(Shown(), "boy0") << "the boy does not turn into the girl";
  EXPECT_EQ(shadow->sprite->name, "boy0");
}

// The scene's picture is not kept for the way back. Two turns end on front0, and the boy setting
// that gives boy0 elsewhere has no effect for this topic.
TEST_F(BodyPicture, ATopicWithItsOwnPictureTurnsToTheFrontPicturesWhateverTheSetting) {
  StartWith(TEETH, "Avatar_1_1", false);
  ASSERT_EQ(Shown(), "scene");
  gc->TurnImage();
  gc->TurnImage();
  EXPECT_EQ(Shown(), "front0");
}

TEST(GameControllerClone, KeepsTheScenesSettingsAndStartsWithoutSections) {
  static_assert(!std::is_copy_constructible_v<SectionTable>, "a section table is never copied");
  testsupport::QuizContent content;
  testsupport::WriteBoardSections(content);
  engine::TestRuntime runtime{{content.dir()}};
  testsupport::QuizBoard board(runtime);
  // Makes sure the original has sections, or finding none in the clone would prove nothing.
  ASSERT_EQ(Access::Sections(board.controller()).size(), 2u);

  const engine::GameObject& copy = engine::GameObject::Instantiate(board.controller().gameObject());
  const GameController* clone = copy.GetComponent<GameController>();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->gameID, testsupport::kTopic);
  EXPECT_EQ(clone->colorsTextureFrontL2, board.controller().colorsTextureFrontL2);
  EXPECT_EQ(clone->image1.Get(), &board.image1());
  // No frame has run since the copy, so this is the state before the clone could load sections of
  // its own. The cast is needed because Sections takes a non-const controller.
  EXPECT_EQ(Access::Sections(const_cast<GameController&>(*clone)).size(), 0u);
}

}  // namespace
}  // namespace quorvex
