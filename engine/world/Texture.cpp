/*
 * Turns encoded images into bottom-up RGBA pixels and serves pixel reads and writes on them. A
 * file is read whole and then takes the same path as a memory buffer, where the header is checked
 * against the size limits before stb_image decodes the picture. The Color accessors convert and
 * pass on to the Color32 ones, which find their pixel through IndexOf. A stored write raises the
 * revision.
 */
#include "engine/world/Texture.h"

#include "engine/services/FileIO.h"
#include "engine/world/ImageHeader.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Also the channel count asked of stb_image, which converts grey and RGB pictures to it, so the
// row copy has one layout to handle.
constexpr int kChannels = 4;
static_assert(sizeof(Color32) == kChannels, "pixels are copied as packed RGBA bytes");

// The size must be at least 1: with 0 the remainder divides by zero and the clamp range is
// reversed. The pixel accessors return early on an empty texture for this reason.
int WrapCoordinate(int value, int size, TextureWrapMode mode) {
  if (mode == TextureWrapMode::Clamp) return std::clamp(value, 0, size - 1);
  // The remainder takes the sign of the value: with size 4, -1 gives -1 and is lifted to 3, the
  // far edge, while 5 gives 1.
  const int wrapped = value % size;
  return wrapped < 0 ? wrapped + size : wrapped;
}

// Frees what stb_image returned.
struct StbImageDeleter {
  // Being the deleter of a unique_ptr, it also runs when creating the texture throws after
  // decoding.
  void operator()(stbi_uc* data) const { stbi_image_free(data); }
};

constexpr std::string_view kDecodeError = "Cannot decode image: ";

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason != nullptr && reason[0] != '\0' ? reason : "unknown error";
}

}  // namespace

Texture::Texture(int width, int height, std::string name_) : name(std::move(name_)), width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("Texture size must not be negative");
  // Both sides are widened before multiplying, so a large product does not overflow int.
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& path, std::string name) {
  const FileRead file = ReadWholeFile(path);
  if (file.status == FileRead::Status::Missing) throw TextureLoadError("Cannot open image file " + path.string() + ": no such file");
  if (!file.ok()) throw TextureLoadError("Cannot read image file: " + file.error);
  // The default name is the file name without folder and extension: "art/hero.png" becomes "hero".
  if (name.empty()) name = path.stem().string();
  try {
    return LoadFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()),
                          std::move(name));
  } catch (const TextureLoadError& error) {
    // The memory path does not know where its bytes came from, so the file's path is put in front
    // of its message here.
    throw TextureLoadError(path.string() + ": " + error.what());
  }
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::uint8_t> encoded, std::string name) {
  if (encoded.empty()) throw TextureLoadError(std::string(kDecodeError) + "no data");
  const std::string problem = ImageHeader::Problem(encoded, kMaxSide, kMaxPixels);
  if (!problem.empty()) throw TextureLoadError(std::string(kDecodeError) + problem);
  int width = 0;
  int height = 0;
  int channelsInFile = 0;
  // stb_image's own flip switch is process-wide; the rows are flipped below instead,
  // so decoding on worker threads stays safe.
  std::unique_ptr<stbi_uc, StbImageDeleter> decoded(stbi_load_from_memory(
      encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channelsInFile, kChannels));
  if (!decoded) {
    throw TextureLoadError(std::string(kDecodeError) + "damaged " + std::string(ImageHeader::FormatName(encoded)) +
                           " picture data (" + StbReason() + ")");
  }

  auto texture = std::make_shared<Texture>(width, height, std::move(name));
  // Image files store the top row first; textures count rows from the bottom.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
  for (int row = 0; row < height; ++row) {
    // Mirrors the row number: with height 3, row 0 copies source row 2 and row 2 copies source row
    // 0. The source is addressed in bytes and the destination in whole pixels, so the two offsets
    // use different row lengths.
    const stbi_uc* source = decoded.get() + static_cast<std::size_t>(height - 1 - row) * rowBytes;
    std::memcpy(texture->pixels_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width), source,
                rowBytes);
  }
  return texture;
}

std::size_t Texture::IndexOf(int x, int y) const {
  const int column = WrapCoordinate(x, width_, wrapMode);
  const int row = WrapCoordinate(y, height_, wrapMode);
  // Rows lie one after another from the bottom: on a texture 4 wide, column 1 of row 2 is index 9.
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column);
}

Color Texture::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture::GetPixel32(int x, int y) const {
  if (pixels_.empty()) return {};
  return pixels_[IndexOf(x, y)];
}

void Texture::SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32::FromColor(color)); }

void Texture::SetPixel32(int x, int y, Color32 color) {
  // Returning here also leaves the revision alone, as nothing has changed that would need
  // uploading.
  if (pixels_.empty()) return;
  pixels_[IndexOf(x, y)] = color;
  ++revision_;
}

}  // namespace engine
