/*
 * Encodes a picture of one colour to PNG in memory through stb, and writes those bytes to disk on
 * request. WritePng builds on EncodePng, so both give the same bytes for the same arguments.
 */
#include "engine/testing/PngFiles.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr int kChannels = 4;

// The encoder hands over its output through this callback; context is the std::string that gathers
// it.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodePng(int width, int height, Color32 color) {
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color);
  std::string encoded;
  // Rows are packed without padding, so the stride is width * 4 bytes, such as 12 for a width of
  // 3.
  if (stbi_write_png_to_func(&Append, &encoded, width, height, kChannels, pixels.data(), width * kChannels) == 0) {
    throw std::runtime_error("cannot encode a PNG picture");
  }
  return encoded;
}

void WritePng(const std::filesystem::path& file, int width, int height, Color32 color) {
  std::filesystem::create_directories(file.parent_path());
  const std::string encoded = EncodePng(width, height, color);
  std::ofstream out(file, std::ios::binary);
  out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine
