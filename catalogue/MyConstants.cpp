/*
 * Builds the store links and derives resource and scene names from topic numbers. ResourceFileName
 * supplies the base name, and the two scene functions add a girl or boy suffix where the topic has
 * both. Numbers outside the enumeration fall back to the skeletal name instead of failing.
 */
#include "catalogue/MyConstants.h"

#include "catalogue/BuildSettings.h"
#include "engine/services/Prefs.h"

#include <array>

namespace quorvex {
namespace {

constexpr const char* kStoreLinkPrefix = "market://details?id=";
constexpr const char* kFallbackResourceName = "Skeletal_System";
constexpr const char* kGirlSuffix = "_Girl";
constexpr const char* kBoySuffix = "_Boy";

// Resource names of topics 1..22, in enumeration order.
constexpr std::array<const char*, 22> kResourceNames = {
    "Muscular_System",     "Respiratory_System",       "Digestive_System",        "Urinary_System",
    "Circulatory_System",  "Nervous_System",           "Endocrine_System",        "Reproductive_System_Girl",
    "Reproductive_System_Boy", "Lymphatic_System",     "Sight_Sense",             "Hearing_Sense",
    "Sight_Sense_Front",   "Smell_Sense",              "Taste_Sense",             "Tongue",
    "Touch_Sense",         "Human_Cells",              "Skull_Bones",             "Brain_Areas",
    "Neurons",             "Teeth"};

std::string StoreLink(const char* storeId) { return std::string(kStoreLinkPrefix) + storeId; }

// Shared by GameSceneNames and GetSceneName, so the scene chosen for a valid topic is also in that
// topic's list. A topic added here needs scenes under both suffixed names.
bool HasGirlAndBoyScenes(GAME_IDs gameID) {
  return gameID == SKELETAL_SYSTEM || gameID == MUSCULAR_SYSTEM || gameID == NERVOUS_SYSTEM || gameID == ENDOCRINE_SYSTEM;
}

}  // namespace

const std::string MyConstants::URL_STORE_WENDRA = StoreLink(BuildSettings::kStoreIdWendra);
const std::string MyConstants::URL_STORE_STRIMO = StoreLink(BuildSettings::kStoreIdStrimo);
const std::string MyConstants::URL_STORE_PELLOW = StoreLink(BuildSettings::kStoreIdPellow);
const std::string MyConstants::URL_STORE_OMBREL = StoreLink(BuildSettings::kStoreIdOmbrel);
const std::string MyConstants::URL_STORE_VARNIT = StoreLink(BuildSettings::kStoreIdVarnit);
const std::string MyConstants::URL_STORE_DRAVEL = StoreLink(BuildSettings::kStoreIdDravel);
const std::string MyConstants::URL_STORE_QUORVEX_REVIEW = StoreLink(BuildSettings::kStoreIdQuorvexReview);
const std::string MyConstants::URL_STORE_VURNAP = StoreLink(BuildSettings::kStoreIdVurnap);
const std::string MyConstants::CONTACT_EMAIL = BuildSettings::kContactEmail;

std::string MyConstants::ResourceFileName(GAME_IDs gameID) {
  const auto value = static_cast<std::int32_t>(gameID);
  // Topic 0 has no table entry and takes the fallback, so entry n - 1 belongs to topic n: 22 reads
  // index 21, "Teeth", and 23 falls back. The check also keeps negative numbers away from the cast
  // to an unsigned index.
  if (value < 1 || value > static_cast<std::int32_t>(kResourceNames.size())) return kFallbackResourceName;
  return kResourceNames[static_cast<std::size_t>(value - 1)];
}

std::vector<std::string> MyConstants::GameSceneNames(GAME_IDs gameID) {
  const auto value = static_cast<std::int32_t>(gameID);
  // Tested before the name is looked up because an unknown number gets the bare fallback, while
  // topic 0 gets "Skeletal_System_Girl" and "Skeletal_System_Boy".
  if (value < 0 || value >= kGameIdCount) return {kFallbackResourceName};
  const std::string name = ResourceFileName(gameID);
  if (!HasGirlAndBoyScenes(gameID)) return {name};
  return {name + kGirlSuffix, name + kBoySuffix};
}

std::string MyConstants::GetSceneName(GAME_IDs gameID) {
  const auto value = static_cast<std::int32_t>(gameID);
  if (value < 0 || value >= kGameIdCount) return kFallbackResourceName;
  std::string name = ResourceFileName(gameID);
  if (HasGirlAndBoyScenes(gameID)) {
    // Only exactly 1 selects the girl scene. Topic 6 gives "Nervous_System_Girl" at 1 and
    // "Nervous_System_Boy" at any other value.
    name += engine::Prefs::Get().GetInt(PP_FEMALE_ON) == 1 ? kGirlSuffix : kBoySuffix;
  }
  return name;
}

}  // namespace quorvex
