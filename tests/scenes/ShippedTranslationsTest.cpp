// The interface translations as the build ships them: every term is written in
// each of the file's languages, and every term the menu shows (its panels, the
// 23 topic titles, hidden texts included) is one of them, so no language shows
// a term in English or as its key.
#include "catalogue/MyConstants.h"
#include "engine/core/Scene.h"
#include "engine/services/Screen.h"
#include "engine/testing/TestRuntime.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/StartSceneBuilder.h"
#include "shell/LocalizedText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace quorvex {
namespace {

// A missing file reads as empty text, which the parser rejects by throwing just as it does
// malformed JSON, so either one fails the test that called this.
nlohmann::json ShippedTranslations() {
  std::ifstream in(std::filesystem::path(QUORVEX_CONTENT_DIR) / "resources/Localization/Languages.json", std::ios::binary);
  return nlohmann::json::parse(std::string{std::istreambuf_iterator<char>(in), {}});
}

std::vector<std::string> LanguageNames(const nlohmann::json& translations) {
  std::vector<std::string> names;
  for (const nlohmann::json& language : translations.at("languages")) names.push_back(language.at("name").get<std::string>());
  return names;
}

// Walks the whole subtree depth first without asking whether an object is active, which is how
// closed panels and hidden texts are reached. The set keeps a term used by several texts once.
void CollectTerms(const engine::GameObject& object, std::set<std::string>& terms) {
  for (const LocalizedText* text : object.GetComponents<LocalizedText>()) terms.insert(text->term);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectTerms(object.GetChild(i), terms);
}

TEST(ShippedTranslations, EveryTermIsWrittenInEachLanguage) {
  const nlohmann::json translations = ShippedTranslations();
  const std::vector<std::string> languages = LanguageNames(translations);
  // Vector equality also compares order and length, so an added, dropped or moved language fails
  // here. The extra parentheses keep the commas of the braced list from splitting the macro's
  // arguments.
  EXPECT_EQ(languages, (std::vector<std::string>{"English", "Spanish", "German", "French", "Turkish", "Portuguese"}));
  for (const auto& [term, texts] : translations.at("terms").items()) {
    for (const std::string& language : languages) {
      const auto text = texts.find(language);
      // The order of the tests matters: the end iterator must not be dereferenced, and get throws
      // on a value that is not a string.
      EXPECT_TRUE(text != texts.end() && text->is_string() && !text->get<std::string>().empty())
          << "\"" << term << "\" has no " << language << " text";
    }
  }
}

TEST(ShippedTranslations, EveryTermTheMenuShowsIsTranslated) {
  const nlohmann::json terms = ShippedTranslations().at("terms");
  engine::TestRuntime runtime;
  engine::Screen::Get().SetSize(1280, 720);
  StartSceneBuilder::Register(runtime.runtime().scenes());
  GameSceneBuilder::RegisterTopics(runtime.runtime().scenes());
  runtime.runtime().scenes().LoadScene(StartSceneBuilder::kSceneName);
  runtime.Step();

  std::set<std::string> shown;
  const engine::Scene& scene = *runtime.runtime().scenes().activeScene();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) CollectTerms(scene.GetRoot(i), shown);
  // Guards the loop after it, which would pass on an empty set: a walk that missed the topic cards
  // fails here.
  for (int id = 0; id < kGameIdCount; ++id) {
    EXPECT_TRUE(shown.contains(MyConstants::ResourceFileName(static_cast<GAME_IDs>(id))))
        << "the menu names topic " << id << " by its resource name";
  }
  // Checked in one direction only: a term in the file that the menu does not show is no failure.
  for (const std::string& term : shown) EXPECT_TRUE(terms.contains(term)) << "\"" << term << "\" is shown but not translated";
}

}  // namespace
}  // namespace quorvex
