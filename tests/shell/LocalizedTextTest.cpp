/*
 * Checks that texts bound to a term follow the interface language. A single canvas holds a plain,
 * an upper-cased, a hidden and an unknown term, and the test then switches through several
 * languages and reads the texts by their path. No frame runs between a switch and the checks after
 * it, so the new wording has to be there when SetLanguage returns.
 */
#include "shell/LocalizedText.h"

#include "ShellTestSupport.h"
#include "engine/services/Localization.h"
#include "engine/testing/TestRuntime.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

using engine::GameObject;

LocalizedText& Term(GameObject& parent, const char* name, const char* term, bool upperCase = false) {
  engine::Text& text = testsupport::TextIn(name, parent);
  auto& localized = text.gameObject().AddComponent<LocalizedText>();
  // The term is set after the component has been added, so it is not yet known while AddComponent
  // runs.
  localized.term = term;
  localized.upperCase = upperCase;
  return localized;
}

TEST(LocalizedText, EveryTextThatShowsATermIsShownAgainInTheNewLanguageHiddenOrNot) {
  engine::TestRuntime test;
  engine::Localization::Get().SetLanguage("English");
  testsupport::LoadSceneBuiltBy(test.runtime().scenes(), "Start", [] {
    GameObject& canvas = testsupport::Ui("Canvas");
    Term(canvas, "Shown", "Player");
    Term(canvas, "Title", "CONTACT", true);
    GameObject& hidden = testsupport::Ui("HiddenPanel", &canvas);
    Term(hidden, "InPanel", "Player");
    // Hidden before the first frame, so the text inside has not been active when the language
    // first changes.
    hidden.SetActive(false);
    Term(canvas, "Unknown", "no such term");
  });
  GameObject& canvas = *GameObject::Find("Canvas");
  // The path is looked up on every call and reaches into hidden panels. It must name an existing
  // child, because the result is not checked for null.
  auto text = [&](const char* path) { return canvas.FindChild(path)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("Shown"), "Player");
  EXPECT_EQ(text("Title"), "CONTACT");
  EXPECT_EQ(text("Unknown"), "no such term");

  engine::Localization::Get().SetLanguage("Turkish");
  EXPECT_EQ(text("Shown"), "Oyuncu");
  EXPECT_EQ(text("Title"), "İLETİŞİM") << "upper-cased by the Turkish rules";
  canvas.FindChild("HiddenPanel")->SetActive(true);
  EXPECT_EQ(text("HiddenPanel/InPanel"), "Oyuncu") << "a panel first shown later shows the current language";

  engine::Localization::Get().SetLanguage("German");
  EXPECT_EQ(text("HiddenPanel/InPanel"), "Spieler");
  canvas.FindChild("HiddenPanel")->SetActive(false);
  engine::Localization::Get().SetLanguage("Spanish");
  EXPECT_EQ(text("HiddenPanel/InPanel"), "Jugador") << "a hidden text follows as well";

  // A destroyed text no longer listens.
  GameObject::Destroy(*canvas.FindChild("Shown"));
  // Lets the destruction finish before the next switch, which would otherwise still find the text.
  test.Step();
  engine::Localization::Get().SetLanguage("French");
  EXPECT_EQ(text("HiddenPanel/InPanel"), "Joueur");
}

}  // namespace
}  // namespace quorvex
