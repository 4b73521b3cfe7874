/*
 * Judges an encoded picture from its header and words the reason when it is refused. Problem lets
 * stb_image read the dimensions without decoding pixels, then checks them against the caller's
 * limits. The signature table does not decide what is accepted; it names the format in the
 * messages and picks the wording when stb_image cannot read the header.
 */
#include "engine/world/ImageHeader.h"

#include <stb/stb_image.h>

#include <array>
#include <climits>

namespace engine {
namespace {

struct Signature {
  std::string_view bytes;
  std::string_view format;
};

// No entry is the beginning of another, so at most one matches and the order does not matter. A
// new entry should keep that true.
constexpr std::array<Signature, 10> kSignatures = {{
    {std::string_view("\x89PNG\r\n\x1a\n", 8), "PNG"},
    {"\xFF\xD8", "JPEG"},
    {"GIF87a", "GIF"},
    {"GIF89a", "GIF"},
    {"BM", "BMP"},
    {"8BPS", "PSD"},
    {"#?RADIANCE\n", "HDR"},
    {"#?RGBE\n", "HDR"},
    {"P5", "PNM"},
    {"P6", "PNM"},
}};
constexpr std::string_view kNoSignature = "TGA";
constexpr std::string_view kFormats = "PNG, JPEG, BMP, GIF, TGA, PSD, HDR, PNM";

// A PNG's first chunk is its header: length, "IHDR", then width and height, big-endian.
constexpr std::size_t kPngChunkType = 12;
// Eight signature bytes and a four-byte length put the chunk type at 12. Its four bytes put the
// width at 16 and the height at 20, ending at 24.
constexpr std::size_t kPngWidth = 16;
constexpr std::size_t kPngHeaderEnd = 24;

// The caller must ensure four bytes exist from `at`. Each byte is widened before shifting, since a
// plain byte promotes to signed int. The bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

// The result points into the static table, so it outlives `encoded`. Input shorter than a
// signature does not match it, and empty input gives nullptr.
const Signature* SignatureOf(std::span<const std::uint8_t> encoded) {
  const std::string_view start(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  for (const Signature& signature : kSignatures) {
    if (start.starts_with(signature.bytes)) return &signature;
  }
  return nullptr;
}

// 64-bit parameters hold both stb_image's ints and the full unsigned 32-bit range a PNG can
// declare.
std::string Size(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// What a header that stb_image refuses is: for a PNG the size it declares
// when that is what stb_image cannot take.
std::string UnreadableHeader(std::span<const std::uint8_t> encoded, const Signature* signature) {
  if (signature == nullptr) return "not a picture in a format the game reads (" + std::string(kFormats) + ")";
  std::string problem = "damaged " + std::string(signature->format) + " header";
  // The length check has to come first, because the type and both dimensions are read straight
  // from the buffer.
  if (signature->format == "PNG" && encoded.size() >= kPngHeaderEnd &&
      std::string_view(reinterpret_cast<const char*>(encoded.data()) + kPngChunkType, 4) == "IHDR") {
    problem += ": it declares a picture of " + Size(BigEndian32(encoded, kPngWidth), BigEndian32(encoded, kPngWidth + 4));
  }
  return problem;
}

}  // namespace

std::string_view ImageHeader::FormatName(std::span<const std::uint8_t> encoded) {
  const Signature* signature = SignatureOf(encoded);
  return signature != nullptr ? signature->format : kNoSignature;
}

std::string ImageHeader::Problem(std::span<const std::uint8_t> encoded, int maxSide, std::int64_t maxPixels) {
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (encoded.size() > static_cast<std::size_t>(INT_MAX)) return "the file is larger than 2 GiB";
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels) == 0) {
    return UnreadableHeader(encoded, SignatureOf(encoded));
  }
  const std::string format(FormatName(encoded));
  if (width <= 0 || height <= 0) return "its " + format + " header declares an empty picture of " + Size(width, height);
  // Widening before the multiplication avoids int overflow: 65536 x 65536 is 4294967296.
  if (width > maxSide || height > maxSide || static_cast<std::int64_t>(width) * height > maxPixels) {
    return "its " + format + " header declares a picture of " + Size(width, height) + ", more than the game loads (" +
           std::to_string(maxSide) + " a side and " + std::to_string(maxPixels) + " in all)";
  }
  return {};
}

}  // namespace engine
