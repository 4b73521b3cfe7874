// The start scene as the game opens it, on the fixture topic's content with
// the shipped translations, played with the mouse.
#include "FixtureTopic.h"

#include "catalogue/GameData.h"
#include "catalogue/MyConstants.h"
#include "engine/input/Input.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/services/Screen.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/PngFiles.h"
#include "engine/testing/ScopedEnvironment.h"
#include "engine/testing/TestRuntime.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "scenes/kit/InterfaceSprites.h"
#include "scenes/kit/Palette.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "players/PlayerManager.h"
#include "players/ScoreManager.h"
#include "quiz/GameController.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/LoadingOverlay.h"
#include "scenes/StartSceneBuilder.h"
#include "scenes/TopicMenuBuilder.h"
#include "shell/Initialization.h"
#include "shell/LevelManager.h"
#include "shell/LevelSelector_ItemViewPresenter.h"
#include "shell/StartSceneController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using engine::Vector2;
using testsupport::FixtureTopic;

// The screen size is fixed before the scene loads, so the corners that CenterOf averages, and with
// them the click positions, do not depend on the machine.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
// StepUntil gives up silently at this limit and reports no failure, so a test that depends on the
// condition has to check it again after the wait.
constexpr auto kGiveUpAfter = std::chrono::seconds(10);

