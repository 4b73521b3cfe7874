#pragma once

#include "engine/nrbf/ClassLayout.h"

#include <string>
#include <string_view>

namespace quorvex {

// The classes of the users and scores files exactly as the files describe
// them: names, library, members and member types. Files that devices already
// hold use these, so none of it may change.
class RecordClasses {
 public:
  RecordClasses() = delete;

  static constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // "System.Collections.Generic.List`1[[<item>, <library>]]"
  static std::string ListClassName(std::string_view itemClass);
  // The list class of `itemClass`: _items (Class "<item>[]"), _size, _version.
  static engine::nrbf::ClassLayout ListOf(std::string_view itemClass);

  static const engine::nrbf::ClassLayout& PlayerData();
  static const engine::nrbf::ClassLayout& Player();
  static const engine::nrbf::ClassLayout& RemovedSection();
  static const engine::nrbf::ClassLayout& GameIds();
  static const engine::nrbf::ClassLayout& ScoreData();
  static const engine::nrbf::ClassLayout& Score();
  static const engine::nrbf::ClassLayout& PlayerList();
  static const engine::nrbf::ClassLayout& RemovedSectionList();
  static const engine::nrbf::ClassLayout& ScoreList();
};

}  // namespace quorvex
