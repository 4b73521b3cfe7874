/*
 * Checks how a texture answers reads and writes outside its edges, converts between byte and float
 * colours, and loads pictures from memory and from files. Small builders make the inputs: a
 * coordinate texture, a three-row PNG, junk bytes behind a given signature, and a bare TGA header.
 * The wrap and junk tables feed parameterised tests, so a new case there is one more row. Most
 * failure checks turn a thrown TextureLoadError into its message and search it for a fragment, so
 * the wording of those messages is under test as well.
 */
#include "engine/world/Texture.h"
#include "engine/testing/NamedPipe.h"
#include "engine/testing/TemporaryFolder.h"

#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <chrono>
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
  // The loops below write only inside the texture, so the mode matters only to the reads made
  // later.
  texture.wrapMode = mode;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      texture.SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
  }
  return texture;
}

// One read at (x, y) and the pixel that has to answer it under each mode. On the 3 x 2 texture a
// clamped result stays within 0..2 and 0..1 by stopping at the nearest edge, while a repeated one
// is the non-negative remainder.
struct WrapCase {
  int x;
  int y;
  int clampedX;
  int clampedY;
  int repeatedX;
  int repeatedY;
};

// In the row {-4, -3} repeating gives -4 + 2 * 3 = 2 and -3 + 2 * 2 = 1. The C++ remainder -4 % 3
// is -1, so wrapping by % alone would leave an index below zero. In {7, 5} it gives 7 - 6 = 1 and
// 5 - 4 = 1, while clamping stops at (2, 1).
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
  // With width 3 and height 2, x = -1 wraps to 2 and y = 2 wraps to 0. The read below uses those
  // inside coordinates, so it finds the pixel without relying on wrapped reads.
  texture.SetPixel32(-1, 2, {9, 9, 9, 9});
  EXPECT_EQ(texture.GetPixel32(2, 0), (Color32{9, 9, 9, 9}));
}

TEST(Texture, GetPixelGivesEveryByteOver255AndBackExactly) {
  // One pixel for each byte value, so the x coordinate is also the value stored there.
  Texture texture(256, 1);
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    texture.SetPixel32(value, 0, {byte, byte, byte, byte});
  }
  for (int value = 0; value < 256; ++value) {
    const Color color = texture.GetPixel(value, 0);
    // The comparison is exact, so the conversion has to give the same float as this
    // single-precision division. Multiplying by a rounded 1/255 could differ in the last bit.
    EXPECT_EQ(color.r, static_cast<float>(value) / 255.0f);
    EXPECT_EQ(Color32::ChannelToByte(color.g), value) << "a read colour turns back into the byte it came from";
  }
}

TEST(Texture, SetPixelStoresNearestByteAndCountsRevisions) {
  Texture texture(1, 1);
  const auto before = texture.revision();
  texture.SetPixel(0, 0, {1.0f, 0.5f, -2.0f, 0.2f});
  // 0.5 * 255 is 127.5 and is stored as 128, -2 is held at 0, and 0.2 * 255 gives 51.
  EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{255, 128, 0, 51}));
  // Only growth is required; the size of the step is left open.
  EXPECT_GT(texture.revision(), before);
}

TEST(Texture, EmptyTextureReadsClearAndNegativeSizeIsRefused) {
  Texture empty(0, 0);
  // With no pixels there is no edge to clamp to and no width to take a remainder by, so the write
  // has to be dropped and the read below has to give the default colour.
  empty.SetPixel32(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(empty.GetPixel32(-5, 7), Color32{});
  EXPECT_THROW(Texture(-1, 4), std::invalid_argument);
}

// A 2 × 3 PNG whose file rows, top first, are red, green and blue.
std::vector<std::uint8_t> ThreeRowPng() {
  // The second column differs from the first in the red and blue rows, partly by alpha alone, so a
  // left-right swap or a lost alpha channel shows up too.
  const std::uint8_t rows[3][2][4] = {
      {{255, 0, 0, 255}, {255, 0, 0, 128}},
      {{0, 255, 0, 255}, {0, 255, 0, 255}},
      {{0, 0, 255, 255}, {10, 20, 30, 40}},
  };
  std::vector<std::uint8_t> png;
  // The lambda captures nothing, so it converts to the plain function pointer that stb takes; the
  // vector travels through the context pointer instead. Appending keeps the order right however
  // many pieces arrive.
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  // The last argument is the stride in bytes: 2 pixels of 4 channels. A return of 0 means failure,
  // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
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
  // The file's last row, blue, becomes row 0 and its first row, red, becomes row 2, so y counts
  // upward from the bottom of the picture.
  EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 255, 255})) << "row 0 is the bottom";
  EXPECT_EQ(texture->GetPixel32(1, 0), (Color32{10, 20, 30, 40}));
  EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(texture->GetPixel32(1, 2), (Color32{255, 0, 0, 128}));
}

TEST(Texture, PngFromFileIsNamedAfterItsStem) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "quorvex_world_rows.png";
  {
    // The block ends the stream's life, which flushes and closes the file before it is loaded.
    const auto png = ThreeRowPng();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  const auto texture = Texture::LoadFromFile(path);
  // The file goes before the checks run, so the pixel read below has to be answered from memory.
  std::filesystem::remove(path);
  EXPECT_EQ(texture->name, "quorvex_world_rows");
  EXPECT_EQ(texture->GetPixel32(0, 2), (Color32{255, 0, 0, 255}));
}

