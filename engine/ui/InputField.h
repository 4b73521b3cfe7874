#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Text;

// A one-line text field. Pressing it focuses it; while focused it takes the
// text typed in each frame at the caret, Backspace and Delete remove a
// character, the arrows, Home and End move the caret, and Return ends the
// edit. onValueChanged reports each change of the text, onEndEdit the text
// when the field loses focus.
class InputField : public Selectable {
  ENGINE_COMPONENT(InputField)

 public:
  // Shows the text.
  Ref<Text> textComponent;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  // The most characters (code points) the text holds; 0 for no limit.
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  // UTF-8.
  const std::string& text() const { return text_; }
  // Cut to characterLimit.
  void SetText(std::string_view text) { ApplyText(std::string(text), true); }
  void SetTextWithoutNotify(std::string_view text) { ApplyText(std::string(text), false); }

  // In characters from the start, 0 to the length of the text.
  int caretPosition() const { return static_cast<int>(caret_); }
  void SetCaretPosition(int position);

  bool isFocused() const { return focused_; }
  // Focuses the field with the caret at the end of the text.
  void ActivateInputField();
  // Ends the edit: the field loses focus and reports onEndEdit.
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnEnable() override;
  // A field switched off loses its focus without reporting an end of edit.
  void OnDisable() override { focused_ = false; }
  void Update() override;

 private:
  void ApplyText(std::string text, bool notify);
  void Insert(std::string_view typed);
  void Erase(std::size_t first, std::size_t count);
  // Ends the edit and gives up the selection, so the next press focuses again.
  void FinishEditing();
  std::size_t length() const;
  void UpdateLabel();

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine
