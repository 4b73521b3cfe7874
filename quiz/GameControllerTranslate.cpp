// The game controller's re-reading of the section names after a change of
// the interface language or of the Latin names setting.
#include "quiz/GameController.h"

#include "catalogue/MyConstants.h"
#include "quiz/SectionDataReader.h"
#include "quiz/SectionFiles.h"
#include "quiz/Score_PanelViewPresenter.h"

namespace quorvex {
namespace {

const std::optional<std::string>* NameOf(const SectionNames& read, const Section& section) {
  const auto index = static_cast<std::size_t>(section.jsonIndex);
  if (section.jsonIndex < 0 || index >= read.names.size() || !read.names[index]) return nullptr;
  return &read.names[index];
}

}  // namespace

void GameController::TranslateScreen_Norbex() {
  const SectionNames read = SectionDataReader::ReadNames(SectionFiles::LoadNames(MyConstants::ResourceFileName(gameID)));
  if (!read.error.empty()) {
    ReportOnce(read.error);
    return;
  }
  engine::Text* text = text2Find.Get();

  if (studyMode || reviewMode) {
    if (const Section* pick = sectionMarkedStudyMode; pick != nullptr && text != nullptr && !text->text.empty()) {
      if (const auto* name = NameOf(read, *pick)) text->text = **name;
    }
    if (!showAllLabels) return;
    for (Section& section : sectionsByColor) {
      if (const auto* name = NameOf(read, section)) section.name = **name;
      section.InitLabel();
    }
    return;
  }

  // Play: only the shown target's name changes; later targets keep the names read at set-up.
  if (section2Find != nullptr && text != nullptr) {
    if (const auto* name = NameOf(read, *section2Find)) text->text = **name;
  }
  if (Score_PanelViewPresenter* score = score_PanelViewPresenter.Get()) score->UpdateScoreLabels();
}

}  // namespace quorvex
