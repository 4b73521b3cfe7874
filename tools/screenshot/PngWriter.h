#pragma once

#include "engine/sdl/FrameCapture.h"

#include <filesystem>

namespace quorvex::screenshot {

// Writes the frame as an RGBA PNG. Throws std::runtime_error when the file cannot be written.
void WritePng(const engine::FrameCapture& frame, const std::filesystem::path& file);

}  // namespace quorvex::screenshot
