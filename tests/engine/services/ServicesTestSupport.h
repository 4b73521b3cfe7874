/*
 * Writes and reads whole files byte for byte for tests, creating missing parent folders on the
 * way.
 */
#pragma once

#include "engine/testing/ScopedEnvironment.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testsupport {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps line endings as given. The temporary stream closes at the semicolon, so the
  // text can be read back at once.
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using engine::ScopedEnvironment;

}  // namespace engine::testsupport
