// The game controller's sections on/off list: its rows, their changes, the
// counts and saving the switched-off sections.
#include "quiz/GameController.h"

#include "engine/core/GameObject.h"
#include "engine/services/Culture.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "players/PlayerManager.h"
#include "quiz/AllNoneController.h"
#include "quiz/GameSceneNames.h"
#include "quiz/Score_PanelViewPresenter.h"

#include <algorithm>
#include <string_view>

namespace quorvex {
namespace {

const std::string kSortKeyPrefix = "1";
const std::string kBasicLevel = "1";
const std::string kAdvancedLevel = "2";
const std::string kBothLevels = "1+2";
constexpr char kBasicLevelDigit = '1';
const std::string kBasicTerm = "Basic";
const std::string kAdvancedTerm = "Advanced";
const std::string kRemovedCountPrefix = "-";

std::string FirstCharacter(const std::string& text) { return text.empty() ? std::string() : text.substr(0, 1); }

// A row without the named child, or a child without a text, is left as it is.
void SetChildText(engine::GameObject& row, const std::string& child, const std::string& text) {
  engine::GameObject* holder = row.FindChild(child);
  if (holder == nullptr) return;
  if (engine::Text* element = engine::Text::FindInChildren(*holder)) element->text = text;
}

void SetLabelText(const std::string& labelName, const std::string& text) {
  engine::GameObject* label = engine::GameObject::Find(labelName);
  if (label == nullptr) return;
  if (engine::Text* element = engine::Text::FindInChildren(*label)) element->text = text;
}

}  // namespace

void GameController::LoadSectionsListPanel() {
  struct Row {
    std::string sortKey;
    Section* section;
  };
  std::vector<Row> rows;
  rows.reserve(sectionsByColor.size());
  // The key puts the level's first character ahead of the name: "Alpha" at level "1+2" gives
  // "11Alpha" and at level "2" gives "12Alpha", so sections whose level starts with 1 come before
  // those starting with 2, by name within each group.
  for (Section& section : sectionsByColor) rows.push_back({kSortKeyPrefix + FirstCharacter(section.level) + section.name, &section});
  const std::string culture = engine::Culture::Current();
  // Names are compared by the rules of the current culture. The sort is stable, so sections with
  // equal keys keep their order from sectionsByColor.
  std::stable_sort(rows.begin(), rows.end(), [&culture](const Row& a, const Row& b) {
    return engine::Culture::Compare(a.sortKey, b.sortKey, culture) < 0;
  });

  engine::GameObject* rowTemplate = sectionItemTemplate.Get();
  engine::GameObject* panel = sectionsListPanel.Get();
  if (rowTemplate != nullptr && panel != nullptr) {
    engine::Localization& localization = engine::Localization::Get();
    for (const Row& row : rows) {
      const Section& section = *row.section;
      engine::GameObject& item = engine::GameObject::Instantiate(*rowTemplate, panel, false);
      // The row carries the section's code as its object name, and SectionItemChanged uses that
      // name as the key for the switch. Renaming a row would break the link.
      item.name = section.code;
      SetChildText(item, GameSceneNames::kRowSectionName, section.name);
      // Only the first character counts here, so a section of level "1+2" is labelled basic.
      const bool basic = !section.level.empty() && section.level.front() == kBasicLevelDigit;
      const std::string levelLabel = localization.Translate(basic ? kBasicTerm : kAdvancedTerm);
      if (engine::Toggle* toggle = item.GetComponent<engine::Toggle>()) {
        // The toggle shows "on" for sections kept in the game, the reverse of the stored removed
        // flag.
        toggle->SetIsOn(!userRemovedSections.Get(section.code));
      }
      SetChildText(item, GameSceneNames::kRowLevelName, levelLabel);
    }
  }
  // Set last, so that changes reported while the rows are being built are ignored by
  // SectionItemChanged and do not write to userRemovedSections.
  sectionListLoadCompleted = true;
}

void GameController::SectionItemChanged(engine::GameObject& option) {
  if (!sectionListLoadCompleted) return;
  const engine::Toggle* toggle = option.GetComponent<engine::Toggle>();
  // Stores the opposite of the toggle's state. A row without a toggle is recorded as removed.
  userRemovedSections.Set(option.name, !(toggle != nullptr && toggle->isOn()));
  if (AllNoneController* toggleAll = allNone.Get()) toggleAll->UpdateOnOffCheck();
}

// Recounts from scratch. A removed section adds to the removed count alone, whatever its level.
void GameController::UpdateSectionNumbers() {
  int basic = 0;
  int advanced = 0;
  int removed = 0;
  for (const Section& section : sectionsByColor) {
    if (userRemovedSections.Get(section.code)) {
      ++removed;
    } else if (section.level == kBasicLevel) {
      ++basic;
    } else if (section.level == kAdvancedLevel) {
      ++advanced;
    } else if (section.level == kBothLevels) {
      // A section on both levels is counted twice, so basic and advanced together can exceed the
      // number of sections in use.
      ++advanced;
      ++basic;
    }
  }
  SetLabelText(GameSceneNames::kBasicCount, std::to_string(basic));
  SetLabelText(GameSceneNames::kAdvancedCount, std::to_string(advanced));
  // Three removed sections show as "-3"; with none removed the label is emptied.
  SetLabelText(GameSceneNames::kRemovedCount, removed != 0 ? kRemovedCountPrefix + std::to_string(removed) : std::string());
  if (Score_PanelViewPresenter* score = score_PanelViewPresenter.Get()) {
    // The advanced count is used when there is one: 40 advanced and 25 basic give 40, while 0
    // advanced and 25 basic give 25.
    score->totalSections = advanced != 0 ? advanced : basic;
  }
}

void GameController::SaveSectionsListPanel() {
  std::vector<std::string> removedCodes;
  // A section switched off and on again may remain in the map with the value false, so the flag is
  // tested and not just the presence of the code.
  for (const auto& [code, removed] : userRemovedSections) {
    if (removed) removedCodes.push_back(code);
  }
  if (PlayerManager* players = playerManager.Get()) players->SaveRemovedSections(gameID, removedCodes);
  // The counts are refreshed even when no player manager is there to save the codes.
  UpdateSectionNumbers();
}

}  // namespace quorvex
