#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Looks at an encoded picture before it is decoded, so that what is wrong
// with it can be said plainly and junk that merely starts like a picture is
// never decoded into a huge buffer.
class ImageHeader {
 public:
  ImageHeader() = delete;

  // "PNG", "JPEG", ... by the file's signature; "TGA" (which has none) otherwise.
  static std::string_view FormatName(std::span<const std::uint8_t> encoded);
  // Empty when the header declares a picture of 1 x 1 to maxSide x maxSide
  // pixels and at most maxPixels in all; else what is wrong with it.
  static std::string Problem(std::span<const std::uint8_t> encoded, int maxSide, std::int64_t maxPixels);
};

}  // namespace engine
