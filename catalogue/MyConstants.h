#pragma once

#include "catalogue/GameIds.h"

#include <string>
#include <vector>

namespace quorvex {

// The fixed vocabulary of the game: stored-setting keys, data-file names,
// picture zones, store links, and each topic's resource and scene names.
// Never instantiated; the values are constant for the life of the process.
class MyConstants {
 public:
  MyConstants() = delete;

  // Stored-setting keys (integers in the preference store; a switch is on only at exactly 1).
  static inline const std::string PP_CURRENT_PLAYER_ID = "CurrentPlayerID";
  static inline const std::string PP_SOUNDS_ON = "soundsON";
  static inline const std::string PP_VOICES_ON = "voicesON";
  static inline const std::string PP_INFOWHENFAIL_ON = "infoWhenFailON";
  static inline const std::string PP_LATIN_ON = "PP_LATIN_ON";
  static inline const std::string PP_FEMALE_ON = "PP_FEMALE_ON";
  static inline const std::string PP_ASK_FOR_REVIEW_NR = "PP_ASK_FOR_REVIEW_NR";
  static inline const std::string PP_GAMES_COMPLETED = "PP_GAMES_COMPLETED";

  // Data files in the persistent data folder.
  static inline const std::string PP_SCORE_FILE_NAME = "quorvex-scores.dat";
  static inline const std::string PP_USERS_FILE_NAME = "quorvex-users.dat";

  // Picture zones: the view on which a section lies.
  static inline const std::string ZONE_FRONT = "FRONT";
  static inline const std::string ZONE_BACK = "BACK";
  static inline const std::string ZONE_BOTH = "BOTH";

  // Store links: "market://details?id=" and a store id from the build settings.
  static const std::string URL_STORE_WENDRA;
  static const std::string URL_STORE_STRIMO;
  static const std::string URL_STORE_PELLOW;
  static const std::string URL_STORE_OMBREL;
  static const std::string URL_STORE_VARNIT;
  static const std::string URL_STORE_DRAVEL;
  static const std::string URL_STORE_QUORVEX_REVIEW;
  static const std::string URL_STORE_VURNAP;

  // The contact address of the e-mail link, a build setting.
  static const std::string CONTACT_EMAIL;

  // The start scene, the menu: every game scene goes back to it.
  static inline const std::string START_SCENE_NAME = "Start";

  // The topic's resource name; "Skeletal_System" for 0 and for any value outside 1..22.
  static std::string ResourceFileName(GAME_IDs gameID);
  // The topic's game scene; four topics have a girl and a boy scene, chosen
  // by "PP_FEMALE_ON" at the moment of the call.
  static std::string GetSceneName(GAME_IDs gameID);
  // Every game scene a topic has: the girl and the boy scene for four topics,
  // else the one scene; the scene of "Skeletal_System" for values outside 0..22.
  static std::vector<std::string> GameSceneNames(GAME_IDs gameID);
};

}  // namespace quorvex
