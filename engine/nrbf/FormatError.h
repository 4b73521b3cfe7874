#pragma once

#include <stdexcept>
#include <string>

namespace engine::nrbf {

// A stream that is no well-formed object graph, or whose graph does not have
// the shape its reader expects. The message says what is wrong and, where it
// is known, at which byte.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::nrbf
