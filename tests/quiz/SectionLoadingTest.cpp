/*
 * Tests how the controller builds its section list from a topic's data file and the matching names
 * file. A test writes JSON into a temporary content folder, starts a runtime on it, sets the
 * preferences or language it needs, and then calls FillSectionsLists on a controller kept
 * inactive. Results are read from the loaded sections and from the error log, so the scene objects
 * a test creates, or leaves out, decide which missing-label errors to expect. The tables cover
 * skipped elements, the choice of names file and faulty content.
 */
#include "GameControllerTestAccess.h"
#include "QuizTestSupport.h"

#include "catalogue/MyConstants.h"
#include "engine/services/Localization.h"
#include "engine/services/Prefs.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvex {
namespace {

using Access = GameControllerTestAccess;
using nlohmann::json;
using testsupport::DataElement;
using testsupport::NameElement;

// The part of a section that the tests compare. The index is the element's zero-based position in
// the data file, not in the loaded list, so it shows gaps where elements were skipped.
struct Loaded {
  std::string code;
  std::string name;
  int jsonIndex;
  bool operator==(const Loaded&) const = default;
};

std::vector<Loaded> LoadedSections(GameController& gc) {
  std::vector<Loaded> loaded;
  for (const Section& section : Access::Sections(gc)) loaded.push_back({section.code, section.name, section.jsonIndex});
  return loaded;
}

// A controller whose set-up is left to the test: its object stays inactive.
GameController& IdleController() {
  engine::GameObject& holder = engine::GameObject::Create("GameController");
  // Done before the component is added, so the controller never sits on an active object and the
  // test alone decides when loading happens.
  holder.SetActive(false);
  GameController& gc = holder.AddComponent<GameController>();
  // The topic selects the files to read, here those under Game/Teeth.
  gc.gameID = testsupport::kTopic;
  return gc;
}

struct FilterCase {
  std::optional<int> femaleSetting;  // nothing: the setting is missing
  std::vector<Loaded> expected;
};

class GirlBoyFilter : public testing::TestWithParam<FilterCase> {};

// Skipped elements must still use up their index. If positions were counted over loaded sections
// only, BOY would get index 1 and the name "girl".
TEST_P(GirlBoyFilter, SkipsByTheSettingAndKeepsFilePositions) {
  testsupport::QuizContent content;
  // The fourth argument is "divided": F and M mark the two halves that the setting chooses
  // between, while other values, such as N, Y or even x, load under both settings.
  content.WriteData(json::array({DataElement("S0", "000001"), DataElement("GIRL", "000002", "1", "F"),
                                 DataElement("BOY", "000003", "1", "M"), DataElement("DIV", "000004", "1", "Y"),
                                 DataElement("ANY", "000005", "2", "x")}));
  // There is one name more than there are data elements; a longer names array is no error.
  content.WriteNames("English", json::array({NameElement("zero"), NameElement("girl"), NameElement("boy"),
                                             NameElement("divided"), NameElement("other"), NameElement("beyond")}));
  engine::TestRuntime runtime{{content.dir()}};
  // With no value the preference stays unset, and the table expects the same result as for 0.
  if (GetParam().femaleSetting) engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, *GetParam().femaleSetting);
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);
  EXPECT_EQ(LoadedSections(gc), GetParam().expected);
  // The scene has no section objects, so every loaded section logs one error for its label. A
  // higher count would mean that a skipped element had been processed too.
  EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Error), GetParam().expected.size())
      << "one missing-label line per loaded section, none for the skipped ones";
}

// Missing or 0 drops the F element and keeps M; 1 does the reverse. Indices keep their gaps, for
// example 0, 2, 3, 4 without GIRL.
INSTANTIATE_TEST_SUITE_P(
    Table, GirlBoyFilter,
    testing::Values(
        FilterCase{std::nullopt, {{"S0", "zero", 0}, {"BOY", "boy", 2}, {"DIV", "divided", 3}, {"ANY", "other", 4}}},
        FilterCase{0, {{"S0", "zero", 0}, {"BOY", "boy", 2}, {"DIV", "divided", 3}, {"ANY", "other", 4}}},
        FilterCase{1, {{"S0", "zero", 0}, {"GIRL", "girl", 1}, {"DIV", "divided", 3}, {"ANY", "other", 4}}}));

