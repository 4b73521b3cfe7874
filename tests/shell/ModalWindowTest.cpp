/*
 * Tests a message window with one or two buttons, from opening to the click that closes it. The
 * fixture builds the window hidden, together with the sound controller, and Show opens it and runs
 * one frame. Clicks are made by invoking a button's event, and their effects are checked at once,
 * without another frame. The actions add their names to calls, which records both what ran and in
 * which order.
 */
#include "shell/Modal_WindowViewPresenter.h"

#include "ShellTestSupport.h"
#include "catalogue/MyConstants.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvex {
namespace {

using engine::GameObject;
using testsupport::ButtonIn;
using testsupport::TextIn;
using testsupport::Ui;

class ModalWindowTest : public ::testing::Test {
 protected:
  ModalWindowTest() {
    testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [] {
      GameObject& sounds = GameObject::Create("AudioController");
      sounds.AddComponent<engine::AudioSource>();
      auto& audio = sounds.AddComponent<AudioController>();
      // The clip's name is what the list of played sounds returns in the checks.
      audio.soundButtonClick = engine::AudioClip::FromFile("click", "click.wav");
      GameObject& window = Ui("ModalWindow");
      auto& modal = window.AddComponent<Modal_WindowViewPresenter>();
      modal.title = TextIn("Title", window);
      modal.message = TextIn("Message", window);
      modal.button1 = ButtonIn("Button1", &window);
      modal.button2 = ButtonIn("Button2", &window);
      auto& show = window.AddComponent<engine::TweenAnimation>();
      show.id = Modal_WindowViewPresenter::kShowTween;
      show.kind = engine::TweenAnimationKind::Scale;
      show.from = engine::Vector3{0.9f, 0.9f, 1.0f};
      show.to = engine::Vector3{1.0f, 1.0f, 1.0f};
      show.duration = 0.25f;
      // Since it does not play by itself, a running tween shows that opening the window started
      // it.
      show.autoPlay = false;
      window.SetActive(false);
    });
    test.Step();
    window = FindWindow();
    engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 1);
  }
  // The window is hidden, so lookups by type do not see it.
  static Modal_WindowViewPresenter* FindWindow() {
    for (engine::Scene* scene : engine::Runtime::Current().scenes().loadedScenes()) {
      // Only the root objects themselves are searched, not their children, so the window has to be
      // built without a parent.
      for (std::size_t i = 0; i < scene->rootCount(); ++i) {
        if (auto* found = scene->GetRoot(i).GetComponent<Modal_WindowViewPresenter>()) return found;
      }
    }
    return nullptr;
  }
  static std::string Caption(engine::Button& button) { return engine::Text::FindInChildren(button.gameObject())->text; }
  // Shows the window and lets it start, as the frame after its opening does.
  void Show(const std::optional<std::string>& text1, Modal_WindowViewPresenter::Action action1,
            const std::optional<std::string>& text2, Modal_WindowViewPresenter::Action action2) {
    // A missing text hides its button, while an empty one shows it without a caption. The actions
    // are moved on because Show owns its copies.
    window->ShowWindow("Title", "Message", text1, std::move(action1), text2, std::move(action2));
    test.Step();
  }

  engine::TestRuntime test;
  Modal_WindowViewPresenter* window = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ModalWindowTest, OneButtonRunsItsActionThenClosesWithTheClickSound) {
  ASSERT_NE(window, nullptr);
  Show(
      "OK", [this] { calls.push_back("ok"); }, std::nullopt, nullptr);
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(window->title->text, "Title");
  EXPECT_EQ(window->message->text, "Message");
  EXPECT_TRUE(window->button1->gameObject().activeSelf());
  EXPECT_EQ(Caption(*window->button1), "OK");
  EXPECT_FALSE(window->button2->gameObject().activeSelf());
  EXPECT_TRUE(window->gameObject().GetComponent<engine::TweenAnimation>()->IsPlaying());

  window->button1->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(test.sounds().OneShotNames(), std::vector<std::string>{"click"});
}

TEST_F(ModalWindowTest, ASecondShowReplacesTheRunTimeListenersAndKeepsTheScenesOwn) {
  // A persistent listener belongs to the scene. Opening the window replaces only those added at
  // run time, so this one is expected to run first and to survive both calls of Show.
  window->button1->onClick.AddPersistentListener([this] { calls.push_back("scene"); });
  Show(
      "First", [this] { calls.push_back("first"); }, "Two", [this] { calls.push_back("two"); });
  Show(
      "Second", [this] { calls.push_back("second"); }, std::nullopt, nullptr);
  EXPECT_EQ(Caption(*window->button1), "Second");
  EXPECT_EQ(Caption(*window->button2), "Two") << "a hidden button keeps its caption";
  window->button1->onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "second"}));
  // Closing plays one click, so a closing listener left over from the first Show would make it
  // two.
  EXPECT_EQ(test.sounds().OneShotNames().size(), 1u) << "closed once";
  // The hidden button kept its listeners.
  EXPECT_EQ(window->button2->onClick.runtimeCount(), 2u);
}

TEST_F(ModalWindowTest, AnEmptyCaptionStillShowsItsButtonAndClosingWithSoundOffIsSilent) {
  // The fixture has turned sounds on, so this has to come after it and before the click.
  engine::Prefs::Get().SetInt(MyConstants::PP_SOUNDS_ON, 0);
  Show("", nullptr, "", [this] { calls.push_back("two"); });
  EXPECT_TRUE(window->button1->gameObject().activeSelf());
  EXPECT_EQ(Caption(*window->button1), "");
  // Without an action the click still closes the window, and calls stays empty because the other
  // button's action must not run.
  window->button1->onClick.Invoke();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(test.sounds().OneShotNames().empty());
}

}  // namespace
}  // namespace quorvex
