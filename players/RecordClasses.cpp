/*
 * Describes, as NRBF class layouts, the .NET classes that hold player and score records. Each root
 * has one list member, the list's layout points to an array of the item class, and the item
 * layouts give the fields. Layouts refer to one another by class name only, so a name must be
 * spelled the same in each place; the constants and ListClassName see to that.
 */
#include "players/RecordClasses.h"

namespace quorvex {

using engine::nrbf::ClassLayout;
using engine::nrbf::PrimitiveType;
using engine::nrbf::TypeInfo;

namespace {

constexpr const char* kPlayer = "Player";
constexpr const char* kRemovedSection = "RemovedSection";
constexpr const char* kScore = "Score";
constexpr const char* kGameIds = "GAME_IDs";

TypeInfo Int32() { return TypeInfo::Primitive(PrimitiveType::Int32); }
TypeInfo Single() { return TypeInfo::Primitive(PrimitiveType::Single); }
// The topic is typed as a class of its own, not as a plain Int32, so its number sits inside a
// GAME_IDs record.
TypeInfo GameId() { return TypeInfo::Class(kGameIds, RecordClasses::kLibrary); }
// Uses the same name builder as ListOf, so the member's type matches the name in the list's own
// layout.
TypeInfo ListMember(const char* itemClass) { return TypeInfo::SystemClass(RecordClasses::ListClassName(itemClass)); }

}  // namespace

std::string RecordClasses::ListClassName(std::string_view itemClass) {
  // The item's library stands inside the double brackets, after the class name and a comma, as
  // .NET writes a generic type argument.
  return "System.Collections.Generic.List`1[[" + std::string(itemClass) + ", " + kLibrary + "]]";
}

ClassLayout RecordClasses::ListOf(std::string_view itemClass) {
  // The array in "_items" may have more slots than the list has items; "_size" tells how many are
  // in use.
  return {ListClassName(itemClass),
          "",
          {{"_items", TypeInfo::Class(std::string(itemClass) + "[]", kLibrary)}, {"_size", Int32()}, {"_version", Int32()}},
          false};
}

const ClassLayout& RecordClasses::PlayerData() {
  // The plus sign is how .NET names a nested class: PlayerData inside PlayerManager. The static is
  // built on the first call, and the returned reference stays valid until the program ends.
  static const ClassLayout layout{"PlayerManager+PlayerData", kLibrary, {{"allPlayers", ListMember(kPlayer)}}, false};
  return layout;
}

const ClassLayout& RecordClasses::Player() {
  static const ClassLayout layout{kPlayer,
                                  kLibrary,
                                  {{"id", Int32()},
                                   {"name", TypeInfo::String()},
                                   {"avatar", TypeInfo::String()},
                                   {"removedSections", ListMember(kRemovedSection)}},
                                  false};
  return layout;
}

const ClassLayout& RecordClasses::RemovedSection() {
  static const ClassLayout layout{kRemovedSection, kLibrary, {{"gameID", GameId()}, {"sectionCode", TypeInfo::String()}}, false};
  return layout;
}

const ClassLayout& RecordClasses::GameIds() {
  // A .NET enum is stored as one field named "value__"; this is the only layout here with the last
  // flag set.
  static const ClassLayout layout{kGameIds, kLibrary, {{"value__", Int32()}}, true};
  return layout;
}

const ClassLayout& RecordClasses::ScoreData() {
  static const ClassLayout layout{"ScoreManager+ScoreData", kLibrary, {{"allScores", ListMember(kScore)}}, false};
  return layout;
}

const ClassLayout& RecordClasses::Score() {
  // NRBF stores member values in the order in which the class lists them, so these entries must
  // not be reordered.
  static const ClassLayout layout{kScore,
                                  kLibrary,
                                  {{"gameID", GameId()},
                                   {"playerID", Int32()},
                                   {"levelCode", Int32()},
                                   {"score", Single()},
                                   {"percentFound", Single()},
                                   {"timePlayed", TypeInfo::String()},
                                   {"percentTotalFound", Single()}},
                                  false};
  return layout;
}

const ClassLayout& RecordClasses::PlayerList() {
  static const ClassLayout layout = ListOf(kPlayer);
  return layout;
}

const ClassLayout& RecordClasses::RemovedSectionList() {
  static const ClassLayout layout = ListOf(kRemovedSection);
  return layout;
}

const ClassLayout& RecordClasses::ScoreList() {
  static const ClassLayout layout = ListOf(kScore);
  return layout;
}

}  // namespace quorvex
