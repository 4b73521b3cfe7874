#pragma once

#include "quiz/SectionFiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// One section of a topic as its two files describe it.
struct SectionEntry {
  std::string code;
  std::string name;
  std::string level;
  std::string divided;
  std::string zone;
  std::string color;
  // Position of the element in the data file's array, skipped elements counted.
  std::int32_t jsonIndex = 0;
};

// The sections read from a topic's files, in file order. When the files break
// the rules of the format, `entries` holds the sections before the fault and
// `error` says which file and element it is; `error` is empty otherwise.
struct SectionEntries {
  std::vector<SectionEntry> entries;
  std::string error;
};

// The "name" of every element of a section names file, by position: empty
// where an element has no string "name". When the file is missing or holds no
// JSON array, `names` is empty and `error` says why.
struct SectionNames {
  std::vector<std::optional<std::string>> names;
  std::string error;
};

// Reads a topic's section data file and names file: elements are paired by
// position, girl-only ("F") and boy-only ("M") elements are left out by the
// girl/boy setting (before anything else of them is checked), and reading
// stops at the first loaded element that breaks the format: a missing or
// non-string value, a level other than "1", "2" or "1+2", a zone other than
// "FRONT", "BACK" or "BOTH", a colour key that is not six upper-case
// hexadecimal digits, a repeated colour key or section code, a missing name.
class SectionDataReader {
 public:
  SectionDataReader() = delete;

  // `femaleSetting` is the stored "PP_FEMALE_ON" value: girl-only elements are
  // skipped at 0, boy-only ones at 1.
  static SectionEntries Read(const TextResource& data, const TextResource& names, int femaleSetting);
  // Reads a names file alone, to re-read the names after a change of language.
  static SectionNames ReadNames(const TextResource& names);
};

}  // namespace quorvex