struct NamesCase {
  const char* what;
  int latinSetting;
  const char* language;
  std::vector<std::string> filesPresent;
  const char* expectedName;
};

class NamesFileChoice : public testing::TestWithParam<NamesCase> {};

TEST_P(NamesFileChoice, ReadsTheLanguageOrLatinElseEnglish) {
  const NamesCase& c = GetParam();
  testsupport::QuizContent content;
  content.WriteData(json::array({DataElement("S0", "000001")}));
  // Each names file holds its own language as the only name, so the loaded name tells which file
  // was read.
  for (const std::string& language : c.filesPresent) content.WriteNames(language, json::array({NameElement(language)}));
  engine::TestRuntime runtime{{content.dir()}};
  engine::Prefs::Get().SetInt(MyConstants::PP_LATIN_ON, c.latinSetting);
  // Set after the runtime exists and before loading. A language that cannot be set ends the test
  // here, since the case would otherwise run under the wrong one.
  ASSERT_TRUE(engine::Localization::Get().SetLanguage(c.language));
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);
  // Must hold before begin() is dereferenced below.
  ASSERT_EQ(Access::Sections(gc).size(), 1u) << c.what;
  EXPECT_EQ(Access::Sections(gc).begin()->name, c.expectedName) << c.what;
}

// The fallback is English even when a file of the current language exists: with Latin on, German
// selected and no Latin file, "English" is expected and not "German".
INSTANTIATE_TEST_SUITE_P(
    Table, NamesFileChoice,
    testing::Values(NamesCase{"the current language", 0, "German", {"English", "German", "Latin"}, "German"},
                    NamesCase{"Latin switched on", 1, "German", {"English", "German", "Latin"}, "Latin"},
                    NamesCase{"no Latin file: English", 1, "German", {"English", "German"}, "English"},
                    NamesCase{"no file of the language: English", 0, "German", {"English", "Latin"}, "English"},
                    NamesCase{"Latin only at exactly 1", 2, "German", {"English", "German", "Latin"}, "German"}));

TEST(SectionLoading, TheKeyOfALoadedSectionIsTheKeyOfItsPixels) {
  // No tap could ever find a section whose key is written otherwise, so such
  // keys stop the loading (see BadContent).
  testsupport::QuizContent content;
  content.WriteData(json::array({DataElement("RED", "FF0010")}));
  content.WriteNames("English", json::array({NameElement("red")}));
  engine::TestRuntime runtime{{content.dir()}};
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);
  // The bytes 255, 0 and 16 are FF, 00 and 10, which gives the key "FF0010" from the data. The
  // alpha of 0 plays no part in the six digits.
  const Section* found = Access::Sections(gc).Find(Access::ColorToHex({255, 0, 16, 0}));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->code, "RED");
}

// With the setting at 0 the F half is skipped, with 1 the M half. Both halves use the same code
// and colour, so the check for duplicates may look only at elements that are really loaded.
struct PairCase {
  int femaleSetting;
  const char* skippedDivided;  // the half of the pair that this scene skips
  const char* loadedDivided;
};

class GirlBoyPair : public testing::TestWithParam<PairCase> {};

// The skipped half carries a level and a zone that no loaded element may
// have: it is skipped before anything but "divided" is checked.
TEST_P(GirlBoyPair, MayShareItsColourAndCode) {
  testsupport::QuizContent content;
  content.WriteData(json::array({DataElement("S0", "000001"),
                                 DataElement("PAIR", "0000AA", "3", GetParam().skippedDivided, "SIDEWAYS"),
                                 DataElement("PAIR", "0000AA", "1", GetParam().loadedDivided)}));
  content.WriteNames("English", json::array({NameElement("zero"), NameElement("skipped"), NameElement("loaded")}));
  engine::TestRuntime runtime{{content.dir()}};
  engine::Prefs::Get().SetInt(MyConstants::PP_FEMALE_ON, GetParam().femaleSetting);
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);
  // The loaded half keeps index 2 and takes the third name; "skipped" would show that names were
  // matched by load order.
  EXPECT_EQ(LoadedSections(gc), (std::vector<Loaded>{{"S0", "zero", 0}, {"PAIR", "loaded", 2}}));
  EXPECT_EQ(runtime.logs().Messages(engine::LogLevel::Error).size(), 2u) << "the two missing-label lines only";
}

