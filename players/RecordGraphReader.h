#pragma once

#include "catalogue/GameIds.h"
#include "engine/nrbf/Graph.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// Reads records out of a users or scores file's object graph, checking that
// each object is of the class expected there, with exactly that class's
// members and member types. Anything else throws engine::nrbf::FormatError.
class RecordGraphReader {
 public:
  // `streamSize` is the size of the stream the graph was read from: records
  // shared within the graph are copied out, and the copies may not add up to
  // much more than the stream holds.
  RecordGraphReader(const engine::nrbf::Graph& graph, std::size_t streamSize);

  // The root, which must be of class `expected`.
  const engine::nrbf::ClassObject& Root(const engine::nrbf::ClassLayout& expected);
  // The object `value` refers to, which must be of class `expected`.
  const engine::nrbf::ClassObject& Object(const engine::nrbf::Value& value, const engine::nrbf::ClassLayout& expected);
  // The items of the list `value` refers to, in order; nothing when the value
  // is null. A null item is an error, unless `skippedNulls` is given: then
  // null items are left out and counted there.
  std::optional<std::vector<const engine::nrbf::ClassObject*>> List(const engine::nrbf::Value& value,
                                                                    const engine::nrbf::ClassLayout& listLayout,
                                                                    const engine::nrbf::ClassLayout& itemLayout,
                                                                    std::size_t* skippedNulls = nullptr);

  std::int32_t Int32(const engine::nrbf::ClassObject& record, std::size_t member) const;
  float Single(const engine::nrbf::ClassObject& record, std::size_t member) const;
  // A string member; an absent string reads as empty.
  std::string String(const engine::nrbf::ClassObject& record, std::size_t member);
  GAME_IDs GameId(const engine::nrbf::ClassObject& record, std::size_t member);

 private:
  void CheckClass(const engine::nrbf::ClassObject& instance, const engine::nrbf::ClassLayout& expected);
  void Spend(std::size_t amount);

  const engine::nrbf::Graph& graph_;
  std::vector<const engine::nrbf::ClassLayout*> checkedAs_;  // per class of the graph
  std::size_t budget_;  // records and string bytes that may still be copied out
};

}  // namespace quorvex