// Reads the file byte for byte; binary mode keeps line ends and the UTF-8 text as they are on
// disk. A file that cannot be opened gives an empty string and no failure here.
std::string ShippedTranslations() {
  std::ifstream in(QUORVEX_SOURCE_CONTENT_DIR "/resources/Localization/Languages.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartScene : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the runtime already exists when the locale and
  // the translations are put in place. That is early enough because no scene loads until a test
  // calls Open or Reopen.
  StartScene() {
    platform.SetLocale("en_US.UTF-8");  // percentages as an American desktop writes them
    // The flag is static and outlives a test. It is cleared at both ends, so a topic opened in one
    // test cannot look like a change under way in the next.
    LevelManager::levelChanged = false;
    topic.WriteResource("Localization/Languages", ShippedTranslations());
  }
  ~StartScene() override { LevelManager::levelChanged = false; }

  // Registers the scenes as the game does and opens the menu.
  void Open() {
    engine::Screen::Get().SetSize(kScreenWidth, kScreenHeight);
    engine::Input::Get().SetTouchSupported(false);
    engine::Input::Get().SetMousePresent(true);
    // Both builders register before LoadScene asks for a scene by name, and the topic scenes are
    // needed as soon as a test clicks an entry with content.
    StartSceneBuilder::Register(test->runtime().scenes());
    GameSceneBuilder::RegisterTopics(test->runtime().scenes());
    test->runtime().scenes().LoadScene(StartSceneBuilder::kSceneName);
    test->Step(2);
    script = std::make_unique<engine::InputScript>(test->runtime());
  }
  // A start of the app that follows the last one on the same folders.
  void Reopen() {
    // The script was made for the runtime of the last start, so it is dropped before the restart
    // and Open makes a new one. Without an earlier Open the pointer is empty and the reset does
    // nothing, which lets a test begin with Reopen.
    script.reset();
    test->Restart();
    Open();
  }

  // Corners 0 and 2 lie opposite each other, so their average is the middle of the rectangle:
  // (100, 200) and (300, 260) give (200, 230). The point goes to the script as the mouse position
  // without conversion.
  static Vector2 CenterOf(const GameObject& object) {
    const auto corners = static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).XY();
  }
  // The click is aimed at a point and not handed to the object, so the object must be on screen
  // with nothing above it. The two frames after the script is done let the scene react before the
  // test looks at it.
  void Click(const GameObject& object) {
    script->Click(CenterOf(object));
    while (!script->done()) test->Step();
    test->Step(2);
  }
  // ASSERT_NE returns from this helper only. After a missing path the test itself goes on, with
  // the failure and the path recorded.
  void Click(const std::string& path) {
    GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    Click(*object);
  }
  // An object of the start scene's canvas by its path below the canvas.
  static GameObject* Find(const std::string& path) {
    GameObject* canvas = GameObject::Find(StartSceneBuilder::kCanvasName);
    return canvas ? canvas->FindChild(path) : nullptr;
  }
  // A missing object gives a marker text with its path, so a comparison fails with a readable
  // message instead of reading through a null pointer.
  static std::string TextOf(const std::string& path) {
    GameObject* object = Find(path);
    return object ? object->GetComponent<engine::Text>()->text : "<no object " + path + ">";
  }
  // Lists the entries in the order of the grid's children. Without a canvas or a grid the list is
  // empty.
  static std::vector<LevelSelector_ItemViewPresenter*> Entries() {
    std::vector<LevelSelector_ItemViewPresenter*> entries;
    GameObject* grid = Find(std::string("TopicScroll/Viewport/") + TopicMenuBuilder::kMenuContentName);
    for (std::size_t i = 0; grid != nullptr && i < grid->childCount(); ++i) {
      entries.push_back(grid->GetChild(i).GetComponent<LevelSelector_ItemViewPresenter>());
    }
    return entries;
  }
  // Uses the topic number as the index into the grid, which holds because the entries stand in the
  // order of their ids, as the opening test checks. If the menu is missing, at() throws instead of
  // reading past the end.
  static LevelSelector_ItemViewPresenter& Entry(GAME_IDs gameID) {
    return *Entries().at(static_cast<std::size_t>(gameID));
  }
  // Scrolls the topic menu to its end, where the last topics' entries are.
  void ScrollToTheEnd() {
    GameObject& grid = *Find(std::string("TopicScroll/Viewport/") + TopicMenuBuilder::kMenuContentName);
    auto& rect = static_cast<engine::RectTransform&>(grid.transform());
    const float viewport = static_cast<engine::RectTransform&>(grid.parent()->transform()).rect().height;
    // The offset is the part of the content that does not fit: a grid 1800 high in a viewport of
    // 600 is moved by 1200. The position is set directly, without the mouse, so this also works
    // while a panel lies over the menu.
    rect.SetAnchoredPosition({0.0f, rect.rect().height - viewport});
    test->Step(2);
  }
  // Frames until `done` holds; scene loads decode on a worker thread, so
  // the frames leave it time (bounded in real time).
  template <class Condition>
  void StepUntil(Condition done) {
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
    // The condition is checked before the first frame, so one that already holds costs no step.
    // The limit uses the steady clock, which changes to the system time do not move.
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      test->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Needs an open start scene, because the manager that is found is dereferenced directly. It is
  // looked up on each call and so follows a restart.
  static PlayerManager& Players() { return *GameObject::FindObjectOfType<PlayerManager>(); }

  engine::ScopedEnvironment platform;
  FixtureTopic topic;
  // The order of these members matters: the runtime is given the topic's folder, so the topic
  // comes first. Destruction runs backwards, so the script goes before the runtime it plays on,
  // and the runtime before the folder's owner.
  std::unique_ptr<engine::TestRuntime> test =
      std::make_unique<engine::TestRuntime>(engine::TestRuntimeOptions{topic.contentDir()});
  std::unique_ptr<engine::InputScript> script;
};

TEST_F(StartScene, TheGameOpensOnTheMenuWithAnEntryForEveryTopicAndWritesThePlayersFile) {
  // Chosen before the scene opens, so the titles below can be compared with their English texts
  // whatever language the machine prefers.
  engine::Localization::Get().SetLanguage("English");
  Open();
  EXPECT_EQ(test->runtime().scenes().activeSceneName(), StartSceneBuilder::kSceneName);
  ASSERT_NE(GameObject::FindObjectOfType<Initialization>(), nullptr);
  // The fallback of -1 tells a setting that was never written from one stored as 0 or 1.
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_SOUNDS_ON, -1), 1) << "the defaults are written";

  const auto entries = Entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kGameIdCount));
  for (int id = 0; id < kGameIdCount; ++id) EXPECT_EQ(entries[static_cast<std::size_t>(id)]->gameID, id);
  EXPECT_EQ(Entry(SKELETAL_SYSTEM).titleText->text, "Skeletal System");
  EXPECT_EQ(Entry(REPRODUCTIVE_SYSTEM_BOY).titleText->text, "Male Reproductive System");
  // Only the fixture's topic has content.
  EXPECT_TRUE(Entry(TEETH).IsAvailable());
  // The percentage and the unavailable mark exclude each other: an entry with content shows the
  // first, one without shows the second. Both are checked on both kinds of entry.
  EXPECT_TRUE(Entry(TEETH).percentGameObject->activeSelf());
  EXPECT_EQ(Entry(TEETH).percentageText->text, "0%");
  EXPECT_FALSE(Entry(TEETH).unavailableGameObject->activeSelf());
  EXPECT_FALSE(Entry(NEURONS).IsAvailable());
  EXPECT_TRUE(Entry(NEURONS).unavailableGameObject->activeSelf());
  EXPECT_FALSE(Entry(NEURONS).percentGameObject->activeSelf());

  EXPECT_TRUE(std::filesystem::is_regular_file(test->dataDir() / MyConstants::PP_USERS_FILE_NAME));
  EXPECT_EQ(TextOf("TopBar/PlayerChip/Face/Name"), "Player");
  for (const char* panel : {"PlayersPanel", "SettingsPanel", "LanguagePanel", "OtherAppsPanel",
                            "ReviewPrompt/ReviewPanel", "ModalWindow"}) {
    EXPECT_FALSE(Find(panel)->activeSelf()) << panel << " starts hidden";
  }
  // The overlay is looked up by its own name and not below the start scene's canvas, where Find
  // searches.
  EXPECT_FALSE(GameObject::Find(LoadingOverlay::kObjectName)->FindChild("LevelChangeUI")->activeSelf());
  // Warnings are left out of this check, because the pictures the fixture lacks are reported as
  // warnings.
  EXPECT_EQ(test->logs().Count(engine::LogLevel::Error), 0u)
      << ::testing::PrintToString(test->logs().Messages(engine::LogLevel::Error));
  EXPECT_EQ(test->logs().Count(engine::LogLevel::Exception), 0u)
      << ::testing::PrintToString(test->logs().Messages(engine::LogLevel::Exception));
}

