/*
 * Stores the entries in a vector, which gives the order, and finds them through a hash map of
 * vector positions, which stay valid because entries are never removed.
 */
#include "players/SectionCodeMap.h"

namespace quorvex {

void SectionCodeMap::Set(std::string_view code, bool value) {
  const std::string key(code);
  auto found = positions_.find(key);
  if (found != positions_.end()) {
    entries_[found->second].second = value;
    return;
  }
  // The size before the append is the new entry's index, so this line must precede the next.
  positions_.emplace(key, entries_.size());
  entries_.emplace_back(key, value);
}

bool SectionCodeMap::Contains(std::string_view code) const { return positions_.count(std::string(code)) != 0; }

bool SectionCodeMap::Get(std::string_view code) const {
  auto found = positions_.find(std::string(code));
  return found != positions_.end() && entries_[found->second].second;
}

}  // namespace quorvex
