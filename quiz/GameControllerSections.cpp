// The game controller's loading of the section table from the topic's files.
#include "quiz/GameController.h"

#include "catalogue/MyConstants.h"
#include "engine/core/Log.h"
#include "engine/services/Prefs.h"
#include "quiz/SectionDataReader.h"
#include "quiz/SectionFiles.h"

namespace quorvex {

// Builds one Section per table entry from the topic's data and names, with the PP_FEMALE_ON
// setting passed to the reader.
void GameController::FillSectionsLists() {
  const std::string resourceName = MyConstants::ResourceFileName(gameID);
  const TextResource names = SectionFiles::LoadNames(resourceName);
  const TextResource data = SectionFiles::LoadData(resourceName);
  const SectionEntries read =
      SectionDataReader::Read(data, names, engine::Prefs::Get().GetInt(MyConstants::PP_FEMALE_ON));
  for (const SectionEntry& entry : read.entries) {
    auto section = std::make_unique<Section>(entry.code);
    section->name = entry.name;
    section->level = entry.level;
    section->divided = entry.divided;
    section->zone = entry.zone;
    // Kept so that TranslateScreen_Norbex can find this section's name again in a freshly read
    // name list.
    section->jsonIndex = entry.jsonIndex;
    section->InitLabel();
    // Ownership passes to the list here, so the section must be completely filled in before this
    // line.
    sectionsByColor.Add(entry.color, std::move(section));
  }
  // Logged after the loop, so entries that came along with an error are still added.
  if (!read.error.empty()) engine::Log::Error(read.error);
}

}  // namespace quorvex