TEST_F(StartScene, MissingPicturesShowStandInsWithOneWarningPerKind) {
  Open();
  const auto warnings = test->logs().Messages(engine::LogLevel::Warning);
  std::vector<std::string> pictureWarnings;
  for (const std::string& warning : warnings) {
    // Counts the warnings with this prefix alone, so messages from other parts of the program do
    // not disturb the number.
    if (warning.starts_with("Start:")) pictureWarnings.push_back(warning);
  }
  EXPECT_EQ(pictureWarnings.size(), 2u) << ::testing::PrintToString(pictureWarnings);
  // Two warnings for the whole menu mean one for avatars and one for menu icons, however many
  // pictures are missing. The icon warning names Skeletal_System, which is topic 0 and so the
  // first entry.
  for (const char* folder : {"no avatar avatars/Avatar_1_1", "no menu icon for Skeletal_System"}) {
    EXPECT_TRUE(test->logs().Contains(engine::LogLevel::Warning, folder)) << folder;
  }
  for (LevelSelector_ItemViewPresenter* entry : Entries()) {
    EXPECT_NE(entry->gameObject().FindChild("Face/Accent/Icon")->GetComponent<engine::Image>()->sprite, nullptr);
  }
  EXPECT_NE(Find("TopBar/PlayerChip/Face/Mask/Avatar")->GetComponent<engine::Image>()->sprite, nullptr);
}

