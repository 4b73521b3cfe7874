#pragma once

#include "catalogue/AudioController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace quorvex {

// A message window with a title, a message and up to two buttons. Each shown
// button runs the caller's action, then closes the window with a click sound.
class Modal_WindowViewPresenter : public engine::Component {
  ENGINE_COMPONENT(Modal_WindowViewPresenter)

 public:
  using Action = std::function<void()>;

  static constexpr const char* kShowTween = "ShowModalWindow";

  // Set by the scene. A button's caption is the first text in its object or below it.
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Button> button1;
  engine::Ref<engine::Button> button2;
  // The scene's sound-effect player, found when the window starts.
  engine::Ref<AudioController> audioController;

  void Start() override;

  // A button whose text is absent is hidden and keeps its listeners; an
  // empty text shows the button with an empty caption. The listeners added
  // by an earlier call are replaced; those the scene set stay.
  void ShowWindow(const std::string& inTitle, const std::string& inMessage,
                  const std::optional<std::string>& button1_text, Action button1_action,
                  const std::optional<std::string>& button2_text, Action button2_action);
  void Close();

 private:
  void SetUpButton(engine::Button* button, const std::optional<std::string>& text, Action action);
};

}  // namespace quorvex
