/*
 * Edits a line of UTF-8 text while the field has focus. Update reads the frame's typing and keys,
 * Insert and Erase build a changed copy, and ApplyText stores it, limits it, refreshes the label
 * and notifies listeners. The caret counts characters as Utf8 does, not bytes, and is converted to
 * a byte offset just before an edit. Focus starts with a press or ActivateInputField and ends
 * through DeactivateInputField, which reports the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// Typed control characters (below the space, and DEL) are not text.
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// Works byte by byte, yet keeps multi-byte characters whole, because in UTF-8 their bytes are all
// 0x80 or above.
std::string PrintableOnly(std::string_view typed) {
  std::string printable;
  for (const char byte : typed) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= kFirstPrintable && code != kDelete) printable.push_back(byte);
  }
  return printable;
}

}  // namespace

std::size_t InputField::length() const { return Utf8::Length(text_); }

void InputField::ApplyText(std::string text, bool notify) {
  // A limit of 0 or less means no limit.
  if (characterLimit > 0) text = std::string(Utf8::Prefix(text, static_cast<std::size_t>(characterLimit)));
  const bool changed = text != text_;
  text_ = std::move(text);
  // Shorter text may leave the caret past the end. Caret and label are both brought up to date
  // before listeners run.
  caret_ = std::min(caret_, length());
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
  caret_ = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(length())));
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = length();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the notice, so a listener that deactivates the field again does not set off a
  // second one.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::FinishEditing() {
  EventSystem* eventSystem = EventSystem::current();
  if (eventSystem != nullptr && eventSystem->currentSelectedGameObject() == &gameObject()) {
    eventSystem->SetSelectedGameObject(nullptr);  // deselecting ends the edit
  }
  // Ends the edit when this field was not the selected object; if deselecting already ended it,
  // this does nothing.
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  if (!AcceptsPointer(eventData)) return;
  Select();
  ActivateInputField();
}

void InputField::OnEnable() {
  focused_ = false;  // a copy of a focused field starts unfocused
  UpdateLabel();
}

void InputField::Update() {
  if (!focused_ || !IsInteractable()) return;
  const Input& input = Input::Get();
  // Typing goes in before the keys are handled, so a Backspace in the same frame removes the last
  // character typed.
  Insert(PrintableOnly(input.inputString()));
  if (input.GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    --caret_;
    Erase(caret_, 1);
  }
  if (input.GetKeyDown(KeyCode::Delete)) Erase(caret_, 1);
  if (input.GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) --caret_;
  if (input.GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(caret_ + 1, length());
  if (input.GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (input.GetKeyDown(KeyCode::End)) caret_ = length();
  // Handled last, so the frame's other edits are part of the text reported at the end.
  if (input.GetKeyDown(KeyCode::Return)) FinishEditing();
}

void InputField::Insert(std::string_view typed) {
  if (typed.empty()) return;
  std::size_t room = Utf8::Length(typed);
  if (characterLimit > 0) {
    const auto limit = static_cast<std::size_t>(characterLimit);
    // The sizes are unsigned: text already over the limit would wrap to a huge room without this
    // check.
    room = std::min(room, limit > length() ? limit - length() : 0);
  }
  if (room == 0) return;
  std::string updated = text_;
  updated.insert(Utf8::ByteOffset(text_, caret_), Utf8::Prefix(typed, room));
  // Moved before ApplyText, so listeners see the caret after the new text. Typing two characters
  // at 3 puts it at 5.
  caret_ += room;
  ApplyText(std::move(updated), true);
}

void InputField::Erase(std::size_t first, std::size_t count) {
  const std::size_t begin = Utf8::ByteOffset(text_, first);
  const std::size_t end = Utf8::ByteOffset(text_, first + count);
  // An empty range changes nothing and sends no notice.
  if (begin >= end) return;
  std::string updated = text_;
  updated.erase(begin, end - begin);
  ApplyText(std::move(updated), true);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.Get()) label->text = text_;
  // The hint shows only while the text is empty.
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace engine
