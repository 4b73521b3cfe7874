/*
 * Drives a text input field with scripted clicks, typed text and key presses, and checks its text,
 * focus, caret and callbacks. Focus, Type and Press each queue input on the script and then run
 * it, so the field has handled it when they return. Listeners added in MakeField collect the
 * reported texts in two lists, and comparing a whole list also catches a report too many.
 */
#include "ControlTestSupport.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using testsupport::ControlTest;

// The field is 300 x 40 around its centre, so it starts at x = 350 and kElsewhere lies well
// outside it.
constexpr Vector2 kFieldCentre{500, 250};
constexpr Vector2 kElsewhere{100, 100};

class InputFieldTest : public ControlTest {
 protected:
  InputField& MakeField() {
    GameObject& object = MakeElement("Name", kFieldCentre, {300, 40});
    auto& field = object.AddComponent<InputField>();
    field.textComponent = &MakeRect("Text", &object).AddComponent<Text>();
    field.placeholder = &MakeRect("Placeholder", &object).AddComponent<Text>();
    field.onValueChanged.AddListener([this](std::string text) { changes.push_back(text); });
    field.onEndEdit.AddListener([this](std::string text) { ends.push_back(text); });
    // Gives a click at kElsewhere another element to land on.
    MakeElement("Background", kElsewhere, {50, 50});
    return field;
  }

  // Focuses the field with a tap of the mouse.
  void Focus() {
    script.Click(kFieldCentre);
    RunScript();
  }

  void Type(const std::string& text) {
    script.Type(text).NextFrame();
    RunScript();
  }

  void Press(KeyCode key) {
    script.KeyPress(key);
    RunScript();
  }

  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocused) {
  InputField& field = MakeField();
  Type("ignored");
  EXPECT_EQ(field.text(), "");

  Focus();
  EXPECT_TRUE(field.isFocused());
  EXPECT_EQ(eventSystem().currentSelectedGameObject(), &field.gameObject());
  Type("Anna");
  Press(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "Ann");
  EXPECT_EQ(field.textComponent->text, "Ann");
  EXPECT_FALSE(field.placeholder->enabled());
  // Text typed in one go is reported once, not once per character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Anna", "Ann"}));
  EXPECT_TRUE(ends.empty());

  Press(KeyCode::Return);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
  Type("x");
  EXPECT_EQ(field.text(), "Ann");
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditAndAPressOnTheFieldResumesIt) {
  InputField& field = MakeField();
  Focus();
  Type("Li");
  script.Click(kElsewhere);
  RunScript();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Li"}));

  Focus();
  // The new letter lands after the kept text, so the caret is at its end when the edit resumes.
  Type("n");
  EXPECT_EQ(field.text(), "Lin");
}

TEST_F(InputFieldTest, CaretMovesAndEditsByCharacterNotByte) {
  InputField& field = MakeField();
  Focus();
  Type("Zo\xC3\xAB");  // "Zoë"
  // The last letter takes two bytes, so the text has four bytes but three caret steps.
  EXPECT_EQ(field.caretPosition(), 3);
  Press(KeyCode::Home);
  Type("_");
  EXPECT_EQ(field.text(), "_Zo\xC3\xAB");
  Press(KeyCode::End);
  Press(KeyCode::Backspace);
  EXPECT_EQ(field.text(), "_Zo");
  // From the end of "_Zo" the caret steps back to 2. Delete then removes the letter after it, so
  // the caret stays at 2.
  Press(KeyCode::LeftArrow);
  Press(KeyCode::Delete);
  EXPECT_EQ(field.text(), "_Z");
  EXPECT_EQ(field.caretPosition(), 2);
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetText) {
  InputField& field = MakeField();
  field.characterLimit = 4;
  Focus();
  // The limit counts characters: the four kept here take five bytes, and a cut at four bytes would
  // lose the "g".
  Type("J\xC3\xBCrgen");  // "Jürgen"
  EXPECT_EQ(field.text(), "J\xC3\xBCrg");
  // A full field drops further typing without reporting a change, so the list below has no entry
  // for it.
  Type("x");
  EXPECT_EQ(field.text(), "J\xC3\xBCrg");

  field.SetText("Christina");
  EXPECT_EQ(field.text(), "Chri");
  EXPECT_EQ(changes, (std::vector<std::string>{"J\xC3\xBCrg", "Chri"}));
}

TEST_F(InputFieldTest, ControlCharactersAreNotTyped) {
  InputField& field = MakeField();
  Focus();
  // The literal is split because a hex escape takes in all hex digits that follow, and "c" is one.
  Type("a\tb\x7F" "c");
  EXPECT_EQ(field.text(), "abc");
}

TEST_F(InputFieldTest, SetTextReportsOnlyWhenAskedAndChanged) {
  InputField& field = MakeField();
  EXPECT_TRUE(field.placeholder->enabled());
  field.SetTextWithoutNotify("Player");
  // The text is already "Player", so this call reports nothing.
  field.SetText("Player");
  field.SetText("Mia");
  EXPECT_EQ(changes, (std::vector<std::string>{"Mia"}));
  EXPECT_EQ(field.textComponent->text, "Mia");
  field.SetText("");
  EXPECT_TRUE(field.placeholder->enabled());
}

TEST_F(InputFieldTest, SwitchingTheFieldOffDropsTheFocusSilently) {
  InputField& field = MakeField();
  Focus();
  // Unlike Return or a press elsewhere, this reports no end of the edit, and switching the object
  // on again does not bring the focus back.
  field.gameObject().SetActive(false);
  field.gameObject().SetActive(true);
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, NotInteractableFieldDoesNotFocus) {
  InputField& field = MakeField();
  field.interactable = false;
  Focus();
  EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace engine