TEST(Texture, DamagedOrMissingImageThrowsAClearError) {
  auto png = ThreeRowPng();
  png.resize(png.size() / 2);
  EXPECT_THROW(Texture::LoadFromMemory(png), TextureLoadError);
  EXPECT_THROW(Texture::LoadFromMemory({}), TextureLoadError);
  // EXPECT_THROW cannot look at the message, so the error is caught by hand and FAIL covers the
  // case where nothing is thrown.
  try {
    Texture::LoadFromFile("/nonexistent/quorvex/front.png");
    FAIL() << "a missing file must not load";
  } catch (const TextureLoadError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/quorvex/front.png"), std::string::npos);
  }
}

// The message of the error that loading `path` throws, or "<loaded>".
std::string LoadError(const std::filesystem::path& path) {
  // Only TextureLoadError is caught; another exception type leaves this function and fails the
  // calling test. The text returned after a successful load contains none of the fragments the
  // tests search for, so an unexpected success fails as well.
  try {
    Texture::LoadFromFile(path);
  } catch (const TextureLoadError& error) {
    return error.what();
  }
  return "<loaded>";
}

// Does for bytes in memory what LoadError does for a path.
std::string MemoryError(const std::vector<std::uint8_t>& bytes) {
  try {
    Texture::LoadFromMemory(bytes);
  } catch (const TextureLoadError& error) {
    return error.what();
  }
  return "<loaded>";
}

// An empty part is found in any text, so a table row with an empty fragment would check nothing
// about the message.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Texture, AFolderOrAPipeInPlaceOfAPictureIsAnErrorNamingTheFile) {
  TemporaryFolder folder;
  const std::filesystem::path asFolder = folder.path() / "front.png";
  std::filesystem::create_directory(asFolder);
  const std::string folderError = LoadError(asFolder);
  EXPECT_TRUE(Contains(folderError, asFolder.string() + " is a folder")) << folderError;

  NamedPipe pipe(folder.path() / "back.png");
  std::string pipeError;
  // Opening a pipe for reading normally blocks until a writer opens it, and this test starts none,
  // so the load is given two seconds to finish.
  EXPECT_TRUE(pipe.FinishesWithin(std::chrono::seconds(2), [&] { pipeError = LoadError(pipe.path()); }))
      << "loading waited for a writer";
  EXPECT_TRUE(Contains(pipeError, pipe.path().string() + " is a named pipe")) << pipeError;
}

// Keeps the start and fills up to size with bytes computed from their index, so each run sees the
// same junk. After "hello" the first filler is 5 * 37 + 11 = 196, and larger sums wrap at 256. A
// start already longer than size is returned uncut.
std::vector<std::uint8_t> Junk(std::string start, std::size_t size) {
  std::vector<std::uint8_t> bytes(start.begin(), start.end());
  for (std::size_t i = bytes.size(); i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37 + 11));
  return bytes;
}

// An uncompressed true-colour TGA header declaring `width` x `height`, with no pixels after it.
std::vector<std::uint8_t> TgaHeader(int width, int height) {
  std::vector<std::uint8_t> header(18, 0);
  header[2] = 2;
  // Sizes are stored low byte first: 20000 is 0x4e20, so byte 12 gets 0x20 and byte 13 gets 0x4e.
  // Each side has to fit in 16 bits.
  header[12] = static_cast<std::uint8_t>(width & 0xff);
  header[13] = static_cast<std::uint8_t>(width >> 8);
  header[14] = static_cast<std::uint8_t>(height & 0xff);
  header[15] = static_cast<std::uint8_t>(height >> 8);
  header[16] = 24;
  return header;
}

// The field what only labels a failure; says is the fragment that the error message has to
// contain.
struct JunkCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* says;
};

class JunkImage : public ::testing::TestWithParam<JunkCase> {};

TEST_P(JunkImage, IsRefusedWithWhatIsWrong) {
  const std::string error = MemoryError(GetParam().bytes);
  EXPECT_TRUE(Contains(error, GetParam().says)) << GetParam().what << ": " << error;
}

// The first row gives its length, 16, because the literal holds zero bytes and a string built from
// the bare pointer would stop at the first of them. The two TGA rows differ in kind: 20000 x 10 is
// only 200,000 pixels, so its long side alone has to be refused, while 10000 x 10000 is 100
// million pixels on sides half as long.
INSTANTIATE_TEST_SUITE_P(
    Table, JunkImage,
    ::testing::Values(
        JunkCase{"PNG signature, junk header", Junk(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 400),
                 "damaged PNG header: it declares a picture of "},
        JunkCase{"PNG signature, no header", Junk("\x89PNG\r\n\x1a\n", 40), "damaged PNG header"},
        JunkCase{"GIF signature, junk", Junk("GIF89a", 400), "its GIF header declares a picture of"},
        JunkCase{"no known signature", Junk("hello", 400), "not a picture in a format the game reads"},
        JunkCase{"PNM that declares no pixels", Junk("P6 0 0 255\n", 40), "its PNM header declares an empty picture of 0 x 0 pixels"},
        JunkCase{"TGA beyond a side", TgaHeader(20000, 10), "declares a picture of 20000 x 10 pixels, more than the game loads"},
        JunkCase{"TGA beyond the pixel count", TgaHeader(10000, 10000), "declares a picture of 10000 x 10000 pixels"},
        JunkCase{"PNG cut short", [] {
                   auto png = ThreeRowPng();
                   // The end chunk takes the last 12 bytes of a PNG, so cutting 20 also removes
                   // the checksum and the last four data bytes of the pixel chunk. The header
                   // stays whole, and the error has to speak of the picture data.
                   png.resize(png.size() - 20);
                   return png;
                 }(),
                 "damaged PNG picture data"}));

}  // namespace
}  // namespace engine
