#include "engine/world/Texture.h"

#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// A 3 × 2 texture whose pixel (x, y) has red x and green y, so a read tells
// which pixel answered.
Texture CoordinateTexture(TextureWrapMode mode) {
  Texture texture(3, 2, "coordinates");
  texture.wrapMode = mode;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      texture.SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
  }
  return texture;
}

struct WrapCase {
  int x;
  int y;
  int clampedX;
  int clampedY;
  int repeatedX;
  int repeatedY;
};

const WrapCase kWrapCases[] = {
    {1, 1, 1, 1, 1, 1},    // inside
    {-1, 0, 0, 0, 2, 0},   // just left of the edge
    {3, 1, 2, 1, 0, 1},    // just past the right edge
    {-4, -3, 0, 0, 2, 1},  // more than a whole width below zero
    {7, 5, 2, 1, 1, 1},    // several widths past the edge
    {0, -1, 0, 0, 0, 1},   // just below the bottom row
};

class TextureWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextureWrap, OutsideCoordinatesFollowTheWrapMode) {
  const WrapCase& c = GetParam();
  const Texture clamped = CoordinateTexture(TextureWrapMode::Clamp);
  const Texture repeated = CoordinateTexture(TextureWrapMode::Repeat);
  const Color32 fromClamped = clamped.GetPixel32(c.x, c.y);
  const Color32 fromRepeated = repeated.GetPixel32(c.x, c.y);
  EXPECT_EQ(fromClamped.r, c.clampedX);
  EXPECT_EQ(fromClamped.g, c.clampedY);
  EXPECT_EQ(fromRepeated.r, c.repeatedX);
  EXPECT_EQ(fromRepeated.g, c.repeatedY);
}

INSTANTIATE_TEST_SUITE_P(Table, TextureWrap, ::testing::ValuesIn(kWrapCases));

TEST(Texture, WritesOutsideWrapLikeReads) {
  Texture texture(3, 2);
  texture.wrapMode = TextureWrapMode::Repeat;
  texture.SetPixel32(-1, 2, {9, 9, 9, 9});
  EXPECT_EQ(texture.GetPixel32(2, 0), (Color32{9, 9, 9, 9}));
}

TEST(Texture, GetPixelGivesEveryByteOver255AndBackExactly) {
  Texture texture(256, 1);
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    texture.SetPixel32(value, 0, {byte, byte, byte, byte});
  }
  for (int value = 0; value < 256; ++value) {
    const Color color = texture.GetPixel(value, 0);
    EXPECT_EQ(color.r, static_cast<float>(value) / 255.0f);
    EXPECT_EQ(Color32::ChannelToByte(color.g), value) << "a read colour turns back into the byte it came from";
  }
}

TEST(Texture, SetPixelStoresNearestByteAndCountsRevisions) {
  Texture texture(1, 1);
  const auto before = texture.revision();
  texture.SetPixel(0, 0, {1.0f, 0.5f, -2.0f, 0.2f});
  EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{255, 128, 0, 51}));
  EXPECT_GT(texture.revision(), before);
}

TEST(Texture, EmptyTextureReadsClearAndNegativeSizeIsRefused) {
  Texture empty(0, 0);
  empty.SetPixel32(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(empty.GetPixel32(-5, 7), Color32{});
  EXPECT_THROW(Texture(-1, 4), std::invalid_argument);
}

// A 2 × 3 PNG whose file rows, top first, are red, green and blue.
std::vector<std::uint8_t> ThreeRowPng() {
  const std::uint8_t rows[3][2][4] = {
      {{255, 0, 0, 255}, {255, 0, 0, 128}},
      {{0, 255, 0, 255}, {0, 255, 0, 255}},
      {{0, 0, 255, 255}, {10, 20, 30, 40}},
  };
  std::vector<std::uint8_t> png;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  const int written = stbi_write_png_to_func(append, &png, 2, 3, 4, rows, 2 * 4);
  EXPECT_NE(written, 0);
  return png;
}

TEST(Texture, PngFromMemoryHasItsTopRowLast) {
  const auto texture = Texture::LoadFromMemory(ThreeRowPng(), "rows");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 3);
  EXPECT_EQ(texture->name, "rows");
  EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255})) << "row 0 is the bottom";
  EXPECT_EQ(texture->GetPixel32(1, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(texture->GetPixel32(1, 2), (Color32{255, 0, 0, 128}));
}

TEST(Texture, PngFromFileIsNamedAfterItsStem) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "quorvex_world_rows.png";
  {
    const auto png = ThreeRowPng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  const auto texture = Texture::LoadFromFile(path);
  std::filesystem::remove(path);
  EXPECT_EQ(texture->name, "quorvex_world_rows");
  EXPECT_EQ(texture->GetPixel32(0, 2), (Color32{255, 0, 0, 255}));
}

TEST(Texture, DamagedOrMissingImageThrowsAClearError) {
  auto png = ThreeRowPng();
  png.resize(png.size() / 2);
  EXPECT_THROW(Texture::LoadFromMemory(png), TextureLoadError);
  EXPECT_THROW(Texture::LoadFromMemory({}), TextureLoadError);
  try {
    Texture::LoadFromFile("/nonexistent/quorvex/front.png");
    FAIL() << "a missing file must not load";
  } catch (const TextureLoadError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/quorvex/front.png"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
