/*
 * Ties one section's state to its scene objects. The constructor finds those objects by names
 * built from the code, and the marking methods then recolour them through ChangeColor. baseColor
 * is the colour a section falls back to: it starts out clear, a right or wrong answer replaces it,
 * and UnmarkSection returns to it. Scene objects that were not found are skipped, so a section
 * with only one view works with the same calls.
 */
#include "quiz/Section.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/tween/TweenShortcutsWorld.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/BlankText.h"
#include "platform/NativeTTS.h"
#include "quiz/GameSceneNames.h"
#include "quiz/InfoSectionManager.h"
#include "quiz/Label_ItemViewPresenter.h"

#include <utility>

namespace quorvex {
namespace {

void SetLabelText(engine::GameObject* label, const std::string& text) {
  if (label == nullptr) return;
  if (engine::Text* element = engine::Text::FindInChildren(*label)) element->text = text;
}

Label_ItemViewPresenter* PresenterOf(engine::GameObject* label) {
  return label ? label->GetComponent<Label_ItemViewPresenter>() : nullptr;
}

void LimitToMasks(engine::GameObject* image) {
  if (image == nullptr) return;
  if (auto* renderer = image->GetComponent<engine::SpriteRenderer>()) {
    renderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  }
}

}  // namespace

// The member code is used from here on, because newCode has been moved from. The objects are
// looked up before HideLabel switches the labels off, since the search covers active objects only.
// One label is enough; the error is logged when both are absent.
Section::Section(std::string newCode) : code(std::move(newCode)) {
  sectionImage1 = engine::GameObject::Find(GameSceneNames::SectionImage(code, false));
  sectionImage2 = engine::GameObject::Find(GameSceneNames::SectionImage(code, true));
  sectionLabel1 = engine::GameObject::Find(GameSceneNames::Label(code, false));
  sectionLabel2 = engine::GameObject::Find(GameSceneNames::Label(code, true));
  sectionMark = engine::GameObject::Find(GameSceneNames::SectionMark(code));
  if (!sectionLabel1 && !sectionLabel2) {
    engine::Log::Error("ERROR in " + code + ": no gameobject for label found");
  } else {
    HideLabel();
  }
  infoSectionManager = engine::GameObject::FindObjectOfType<InfoSectionManager>();
}

void Section::TweenRendererColor(engine::GameObject* object, engine::Color color, float delay) {
  if (object == nullptr) return;
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) return;
  engine::DOColor(*renderer, color, kColorTweenSeconds).SetDelay(delay);
}

void Section::ChangeColor(engine::Color color, float delay) {
  TweenRendererColor(sectionImage1.Get(), color, delay);
  TweenRendererColor(sectionImage2.Get(), color, delay);
  const engine::Color markColor = color == engine::Color::Clear() ? engine::Color::White() : color;
  TweenRendererColor(sectionMark.Get(), markColor, delay);
}

// Leaves isMarked and baseColor alone, so the mark is temporary and UnmarkSection takes it back.
void Section::MarkSection() { ChangeColor(COLOR_MARKED, 0.0f); }

void Section::MarkSectionStudyMode() {
  ChangeColor(COLOR_MARKED, 0.0f);
  isMarked = true;
}

// Before an answer baseColor is clear, so the images fade out and the marker turns white; after
// MarkSectionOK(1) the section goes back to yellow instead.
void Section::UnmarkSection(float delay) { ChangeColor(baseColor, delay); }

void Section::MarkSectionOK(std::int32_t numberOfFails) {
  const engine::Color found = numberOfFails == 0 ? COLOR_GREEN : COLOR_YELLOW;
  ChangeColor(found, 0.0f);
  isMarked = true;
  baseColor = found;
}

void Section::MarkSectionWrong() {
  ChangeColor(COLOR_RED, 0.0f);
  isMarked = true;
  baseColor = COLOR_RED;
}

// Shows the same red as a wrong answer but stores nothing, so UnmarkSection restores the earlier
// colour.
void Section::MarkSectionBlink() { ChangeColor(COLOR_RED, 0.0f); }

void Section::MarkSectionDisabled(bool colored) {
  if (colored) ChangeColor(COLOR_DISABLED, 0.0f);
  // From here on ShowLabel and HideLabel both return at once, so the labels stay as they are now;
  // a label that should be hidden must be hidden before this call.
  isEnabled = false;
  if (engine::GameObject* mark = sectionMark.Get()) mark->SetActive(false);
  LimitToMasks(sectionImage1.Get());
  LimitToMasks(sectionImage2.Get());
}

// The constructor sets only the code, so this has to run after name is filled in, and again after
// each change of name.
void Section::InitLabel() {
  SetLabelText(sectionLabel1.Get(), name);
  SetLabelText(sectionLabel2.Get(), name);
}

void Section::ShowLabel() {
  if (!isEnabled) return;
  if (auto* presenter = PresenterOf(sectionLabel1.Get())) presenter->Show();
  if (auto* presenter = PresenterOf(sectionLabel2.Get())) presenter->Show();
}

void Section::HideLabel() {
  if (!isEnabled) return;
  if (auto* presenter = PresenterOf(sectionLabel1.Get())) presenter->Hide();
  if (auto* presenter = PresenterOf(sectionLabel2.Get())) presenter->Hide();
}

void Section::ShowInfo(engine::Vector2 initPosition) {
  if (InfoSectionManager* info = infoSectionManager.Get()) info->ShowInfo(name, initPosition);
}

void Section::SpeakInfo() const {
  if (engine::Prefs::Get().GetInt(MyConstants::PP_VOICES_ON) != 1 || IsBlank(name)) return;
  NativeTTS::Speak(name, engine::Localization::Get().currentCulture());
}

}  // namespace quorvex
