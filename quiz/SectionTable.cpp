/*
 * Pairs an owning vector, which keeps the order, with a map of raw pointers for lookup.
 */
#include "quiz/SectionTable.h"

#include <utility>

namespace quorvex {

bool SectionTable::Add(const std::string& colorKey, std::unique_ptr<Section> section) {
  if (section == nullptr || byColor_.contains(colorKey)) return false;
  // Must precede the move, which leaves `section` null.
  byColor_.emplace(colorKey, section.get());
  sections_.push_back(std::move(section));
  return true;
}

Section* SectionTable::Find(std::string_view colorKey) const {
  const auto found = byColor_.find(colorKey);
  return found == byColor_.end() ? nullptr : found->second;
}

}  // namespace quorvex