TEST_F(StartScene, AvatarPicturesOfTheContentAreOfferedInNameOrderAndThePickedOneIsStored) {
  // The files are written out of name order and before Open, since the choice is filled from the
  // folder when the scene is built. Avatar_0_1, Avatar_3_3 and Cover are there to be left out; the
  // expected list below has just the other three.
  for (const char* name : {"Avatar_2_2", "Avatar_1_1", "Avatar_1_2", "Avatar_0_1", "Avatar_3_3", "Cover"}) {
    engine::WritePng(topic.contentDir() / "avatars" / (std::string(name) + ".png"), 4, 4, {200, 150, 120, 255});
  }
  Open();
  GameObject& choice = *Find("PlayersPanel/Panel/Body/Profile/Avatars");
  std::vector<std::string> offered;
  for (std::size_t i = 0; i < choice.childCount(); ++i) offered.push_back(choice.GetChild(i).name);
  EXPECT_EQ(offered, (std::vector<std::string>{"Avatar_1_1", "Avatar_1_2", "Avatar_2_2"}));
  EXPECT_FALSE(test->logs().Contains(engine::LogLevel::Warning, "no avatar"));

  Click("TopBar/PlayerChip");
  ASSERT_TRUE(Find("PlayersPanel")->activeSelf());
  Click("PlayersPanel/Panel/Body/Profile/Avatars/Avatar_2_2");
  // Picking a picture changes the editor. The stored player and the chip in the top bar are
  // compared after the save.
  EXPECT_EQ(Players().editPlayerAvatar->sprite->name, "Avatar_2_2");
  Click("PlayersPanel/Panel/Body/Profile/Editor/SaveButton");
  EXPECT_EQ(Players().GetPlayerWithID(engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID))->avatar,
            "Avatar_2_2");
  EXPECT_EQ(Find("TopBar/PlayerChip/Face/Mask/Avatar")->GetComponent<engine::Image>()->sprite->name, "Avatar_2_2");
}

TEST_F(StartScene, PlayersAreAddedNamedChosenAndReadBackAtTheNextStart) {
  Open();
  Click("TopBar/PlayerChip");
  const std::string list = "PlayersPanel/Panel/Body/Players/PlayersList";
  ASSERT_EQ(Find(list)->childCount(), 2u) << "the default player and the add tile";
  const int first = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);

  // The add tile stands behind the players, so it is child 1 while there is a single player. With
  // two players the same index would be a player's entry.
  Click(Find(list)->GetChild(1));  // the add tile
  const int added = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  EXPECT_NE(added, first);
  EXPECT_TRUE(Players().editPlayerName->isFocused()) << "ready for the new name";
  // The name is typed without a click into the field, which works because adding a player has
  // given the field the focus, as checked just above.
  script->Type("Ada");
  test->Step(2);
  Click("PlayersPanel/Panel/Body/Profile/Editor/SaveButton");
  EXPECT_EQ(Players().playerData.allPlayers.size(), 2u);
  EXPECT_EQ(TextOf("TopBar/PlayerChip/Face/Name"), "Ada");
  // The menu's entries show the new current player from the next physics step on.
  test->StepSeconds(engine::Time::kDefaultFixedDeltaTime);
  EXPECT_EQ(Entry(TEETH).lastPlayer, added);

  // Choosing the first player again.
  GameObject* entry = nullptr;
  // The entry is searched by name, so the test does not depend on where the list puts each player.
  // Inactive children are passed over, because a click on a hidden object would reach nothing.
  for (std::size_t i = 0; i < Find(list)->childCount(); ++i) {
    GameObject& child = Find(list)->GetChild(i);
    if (child.activeSelf() && child.name == "Player") entry = &child;
  }
  ASSERT_NE(entry, nullptr);
  Click(*entry);
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID), first);
  EXPECT_EQ(TextOf("TopBar/PlayerChip/Face/Name"), "Player");
  EXPECT_EQ(Players().editPlayerName->text(), "Player") << "the editor shows the chosen player";

  Reopen();
  // The restart reads the players back from the data folder. Ada is at index 1 because the order
  // of adding is kept, and the player chosen last is current again.
  EXPECT_EQ(Players().playerData.allPlayers.size(), 2u);
  EXPECT_EQ(Players().playerData.allPlayers[1].name, "Ada");
  EXPECT_EQ(TextOf("TopBar/PlayerChip/Face/Name"), "Player");
}

