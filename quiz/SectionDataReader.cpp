/*
 * Turns the section data file and the names file into checked section entries. The two arrays are
 * matched by position, so element i of one belongs to element i of the other. Read stops at the
 * first bad element and hands back the entries gathered so far together with an error text, while
 * ReadNames rereads the names alone and tolerates bad elements. Problems are reported through the
 * error field of the result.
 */
#include "quiz/SectionDataReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
constexpr std::string_view kDividedKey = "divided";
// Read after "divided" has decided that the element is loaded.
constexpr std::array<std::string_view, 4> kLoadedKeys = {"code", "level", "zone", "color"};
constexpr std::string_view kNameKey = "name";
constexpr std::array<std::string_view, 3> kLevels = {"1", "2", "1+2"};
constexpr std::array<std::string_view, 3> kZones = {"FRONT", "BACK", "BOTH"};
constexpr std::size_t kColorKeyLength = 6;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

constexpr std::string_view kNothingLoaded = "no sections are loaded";
constexpr std::string_view kNamesKept = "the names shown are kept";

std::string FileError(std::string_view kind, const std::string& path, std::string_view problem,
                      std::string_view consequence) {
  return std::string(kind) + " " + Quoted(path) + " " + std::string(problem) + "; " + std::string(consequence);
}

// The element number is the zero-based place in the file and counts skipped elements too, so it
// can be higher than the number loaded: element 3 with 2 loaded means that one was skipped.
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
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
  // which the next check catches.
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

// Returns a pointer into the JSON element, not a copy, so it is valid only while the parsed array
// lives. Null stands for a non-object element, a missing key or a value that is not a string.
const std::string* StringValue(const json& element, std::string_view key) {
  if (!element.is_object()) return nullptr;
  const auto found = element.find(key);
  if (found == element.end() || !found->is_string()) return nullptr;
  return found->get_ptr<const std::string*>();
}

std::string MissingString(std::string_view key) { return Quoted(key) + " is missing or not a string"; }

// Setting 0 skips "F" and setting 1 skips "M"; an element with another value of divided is loaded
// under either setting.
bool IsSkipped(const std::string& divided, int femaleSetting) {
  return (divided == kGirlOnly && femaleSetting == kFemaleOff) || (divided == kBoyOnly && femaleSetting == kFemaleOn);
}

// Six upper-case hexadecimal digits, as a pixel's colour key is written.
bool IsColorKey(std::string_view color) {
  // "FF8000" passes, while "ff8000" and "#FF800" do not.
  return color.size() == kColorKeyLength &&
         std::all_of(color.begin(), color.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

template <std::size_t N>
bool IsOneOf(std::string_view value, const std::array<std::string_view, N>& allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

template <std::size_t N>
std::string Choices(const std::array<std::string_view, N>& allowed) {
  std::string text;
  // Joins with commas and a final "or", so the levels read: "1", "2" or "1+2".
  for (std::size_t i = 0; i < N; ++i) text += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + Quoted(allowed[i]);
  return text;
}

// What is wrong with the values of an element that is loaded, or nothing.
std::optional<std::string> ValueProblem(const std::string& level, const std::string& zone, const std::string& color) {
  // Only the first problem is reported, in the order level, zone, colour.
  if (!IsOneOf(level, kLevels)) return Quoted("level") + " is " + Quoted(level) + ", not " + Choices(kLevels);
  if (!IsOneOf(zone, kZones)) return Quoted("zone") + " is " + Quoted(zone) + ", not " + Choices(kZones);
  if (!IsColorKey(color)) {
    return Quoted("color") + " is " + Quoted(color) + ", not six upper-case hexadecimal digits (RRGGBB)";
  }
  return std::nullopt;
}

}  // namespace

// A file that is missing or not a JSON array gives an error and no entries. An error at a later
// element keeps the entries before it, so a caller must check the error as well as the list.
SectionEntries SectionDataReader::Read(const TextResource& data, const TextResource& names, int femaleSetting) {
  SectionEntries result;
  const std::optional<json> dataArray = ParseArray(kDataKind, data, result.error);
  if (!dataArray) return result;
  const std::optional<json> namesArray = ParseArray(kNamesKind, names, result.error);
  if (!namesArray) return result;

  std::set<std::string, std::less<>> colorsSeen;
  std::set<std::string, std::less<>> codesSeen;
  for (std::size_t i = 0; i < dataArray->size(); ++i) {
    const json& element = (*dataArray)[i];
    const std::size_t loaded = result.entries.size();
    // Stores the error and returns a copy of the result, so that each check can leave Read in one
    // statement.
    const auto fail = [&](std::string_view kind, const std::string& path, const std::string& problem) {
      result.error = ElementError(kind, path, i, problem, loaded);
      return result;
    };
    // A girl-only or boy-only element that this scene skips is skipped before
    // any other check, so a girl/boy pair may share its colour key and code.
    if (!element.is_object()) return fail(kDataKind, data.path, "not a JSON object");
    const std::string* divided = StringValue(element, kDividedKey);
    if (divided == nullptr) return fail(kDataKind, data.path, MissingString(kDividedKey));
    if (IsSkipped(*divided, femaleSetting)) continue;

    std::array<const std::string*, kLoadedKeys.size()> values{};
    for (std::size_t k = 0; k < kLoadedKeys.size(); ++k) {
      values[k] = StringValue(element, kLoadedKeys[k]);
      if (values[k] == nullptr) return fail(kDataKind, data.path, MissingString(kLoadedKeys[k]));
    }
    // The names bind by position and must stay in the order of kLoadedKeys; reordering one alone
    // would, for example, check a zone as a level. The loop above has made sure that no pointer is
    // null.
    const auto& [code, level, zone, color] = values;
    if (const std::optional<std::string> problem = ValueProblem(*level, *zone, *color)) {
      return fail(kDataKind, data.path, *problem);
    }
    // insert reports false in second when the key is already there. Skipped elements never get
    // this far, so they do not take up a colour key or a code.
    if (!colorsSeen.insert(*color).second) {
      return fail(kDataKind, data.path, "colour key " + Quoted(*color) + " is used by an earlier element");
    }
    if (!codesSeen.insert(*code).second) {
      return fail(kDataKind, data.path, "section code " + Quoted(*code) + " is used by an earlier element");
    }
    // Checked only for elements that are loaded, so the names array may end early if the data
    // elements beyond its end are all skipped. Surplus names are ignored.
    if (i >= namesArray->size()) {
      return fail(kNamesKind, names.path,
                  "no such element for " + Quoted(*code) + " (the names array is shorter than the data array)");
    }
    const std::string* name = StringValue((*namesArray)[i], kNameKey);
    if (name == nullptr) return fail(kNamesKind, names.path, MissingString(kNameKey));
    // Stores the place in the file, not the place in entries: if element 0 is skipped, the first
    // entry carries 1. The same index finds the section's name in a ReadNames result.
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
    // An unusable element still takes its slot, so later names keep their index: an array holding
    // a named object and then the number 5 gives that name followed by an empty optional, with no
    // error.
    result.names.push_back(name != nullptr ? std::optional<std::string>(*name) : std::nullopt);
  }
  return result;
}

}  // namespace quorvex
