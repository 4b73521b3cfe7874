#pragma once

#include "quiz/Section.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The section table: sections by colour key (matched exactly, case
// included), enumerated in the order they were added. It owns its sections.
class SectionTable {
 public:
  SectionTable() = default;
  SectionTable(const SectionTable&) = delete;
  SectionTable& operator=(const SectionTable&) = delete;

  // Adds `section` under `colorKey`; false, adding nothing, when the key is taken.
  bool Add(const std::string& colorKey, std::unique_ptr<Section> section);
  // The section under `colorKey`, or nullptr. Allocates nothing.
  Section* Find(std::string_view colorKey) const;
  bool Contains(std::string_view colorKey) const { return Find(colorKey) != nullptr; }

  std::size_t size() const { return sections_.size(); }
  bool empty() const { return sections_.empty(); }

  // The sections in the order they were added.
  class Iterator {
   public:
    using Inner = std::vector<std::unique_ptr<Section>>::const_iterator;
    explicit Iterator(Inner inner) : inner_(inner) {}
    Section& operator*() const { return **inner_; }
    Section* operator->() const { return inner_->get(); }
    Iterator& operator++() {
      ++inner_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    Inner inner_;
  };
  Iterator begin() const { return Iterator(sections_.begin()); }
  Iterator end() const { return Iterator(sections_.end()); }

 private:
  std::vector<std::unique_ptr<Section>> sections_;
  std::map<std::string, Section*, std::less<>> byColor_;  // into sections_
};

}  // namespace quorvex
