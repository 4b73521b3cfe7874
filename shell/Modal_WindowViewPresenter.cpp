/*
 * Fills a message window and shows it. ShowWindow writes the texts, sets up both buttons, and only
 * then activates the object and restarts its tween. A press ends in Close, which plays the click
 * sound and hides the object again.
 */
#include "shell/Modal_WindowViewPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace quorvex {

void Modal_WindowViewPresenter::Start() { audioController = engine::GameObject::FindObjectOfType<AudioController>(); }

void Modal_WindowViewPresenter::ShowWindow(const std::string& inTitle, const std::string& inMessage,
                                           const std::optional<std::string>& button1_text, Action button1_action,
                                           const std::optional<std::string>& button2_text, Action button2_action) {
  if (engine::Text* label = title.Get()) label->text = inTitle;
  if (engine::Text* label = message.Get()) label->text = inMessage;
  SetUpButton(button1.Get(), button1_text, std::move(button1_action));
  SetUpButton(button2.Get(), button2_text, std::move(button2_action));
  gameObject().SetActive(true);
  // From its beginning, so the window comes in the same way at every opening.
  engine::TweenManager::Restart(kShowTween);
}

void Modal_WindowViewPresenter::SetUpButton(engine::Button* button, const std::optional<std::string>& text,
                                            Action action) {
  if (button == nullptr) return;
  button->gameObject().SetActive(text.has_value());
  if (!text) return;
  if (engine::Text* caption = engine::Text::FindInChildren(button->gameObject())) caption->text = *text;
  // Cleared before adding, or the action of an earlier ShowWindow would run again at the next
  // press.
  button->onClick.RemoveAllListeners();
  // Calling an empty std::function throws, so a null action adds no listener and the button merely
  // closes the window.
  if (action) button->onClick.AddListener(std::move(action));
  button->onClick.AddListener([self = engine::Ref<Modal_WindowViewPresenter>(this)] {
    if (Modal_WindowViewPresenter* window = self.Get()) window->Close();
  });
}

void Modal_WindowViewPresenter::Close() {
  // Without a sound player the window still closes, only silently.
  if (AudioController* audio = audioController.Get()) audio->PlaySound(BUTTON_CLICK);
  gameObject().SetActive(false);
}

}  // namespace quorvex