TEST_F(StartScene, RemovingAPlayerAsksFirst) {
  Open();
  Click("TopBar/PlayerChip");
  // Adding makes the new player current, so the remove button below is aimed at this one and not
  // at the default player.
  Click(Find("PlayersPanel/Panel/Body/Players/PlayersList")->GetChild(1));
  Click("PlayersPanel/Panel/Body/Profile/Editor/SaveButton");
  ASSERT_EQ(Players().playerData.allPlayers.size(), 2u);

  Click("PlayersPanel/Panel/Body/Profile/Editor/RemoveButton");
  GameObject* window = Find(StartSceneBuilder::kModalWindowName);
  ASSERT_TRUE(window->activeSelf());
  EXPECT_EQ(TextOf(std::string(StartSceneBuilder::kModalWindowName) + "/Panel/Title"), "Remove this player?");
  // Button2 leaves the player in place and Button1 removes it. The same window object is checked
  // before and after, since closing hides it and does not destroy it.
  Click(std::string(StartSceneBuilder::kModalWindowName) + "/Panel/Buttons/Button2");  // cancel
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(Players().playerData.allPlayers.size(), 2u);

  Click("PlayersPanel/Panel/Body/Profile/Editor/RemoveButton");
  Click(std::string(StartSceneBuilder::kModalWindowName) + "/Panel/Buttons/Button1");
  EXPECT_EQ(Players().playerData.allPlayers.size(), 1u);
  EXPECT_EQ(Players().editPlayerName->text(), "Player") << "the editor shows the player now current";
}

TEST_F(StartScene, PickingALanguageRowReadsEveryShownTextAgain) {
  engine::Localization::Get().SetLanguage("English");
  Open();
  EXPECT_EQ(TextOf("TopBar/Subtitle"), "Choose a topic");
  Click("TopBar/SettingsButton");
  ASSERT_TRUE(Find("SettingsPanel")->activeSelf());
  EXPECT_EQ(TextOf("SettingsPanel/Panel/Body/More/LanguageButton/Face/LanguageText"), "English");
  Click("SettingsPanel/Panel/Body/More/LanguageButton");
  ASSERT_TRUE(Find("LanguagePanel")->activeSelf());
  // The row is named by the language's key, "German", while the settings button later shows the
  // language's own name, "Deutsch".
  Click("LanguagePanel/Panel/Rows/German");

  EXPECT_EQ(engine::Localization::Get().currentLanguage(), "German");
  EXPECT_EQ(TextOf("TopBar/Subtitle"), "Wähle ein Thema");
  EXPECT_EQ(Entry(TEETH).titleText->text, "Die Zähne");
  EXPECT_EQ(TextOf("SettingsPanel/Panel/Heading"), "Einstellungen");
  Click("LanguagePanel/Panel/LanguageBack");
  EXPECT_FALSE(Find("LanguagePanel")->activeSelf());
  EXPECT_EQ(TextOf("SettingsPanel/Panel/Body/More/LanguageButton/Face/LanguageText"), "Deutsch");
  // The panels are closed from the top down, language first and then settings, so that the click
  // on the player chip reaches the top bar.
  Click("SettingsPanel/Panel/SettingsBack");
  Click("TopBar/PlayerChip");
  EXPECT_EQ(TextOf("PlayersPanel/Panel/Heading"), "Spieler") << "a panel shown later shows the new language";

  // SetLanguage is not called again after the restart, so the German text can come only from the
  // stored choice.
  Reopen();
  EXPECT_EQ(TextOf("TopBar/Subtitle"), "Wähle ein Thema") << "the language is kept";
}

