#pragma once

#include "engine/math/Color.h"

#include <filesystem>
#include <string>

namespace engine {

// Pictures for tests: PNG files of one flat colour.
// The PNG encoding of a `width` x `height` picture of `color`.
std::string EncodePng(int width, int height, Color32 color);
// Writes that picture to `file`, making its folder; throws when it cannot.
void WritePng(const std::filesystem::path& file, int width, int height, Color32 color);

}  // namespace engine
