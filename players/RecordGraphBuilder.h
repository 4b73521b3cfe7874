#pragma once

#include "catalogue/GameIds.h"
#include "engine/nrbf/Graph.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace quorvex {

// Builds the object graph of a users or scores file the way the records'
// original runtime lays it out: equal strings are one string object, each
// GAME_IDs value is its own inline object, and a list holds an array with the
// capacity that appending its items gives (empty lists of one item class share
// one zero-length array).
class RecordGraphBuilder {
 public:
  // The graph's class for `layout` (one of RecordClasses' layouts), added on first use.
  std::uint32_t Class(const engine::nrbf::ClassLayout& layout);
  engine::nrbf::ObjectIndex Object(const engine::nrbf::ClassLayout& layout, std::vector<engine::nrbf::Value> values);
  engine::nrbf::Value String(const std::string& text);
  engine::nrbf::Value GameId(GAME_IDs gameID);
  // A list object of `listLayout` holding `items` (references to records of `itemClass`).
  engine::nrbf::Value List(const engine::nrbf::ClassLayout& listLayout, const std::string& itemClass,
                           const std::vector<engine::nrbf::Value>& items);

  engine::nrbf::Graph Finish(engine::nrbf::ObjectIndex root);

 private:
  engine::nrbf::Graph graph_;
  std::unordered_map<const engine::nrbf::ClassLayout*, std::uint32_t> classes_;
  std::unordered_map<std::string, engine::nrbf::ObjectIndex> strings_;
  std::map<std::string, engine::nrbf::ObjectIndex> emptyArrays_;  // by item class
};

}  // namespace quorvex