TEST_F(StartScene, ATopicWithContentOpensBehindTheOverlayAndTheMenuComesBackWithPlayerLanguageAndScores) {
  engine::Localization::Get().SetLanguage("German");
  Open();
  const int player = engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID);
  // The entry of TEETH is near the end of the grid. Without scrolling its centre would lie outside
  // the viewport and the click would miss it.
  ScrollToTheEnd();
  Click(Entry(TEETH).gameObject());
  EXPECT_EQ(GameData::windowTitle, "Die Zähne");
  EXPECT_TRUE(LevelManager::levelChanged);
  // The pointer is kept on purpose across the scene change below. That the same object is still
  // active in the new scene shows that the overlay was carried over and not built again.
  GameObject* overlay = GameObject::Find(LevelManager::GAME_OBJECT_TO_DESTROY)->FindChild("LevelChangeUI");
  ASSERT_TRUE(overlay->activeSelf());
  // Long enough for the fade to be past 0.3 and still early in the change. The nearly full value
  // above 0.9 is checked after the topic scene has come up.
  test->StepSeconds(0.15f);
  EXPECT_GT(overlay->GetComponent<engine::CanvasGroup>()->alpha, 0.3f) << "the overlay fades in over the menu";

  StepUntil([&] { return test->runtime().scenes().activeSceneName() == FixtureTopic::kSceneName; });
  ASSERT_EQ(test->runtime().scenes().activeSceneName(), FixtureTopic::kSceneName);
  ASSERT_NE(GameObject::FindObjectOfType<GameController>(), nullptr);
  // The menu's overlay outlived the change: it covers the new scene until the hide tweens take it out.
  ASSERT_NE(GameObject::Find(LevelManager::GAME_OBJECT_TO_DESTROY), nullptr);
  EXPECT_TRUE(overlay->activeInHierarchy());
  EXPECT_GT(overlay->GetComponent<engine::CanvasGroup>()->alpha, 0.9f);
  StepUntil([] { return !LevelManager::ChangeUnderWay(); });
  EXPECT_FALSE(LevelManager::ChangeUnderWay()) << "the menu's changer is gone";

  // A finished game stores its result through the scene's score manager; then
  // the title bar's back control goes back to the menu.
  GameObject::FindObjectOfType<ScoreManager>()->SaveScore(TEETH, player, 1, 120.0f, 0.5f, 0.5f, "00:42");
  Click(*GameObject::Find("BtnTitleBack"));
  StepUntil([&] { return test->runtime().scenes().activeSceneName() == StartSceneBuilder::kSceneName; });
  ASSERT_EQ(test->runtime().scenes().activeSceneName(), StartSceneBuilder::kSceneName);
  test->Step(2);
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_CURRENT_PLAYER_ID), player);
  EXPECT_EQ(TextOf("TopBar/Subtitle"), "Wähle ein Thema");
  EXPECT_EQ(Entry(TEETH).percentageText->text, "50%") << "written as the platform writes it, the interface in German";
  // Waits for the change back to finish as well, so that an exception thrown while the overlay is
  // being hidden is still counted below.
  StepUntil([] { return !LevelManager::ChangeUnderWay(); });
  EXPECT_EQ(test->logs().Count(engine::LogLevel::Exception), 0u)
      << ::testing::PrintToString(test->logs().Messages(engine::LogLevel::Exception));
}

