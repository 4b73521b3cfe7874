/*
 * Builds the expected byte streams for the users and scores files out of class descriptions and
 * library data. FileStart comes first, and each class helper then appends one object's metadata
 * and returns the same stream, so the caller chains the member values directly after it, in the
 * order the members are declared.
 */
#pragma once

#include "tests/engine/nrbf/StreamBytes.h"

#include <string>

namespace quorvex::testing {

using engine::nrbf::testing::ClassMember;
using engine::nrbf::testing::Int32Member;
using engine::nrbf::testing::SingleMember;
using engine::nrbf::testing::StreamBytes;
using engine::nrbf::testing::StringMember;
using engine::nrbf::testing::SystemClassMember;

// The records' metadata as the two files state it, written out by hand so
// that tests compare the writer against the format rather than against itself.
inline constexpr const char* kLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Classes refer to the library by this id, so FileStart has to define it before any of them is
// written.
inline constexpr int kLibraryId = 2;

// Gives the full generic type name, with the item type qualified by its library; ListName("Score")
// names a list of Score.
inline std::string ListName(const std::string& item) {
  return "System.Collections.Generic.List`1[[" + item + ", " + kLibraryName + "]]";
}

inline StreamBytes& FileStart(StreamBytes& bytes) { return bytes.Header(1).Library(kLibraryId, kLibraryName); }

inline StreamBytes& PlayerDataClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "PlayerManager+PlayerData", {SystemClassMember("allPlayers", ListName("Player"))}, kLibraryId);
}

inline StreamBytes& ScoreDataClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "ScoreManager+ScoreData", {SystemClassMember("allScores", ListName("Score"))}, kLibraryId);
}

// Passes 0 and not kLibraryId because the list is a runtime type, not one from the game's library.
// Its values are the item array, the used size and the version counter.
inline StreamBytes& ListClass(StreamBytes& bytes, int id, const std::string& item) {
  return bytes.Class(id, ListName(item),
                     {ClassMember("_items", item + "[]", kLibraryId), Int32Member("_size"), Int32Member("_version")}, 0);
}

inline StreamBytes& PlayerClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "Player",
                     {Int32Member("id"), StringMember("name"), StringMember("avatar"),
                      SystemClassMember("removedSections", ListName("RemovedSection"))},
                     kLibraryId);
}

inline StreamBytes& RemovedSectionClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "RemovedSection", {ClassMember("gameID", "GAME_IDs", kLibraryId), StringMember("sectionCode")},
                     kLibraryId);
}

// An enum value is stored as an object of its own with a single integer member, which is why
// gameID is a class member in the records that hold it.
inline StreamBytes& GameIdsClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "GAME_IDs", {Int32Member("value__")}, kLibraryId);
}

inline StreamBytes& ScoreClass(StreamBytes& bytes, int id) {
  return bytes.Class(id, "Score",
                     {ClassMember("gameID", "GAME_IDs", kLibraryId), Int32Member("playerID"), Int32Member("levelCode"),
                      SingleMember("score"), SingleMember("percentFound"), StringMember("timePlayed"),
                      SingleMember("percentTotalFound")},
                     kLibraryId);
}

}  // namespace quorvex::testing
