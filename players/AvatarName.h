#pragma once

#include <cstddef>
#include <string_view>

namespace quorvex {

// The two rules on stored avatar names. Both count characters as the users
// file's strings count them where they come from: in UTF-16 code units, not
// in UTF-8 bytes (so "é" is one character and an emoji two).
class AvatarName {
 public:
  AvatarName() = delete;

  // Names of this length belong to retired avatar pictures.
  static constexpr std::size_t kRetiredLength = 9;
  // Where the picture digit stands in "Avatar_1_1".
  static constexpr std::size_t kDigitPosition = 7;

  // True for a name exactly kRetiredLength characters long.
  static bool IsRetired(std::string_view avatar);
  // The decimal digit at kDigitPosition; 0 when that character is no digit or
  // the name is shorter.
  static int Digit(std::string_view avatar);
};

}  // namespace quorvex
