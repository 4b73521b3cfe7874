#include "quiz/SectionDataReader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace quorvex {
namespace {

using nlohmann::json;

constexpr std::string_view kDataKind = "Section data file";
constexpr std::string_view kNamesKind = "Section names file";
constexpr std::string_view kGirlOnly = "F";
constexpr std::string_view kBoyOnly = "M";
constexpr int kFemaleOff = 0;
constexpr int kFemaleOn = 1;
constexpr std::array<std::string_view, 5> kDataKeys = {"code", "level", "divided", "zone", "color"};
constexpr std::string_view kNameKey = "name";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

constexpr std::string_view kNothingLoaded = "no sections are loaded";
constexpr std::string_view kNamesKept = "the names shown are kept";

std::string FileError(std::string_view kind, const std::string& path, std::string_view problem,
                      std::string_view consequence) {
  return std::string(kind) + " " + Quoted(path) + " " + std::string(problem) + "; " + std::string(consequence);
}

std::string ElementError(std::string_view kind, const std::string& path, std::size_t element, std::string_view problem,
                         std::size_t loaded) {
  return std::string(kind) + " " + Quoted(path) + ", element " + std::to_string(element) + ": " + std::string(problem) +
         "; loading of the sections stops here (" + std::to_string(loaded) + " loaded)";
}

// The file's JSON array, or the error that keeps it from being one.
std::optional<json> ParseArray(std::string_view kind, const TextResource& file, std::string& error,
                               std::string_view consequence = kNothingLoaded) {
  if (!file.text) {
    error = FileError(kind, file.path, "is missing", consequence);
    return std::nullopt;
  }
  json parsed = json::parse(*file.text, nullptr, false);
  if (parsed.is_discarded()) {
    error = FileError(kind, file.path, "is not valid JSON", consequence);
    return std::nullopt;
  }
  if (!parsed.is_array()) {
    error = FileError(kind, file.path, "does not hold a JSON array", consequence);
    return std::nullopt;
  }
  return parsed;
}

const std::string* StringValue(const json& element, std::string_view key) {
  if (!element.is_object()) return nullptr;
  const auto found = element.find(key);
  if (found == element.end() || !found->is_string()) return nullptr;
  return found->get_ptr<const std::string*>();
}

std::string MissingString(std::string_view key) { return Quoted(key) + " is missing or not a string"; }

bool IsSkipped(const std::string& divided, int femaleSetting) {
  return (divided == kGirlOnly && femaleSetting == kFemaleOff) || (divided == kBoyOnly && femaleSetting == kFemaleOn);
}

}  // namespace

SectionEntries SectionDataReader::Read(const TextResource& data, const TextResource& names, int femaleSetting) {
  SectionEntries result;
  const std::optional<json> dataArray = ParseArray(kDataKind, data, result.error);
  if (!dataArray) return result;
  const std::optional<json> namesArray = ParseArray(kNamesKind, names, result.error);
  if (!namesArray) return result;

  std::set<std::string, std::less<>> colorsSeen;
  for (std::size_t i = 0; i < dataArray->size(); ++i) {
    const json& element = (*dataArray)[i];
    const std::size_t loaded = result.entries.size();
    std::array<const std::string*, kDataKeys.size()> values{};
    for (std::size_t k = 0; k < kDataKeys.size(); ++k) {
      values[k] = StringValue(element, kDataKeys[k]);
      if (values[k] == nullptr) {
        result.error = ElementError(kDataKind, data.path, i, MissingString(kDataKeys[k]), loaded);
        return result;
      }
    }
    const auto& [code, level, divided, zone, color] = values;
    if (!colorsSeen.insert(*color).second) {
      result.error =
          ElementError(kDataKind, data.path, i, "colour key " + Quoted(*color) + " is used by an earlier element", loaded);
      return result;
    }
    if (i >= namesArray->size()) {
      result.error = ElementError(kNamesKind, names.path, i,
                                  "no such element for " + Quoted(*code) + " (the names array is shorter than the data array)",
                                  loaded);
      return result;
    }
    if (IsSkipped(*divided, femaleSetting)) continue;
    const std::string* name = StringValue((*namesArray)[i], kNameKey);
    if (name == nullptr) {
      result.error = ElementError(kNamesKind, names.path, i, MissingString(kNameKey), loaded);
      return result;
    }
    result.entries.push_back({*code, *name, *level, *divided, *zone, *color, static_cast<std::int32_t>(i)});
  }
  return result;
}

SectionNames SectionDataReader::ReadNames(const TextResource& names) {
  SectionNames result;
  const std::optional<json> namesArray = ParseArray(kNamesKind, names, result.error, kNamesKept);
  if (!namesArray) return result;
  result.names.reserve(namesArray->size());
  for (const json& element : *namesArray) {
    const std::string* name = StringValue(element, kNameKey);
    result.names.push_back(name != nullptr ? std::optional<std::string>(*name) : std::nullopt);
  }
  return result;
}

}  // namespace quorvex