// Both directions are needed, since the skipped half comes first in the file each time.
INSTANTIATE_TEST_SUITE_P(Table, GirlBoyPair, testing::Values(PairCase{0, "F", "M"}, PairCase{1, "M", "F"}));

TEST(SectionLoading, LabelsStartHiddenWithTheirNameAndAMissingLabelIsLogged) {
  testsupport::QuizContent content;
  // Three label situations: FRONT has one under Image1, BACKONLY only one under Image2 with a "b"
  // after its code, and NOLABEL has an image but no label.
  content.WriteData(json::array({DataElement("FRONT", "000001"), DataElement("BACKONLY", "000002"),
                                 DataElement("NOLABEL", "000003")}));
  content.WriteNames("English", json::array({NameElement("Front"), NameElement("Back only"), NameElement("None")}));
  engine::TestRuntime runtime{{content.dir()}};
  engine::GameObject& root = engine::GameObject::Create("Image1");
  testsupport::MakeSectionObjects("FRONT", &root);
  testsupport::MakeSectionObjects("NOLABEL", &root, false);
  engine::GameObject& back = engine::GameObject::Create("Image2");
  testsupport::SectionObjects backOnly = testsupport::MakeSectionObjects("BACKONLYb", &back);
  // Sets the exact name of the back label: "Label ", the section code and the suffix "b".
  backOnly.label->name = "Label BACKONLYb";
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);

  // Comparing the whole list also proves that neither FRONT nor BACKONLY logged an error.
  EXPECT_EQ(runtime.logs().Messages(engine::LogLevel::Error),
            std::vector<std::string>{"ERROR in NOLABEL: no gameobject for label found"});
  EXPECT_FALSE(backOnly.label->activeSelf()) << "a back label alone is enough, and it starts hidden";
  EXPECT_EQ(engine::Text::FindInChildren(*backOnly.label)->text, "Back only");
}

// Content that breaks the format: loading stops at the fault with one error
// naming the file and the element, and keeps what came before.
struct BadCase {
  const char* what;
  std::optional<json> data;   // nothing: the file is missing
  std::optional<json> names;  // English names; nothing: missing
  // Every part must occur in the one error message; the rest of its wording is free.
  std::vector<std::string> errorParts;
  // Codes in file order that were loaded before the fault.
  std::vector<std::string> loadedCodes;
};

class BadContent : public testing::TestWithParam<BadCase> {};

TEST_P(BadContent, StopsWithOneClearErrorAndKeepsTheSectionsBefore) {
  const BadCase& c = GetParam();
  testsupport::QuizContent content;
  if (c.data) content.WriteData(*c.data);
  if (c.names) content.WriteNames("English", *c.names);
  engine::TestRuntime runtime{{content.dir()}};
  engine::GameObject& root = engine::GameObject::Create("Image1");
  // Labels exist for every code in the table, so no missing-label error can mix with the single
  // format error counted below.
  for (const char* code : {"S0", "S1", "S2", "S3"}) testsupport::MakeSectionObjects(code, &root);
  GameController& gc = IdleController();
  Access::FillSectionsLists(gc);

  std::vector<std::string> codes;
  for (const Section& section : Access::Sections(gc)) codes.push_back(section.code);
  EXPECT_EQ(codes, c.loadedCodes) << c.what;
  const std::vector<std::string> errors = runtime.logs().Messages(engine::LogLevel::Error);
  // Stops the test when the log is empty, because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u) << c.what;
  for (const std::string& part : c.errorParts) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
}

// Pushing into an explicit array keeps the result an array. A plain brace list of this JSON type
// can turn into an object when its items look like key and value pairs.
json Elements(std::initializer_list<json> elements) {
  json array = json::array();
  for (const json& element : elements) array.push_back(element);
  return array;
}
// Yields "name 0", "name 1" and so on. The count is chosen against the number of data elements:
// equal for most faults, smaller to provoke the shorter-array error.
json Names(int count) {
  json names = json::array();
  for (int i = 0; i < count; ++i) names.push_back(NameElement("name " + std::to_string(i)));
  return names;
}
// Takes the element by value, so the change touches only the copy that is returned.
json WithValue(json element, const std::string& key, json value) {
  element[key] = std::move(value);
  return element;
}
json Without(json element, const std::string& key) {
  element.erase(key);
  return element;
}

