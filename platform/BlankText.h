#pragma once

#include <string_view>

namespace quorvex {

// True for an empty text and for one of only white space (Unicode White_Space,
// read from UTF-8). A text that is not valid UTF-8 is not blank.
bool IsBlank(std::string_view text);

}  // namespace quorvex
