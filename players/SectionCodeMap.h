#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvex {

// A map from section code to a flag that keeps its codes in the order they
// first entered it; setting a code that is already there keeps its place.
class SectionCodeMap {
 public:
  using Entry = std::pair<std::string, bool>;

  void Set(std::string_view code, bool value);
  bool Contains(std::string_view code) const;
  // The flag of `code`; false when the code has no entry.
  bool Get(std::string_view code) const;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace quorvex