// The quotation marks belong to the expected text: errors quote the resource path, without the
// .json ending.
const char* kDataFile = "\"Game/Teeth/Teeth-Data\"";
const char* kEnglishFile = "\"Game/Teeth/Teeth-English\"";

// Element numbers in the errors start at 0. Elements are checked one by one, not all beforehand:
// with three data elements and two names, S0 and S1 load and the error names element 2. The same
// holds for a repeated key, which is reported at the later element while the first one stays
// loaded. Types count as well as values: the level "1" is valid, the number 1 is not. Letter case
// matters too, so "front" and "ff0000" are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BadContent,
    testing::Values(
        BadCase{"no data file", std::nullopt, Names(2), {kDataFile, "missing"}, {}},
        BadCase{"no names file at all", Elements({DataElement("S0", "000001")}), std::nullopt, {kEnglishFile, "missing"}, {}},
        BadCase{"data that is no JSON", json("{"), Names(1), {kDataFile}, {}},
        BadCase{"data that is no array", json::object({{"code", "S0"}}), Names(1), {kDataFile, "array"}, {}},
        BadCase{"a missing key",
                Elements({DataElement("S0", "000001"), Without(DataElement("S1", "000002"), "zone")}), Names(2),
                {kDataFile, "element 1", "\"zone\""}, {"S0"}},
        BadCase{"a value that is not a string",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002"), WithValue(DataElement("S2", "000003"), "level", 1)}),
                Names(3), {kDataFile, "element 2", "\"level\""}, {"S0", "S1"}},
        BadCase{"an element that is not an object", Elements({DataElement("S0", "000001"), json("S1")}), Names(2),
                {kDataFile, "element 1", "not a JSON object"}, {"S0"}},
        BadCase{"a missing \"divided\"", Elements({DataElement("S0", "000001"), Without(DataElement("S1", "000002"), "divided")}),
                Names(2), {kDataFile, "element 1", "\"divided\""}, {"S0"}},
        BadCase{"a repeated colour key",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002"), DataElement("S2", "000001")}),
                Names(3), {kDataFile, "element 2", "\"000001\""}, {"S0", "S1"}},
        BadCase{"a repeated section code",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002"), DataElement("S1", "000003")}),
                Names(3), {kDataFile, "element 2", "section code \"S1\""}, {"S0", "S1"}},
        BadCase{"a colour key in lower case", Elements({DataElement("S0", "000001"), DataElement("S1", "ff0000")}),
                Names(2), {kDataFile, "element 1", "\"ff0000\"", "six upper-case hexadecimal digits"}, {"S0"}},
        BadCase{"a colour key of five digits", Elements({DataElement("S0", "00001")}), Names(1),
                {kDataFile, "element 0", "\"00001\""}, {}},
        BadCase{"a colour key with a non-digit", Elements({DataElement("S0", "000001"), DataElement("S1", "#F0000")}),
                Names(2), {kDataFile, "element 1", "\"#F0000\""}, {"S0"}},
        BadCase{"a level other than 1, 2 or 1+2",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002", "3")}), Names(2),
                {kDataFile, "element 1", "\"level\" is \"3\"", "\"1+2\""}, {"S0"}},
        BadCase{"a zone other than FRONT, BACK or BOTH",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002", "1", "", "front")}), Names(2),
                {kDataFile, "element 1", "\"zone\" is \"front\"", "\"BOTH\""}, {"S0"}},
        BadCase{"a names array shorter than the data array",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002"), DataElement("S2", "000003")}),
                Names(2), {kEnglishFile, "element 2", "shorter"}, {"S0", "S1"}},
        BadCase{"a name that is not a string",
                Elements({DataElement("S0", "000001"), DataElement("S1", "000002")}),
                json::array({NameElement("zero"), json::object({{"name", nullptr}})}), {kEnglishFile, "element 1", "\"name\""},
                {"S0"}}));

}  // namespace
}  // namespace quorvex