TEST_F(StartScene, TheGirlBoySwitchShowsTheChosenSideAndFlipsTheSetting) {
  Open();
  const std::string knobPath = "TopBar/GenderSwitch/Face/Knob";
  // The three lambdas look the knob up on each call, so they give its present state and not a copy
  // from before a click.
  const auto knob = [&] { return static_cast<engine::RectTransform&>(Find(knobPath)->transform()); };
  const auto figure = [&] { return Find(knobPath + "/Icon")->GetComponent<engine::Image>()->sprite; };
  const auto colour = [&] { return Find(knobPath)->GetComponent<engine::Image>()->color; };
  ASSERT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 1) << "the first-run default: the girl";
  EXPECT_EQ(figure(), InterfaceSprites::Get().Icon("girl"));
  // The two sides mirror each other around zero: if the girl's side is at -20, the boy's must be
  // at 20. The test needs the sign and not the distance itself.
  const float girlSide = knob().anchoredPosition().x;
  EXPECT_LT(girlSide, 0.0f) << "the knob on the girl's side, at the left";
  EXPECT_EQ(colour(), Palette::kGirl);

  Click("TopBar/GenderSwitch");
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 0);
  EXPECT_EQ(figure(), InterfaceSprites::Get().Icon("boy"));
  // The figure changes with the click, but the knob glides. EXPECT_FLOAT_EQ allows just a few
  // rounding steps, so the glide must have ended within these 0.3 seconds.
  test->StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(knob().anchoredPosition().x, -girlSide) << "the knob glided to the boy's side";
  EXPECT_EQ(colour(), Palette::kBoy);

  Click("TopBar/GenderSwitch");
  test->StepSeconds(0.3f);
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON), 1);
  EXPECT_FLOAT_EQ(knob().anchoredPosition().x, girlSide);
}

TEST_F(StartScene, ChoosingOrAddingAPlayerBringsTheMenuBackToItsTop) {
  Open();
  const std::string list = "PlayersPanel/Panel/Body/Players/PlayersList";
  Click("TopBar/PlayerChip");
  Click(Find(list)->GetChild(1));  // the add tile
  script->Type("Ada");
  test->Step(2);
  Click("PlayersPanel/Panel/Body/Profile/Editor/SaveButton");
  const auto menuY = [] {
    GameObject& grid = *Find(std::string("TopicScroll/Viewport/") + TopicMenuBuilder::kMenuContentName);
    return static_cast<engine::RectTransform&>(grid.transform()).anchoredPosition().y;
  };
  const auto entryNamed = [&](const std::string& name) -> GameObject& {
    for (std::size_t i = 0; i < Find(list)->childCount(); ++i) {
      GameObject& child = Find(list)->GetChild(i);
      if (child.activeSelf() && child.name == name) return child;
    }
    // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The list is
    // returned just to have a valid object; the test has failed by then.
    ADD_FAILURE() << "no entry " << name;
    return *Find(list);
  };

  ScrollToTheEnd();
  const float scrolled = menuY();
  // The menu must really have moved, or the later comparisons with zero would prove nothing.
  ASSERT_GT(scrolled, 0.0f);
  Click("PlayersPanel/Panel/Body/Profile/Editor/SaveButton");
  EXPECT_FLOAT_EQ(menuY(), scrolled) << "saving the same player leaves the menu where it is";

  Click(entryNamed("Player"));
  EXPECT_FLOAT_EQ(menuY(), 0.0f) << "another player's progress, from the first topic";

  ScrollToTheEnd();
  // "Player" has been current since the click before the second scroll, so this click chooses
  // nobody new and the menu must keep its offset.
  Click(entryNamed("Player"));
  EXPECT_FLOAT_EQ(menuY(), scrolled) << "choosing the player already chosen changes nothing";

  // With two players the add tile is no longer child 1, so it is taken as the last child.
  Click(Find(list)->GetChild(Find(list)->childCount() - 1));  // the add tile
  EXPECT_FLOAT_EQ(menuY(), 0.0f) << "a new player starts at the top";
}

