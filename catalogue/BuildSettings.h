#pragma once

// Values fixed when the game is built (content/config/build-settings.json).
namespace quorvex::BuildSettings {

extern const char* const kContactEmail;
extern const char* const kStoreIdQuorvexReview;
extern const char* const kStoreIdWendra;
extern const char* const kStoreIdStrimo;
extern const char* const kStoreIdPellow;
extern const char* const kStoreIdOmbrel;
extern const char* const kStoreIdVarnit;
extern const char* const kStoreIdDravel;
extern const char* const kStoreIdVurnap;

}  // namespace quorvex::BuildSettings
