#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// How pixel reads and writes outside the texture are answered.
enum class TextureWrapMode { Repeat, Clamp };
// How the backend samples the texture when it draws it scaled.
enum class FilterMode { Point, Bilinear };

// Thrown when an image file or buffer cannot be decoded.
class TextureLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An RGBA8 picture kept readable in memory. Rows are counted from the bottom:
// row 0 is the bottom edge. Textures are assets shared through
// std::shared_ptr, not scene objects.
class Texture {
 public:
  // The largest picture that is decoded: pictures beyond it are refused from
  // their header, before any pixel memory is taken.
  static constexpr int kMaxSide = 16384;
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 25;

  // A texture of transparent black pixels.
  Texture(int width, int height, std::string name = {});

  // Decodes a PNG (or another format stb_image reads) into a texture. The file
  // is read through the checked file read (a folder or a pipe in its place is
  // an error, never a wait); every failure is a TextureLoadError naming the
  // file and saying what is wrong.
  static std::shared_ptr<Texture> LoadFromFile(const std::filesystem::path& path, std::string name = {});
  static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::uint8_t> encoded, std::string name = {});

  int width() const { return width_; }
  int height() const { return height_; }

  std::string name;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  FilterMode filterMode = FilterMode::Bilinear;

  // Any coordinates, negative or past the edge, are mapped by the wrap mode.
  // An empty texture reads as transparent black and ignores writes.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void SetPixel32(int x, int y, Color32 color);

  // Every pixel, row by row from the bottom.
  std::span<const Color32> pixels() const { return pixels_; }
  // Goes up with every write, so a backend knows when to upload again.
  std::uint64_t revision() const { return revision_; }

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
