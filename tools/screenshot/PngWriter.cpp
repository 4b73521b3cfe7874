/*
 * Encodes a captured frame through stb and turns its zero result into an exception.
 */
#include "tools/screenshot/PngWriter.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace quorvex::screenshot {

void WritePng(const engine::FrameCapture& frame, const std::filesystem::path& file) {
  constexpr int kChannels = 4;
  // Rows must be tightly packed: 1280 pixels take 5120 bytes.
  const int stride = frame.width * kChannels;
  if (stbi_write_png(file.c_str(), frame.width, frame.height, kChannels, frame.pixels.data(), stride) == 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace quorvex::screenshot