TEST_F(StartScene, TheQuitButtonIsOfferedOnDesktopsOnly) {
  const std::pair<engine::RuntimePlatform, bool> platforms[] = {{engine::RuntimePlatform::LinuxPlayer, true},
                                                                {engine::RuntimePlatform::WindowsPlayer, true},
                                                                {engine::RuntimePlatform::OSXPlayer, true},
                                                                {engine::RuntimePlatform::Android, false},
                                                                {engine::RuntimePlatform::IPhonePlayer, false}};
  for (const auto& [platform, offered] : platforms) {
    SCOPED_TRACE(engine::RuntimePlatformName(platform));
    Reopen();
    // The platform is set after the scene has opened and before the settings are shown, so the
    // quit button's state has to be settled no earlier than the click that follows.
    engine::Application::Get().SetPlatform(platform);
    Click("TopBar/SettingsButton");
    EXPECT_EQ(Find("SettingsPanel/Panel/Body/More/Actions/ExitButton")->activeSelf(), offered);
    EXPECT_TRUE(Find("SettingsPanel/Panel/Body/More/Actions/EmailButton")->activeSelf());
  }
}

TEST_F(StartScene, ThePartnerEditionOffersNoPlayersNoRatingAndNoStoreLinks) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before Open reads the content.
  std::ofstream(topic.contentDir() / "resources" / "MV_AllData.asset")
      << R"({"type": "MV_AllData", "activeVersion": "Main", "activePlatform": "Plenvik"})";
  Open();
  // A finished game makes the review prompt due; the edition never shows it.
  engine::Prefs::Get().SetInt(MyConstants::PP_GAMES_COMPLETED, 1);
  Reopen();
  test->StepSeconds(1.0f);
  // Shows that the prompt's turn had come. Without this check a hidden panel could just mean that
  // no prompt was due.
  EXPECT_EQ(engine::Prefs::Get().GetInt(MyConstants::PP_ASK_FOR_REVIEW_NR), 1) << "the prompt was due";
  // Unlike activeSelf, activeInHierarchy is also false when a parent is switched off, so the check
  // holds whichever object hides the panel.
  EXPECT_FALSE(Find("ReviewPrompt/ReviewPanel")->activeInHierarchy());
  EXPECT_FALSE(Find("TopBar/PlayerChip")->activeSelf());
  Click("TopBar/SettingsButton");
  EXPECT_FALSE(Find("SettingsPanel/Panel/Body/More/Actions/ReviewButton")->activeSelf());
  EXPECT_FALSE(Find("SettingsPanel/Panel/Body/More/Actions/OtherAppsButton")->activeSelf());
  EXPECT_TRUE(Find("SettingsPanel/Panel/Body/More/Actions/EmailButton")->activeSelf());
}

TEST_F(StartScene, TheReviewPromptShowsAfterTheFirstFinishedGame) {
  Open();
  // The count is stored while the app runs and takes effect at the next start, so the test reopens
  // the app. The second gives the prompt time to appear.
  engine::Prefs::Get().SetInt(MyConstants::PP_GAMES_COMPLETED, 1);
  Reopen();
  test->StepSeconds(1.0f);
  EXPECT_TRUE(Find("ReviewPrompt/ReviewPanel")->activeInHierarchy());
  EXPECT_TRUE(Find("TopBar/PlayerChip")->activeSelf());
}

TEST_F(StartScene, AnEntryWithoutContentOpensNothing) {
  Open();
  // A marker value: opening a topic replaces the title, so finding it unchanged shows that the
  // click did not even begin a change.
  GameData::windowTitle = "before";
  Click(Entry(SKELETAL_SYSTEM).gameObject());
  test->StepSeconds(1.0f);
  EXPECT_FALSE(LevelManager::levelChanged);
  EXPECT_EQ(test->runtime().scenes().activeSceneName(), StartSceneBuilder::kSceneName);
  EXPECT_EQ(GameData::windowTitle, "before");
  // The title is static and the fixture resets just levelChanged, so the marker is cleared by hand
  // for the tests that follow.
  GameData::windowTitle.clear();
}

}  // namespace
}  // namespace quorvex
