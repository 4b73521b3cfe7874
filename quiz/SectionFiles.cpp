/*
 * Turns a topic's resource name into paths and loads the text found there. The names file follows
 * the Latin setting first, then the interface language, with English as the fallback.
 */
#include "quiz/SectionFiles.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/services/Resources.h"

namespace quorvex {
namespace {

const std::string kGameFolder = "Game/";
const std::string kDataSuffix = "-Data";

TextResource Load(std::string path) {
  // The path moves into the result first, so the load must read `resource.path`; `path` is
  // moved-from by then.
  TextResource resource{std::move(path), std::nullopt};
  resource.text = engine::Resources::Get().LoadText(resource.path);
  return resource;
}

}  // namespace

std::string SectionFiles::DataPath(const std::string& resourceName) {
  return kGameFolder + resourceName + "/" + resourceName + kDataSuffix;
}

std::string SectionFiles::NamesPath(const std::string& resourceName, const std::string& language) {
  return kGameFolder + resourceName + "/" + resourceName + "-" + language;
}

std::string SectionFiles::NamesLanguage() {
  if (engine::Prefs::Get().GetInt(MyConstants::PP_LATIN_ON) == 1) return kLatin;
  return engine::Localization::Get().currentLanguage();
}

TextResource SectionFiles::LoadData(const std::string& resourceName) { return Load(DataPath(resourceName)); }

TextResource SectionFiles::LoadNames(const std::string& resourceName) {
  TextResource chosen = Load(NamesPath(resourceName, NamesLanguage()));
  // Tests presence, not content: a names file that exists but is empty is kept, with no fallback.
  if (chosen.text) return chosen;
  return Load(NamesPath(resourceName, kFallbackLanguage));
}

}  // namespace quorvex
