/*
 * Generates a complete topic on disk: the constructor checks that the pictures can hold the grid,
 * then writes the section data, the description and the PNG files. Block position, key colour and
 * code are computed from the section index, and the writers share those functions, which keeps the
 * JSON, the colour keys and the overlays in agreement. Pixel rows count from the bottom and are
 * flipped only when a PNG is written.
 */
#include "GeneratedTopic.h"

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace quorvex::bench {
namespace {

// Cannot be taken for a section: KeyColor gives blue 77 to each key, never 250.
constexpr engine::Color32 kKeyBackground{250, 250, 250, 255};
constexpr engine::Color32 kOverlay{255, 255, 255, 255};
constexpr engine::Color32 kClear{0, 0, 0, 0};
// Picture noise: a few grey levels either way, as a painted picture's grain.
constexpr int kGrain = 4;
// In local units: 1.5 x 25 puts a label 37.5 key pixels above its block's centre.
constexpr float kLabelAbove = 1.5f;
constexpr const char* kLanguages = R"({
  "languages": [ { "name": "English", "culture": "en-US" }, { "name": "German", "culture": "de-DE" } ],
  "terms": {
    "Basic": { "English": "Basic", "German": "Einfach" },
    "Advanced": { "English": "Advanced", "German": "Fortgeschritten" },
    "Player": { "English": "Player", "German": "Spieler" }
  }
})";

// An RGBA image held with its rows from the bottom, as textures count them.
class Pixels {
 public:
  // Index(0, height) is width x height, the pixel count. It reads width_, so width_ must stay
  // declared before data_.
  Pixels(int width, int height, engine::Color32 fill) : width_(width), height_(height), data_(Index(0, height), fill) {}
  void Set(int x, int y, engine::Color32 color) { data_[Index(x, y)] = color; }
  void Fill(int x0, int y0, int width, int height, engine::Color32 color) {
    for (int y = y0; y < y0 + height; ++y) {
      for (int x = x0; x < x0 + width; ++x) Set(x, y, color);
    }
  }
  // PNG files store the top row first.
  void WritePng(const std::filesystem::path& file) const {
    std::vector<engine::Color32> flipped;
    flipped.reserve(data_.size());
    for (int row = height_ - 1; row >= 0; --row) {
      flipped.insert(flipped.end(), data_.begin() + static_cast<std::ptrdiff_t>(Index(0, row)),
                     data_.begin() + static_cast<std::ptrdiff_t>(Index(0, row + 1)));
    }
    // Four channels and a stride of width x 4 bytes need Color32 to be four packed bytes in RGBA
    // order. A result of 0 means failure.
    if (stbi_write_png(file.string().c_str(), width_, height_, 4, flipped.data(), width_ * 4) == 0) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x); }

  int width_;
  int height_;
  std::vector<engine::Color32> data_;
};

std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

// A body-shaped picture: an ellipse of shaded skin with grain on a clear
// background, so that it packs and decodes like a drawn picture, not a flat one.
void WritePicture(const std::filesystem::path& file, int width, int height, engine::Color32 skin) {
  Pixels picture(width, height, kClear);
  // A fixed seed gives the same picture on each run, so measurements stay comparable.
  std::uint32_t seed = 12345u;
  const float cx = static_cast<float>(width) / 2.0f, cy = static_cast<float>(height) / 2.0f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = (static_cast<float>(x) - cx) / cx, dy = (static_cast<float>(y) - cy) / cy;
      const float distance = dx * dx + dy * dy;
      if (distance > 1.0f) continue;
      seed = seed * 1664525u + 1013904223u;
      // The top four bits give 0 to 15, the remainder by 9 gives 0 to 8, and taking off 4 leaves
      // -4 to 4. Top bits of 13 give 4 and so a grain of 0.
      const int grain = static_cast<int>(seed >> 28) % (2 * kGrain + 1) - kGrain;
      // Darkens toward the rim: with no grain, red 235 stays 235 in the centre and falls to 195 at
      // the rim.
      const int shade = static_cast<int>(40.0f * distance) + grain;
      picture.Set(x, y, {Channel(skin.r - shade), Channel(skin.g - shade), Channel(skin.b - shade), 255});
    }
  }
  picture.WritePng(file);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Six upper-case digits without alpha: section 0's key {20, 200, 77} becomes 14C84D.
std::string Hex(engine::Color32 color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t channel : {color.r, color.g, color.b}) {
    hex += kDigits[channel >> 4];
    hex += kDigits[channel & 0x0F];
  }
  return hex;
}

nlohmann::json Point(engine::Vector2 point) { return nlohmann::json::array({point.x, point.y}); }

}  // namespace

GeneratedTopic::GeneratedTopic(int width, int height)
    : width_(width), height_(height), content_(folder_.path() / "content"), topic_(content_ / "topics" / kSceneName) {
  // Six pixels of each cell are margin, so the width must be at least 70 and the height at least
  // 105. Checked before any topic file is written.
  if (BlockWidth() <= 0 || BlockHeight() <= 0) throw std::invalid_argument("pictures too small for the section grid");
  std::filesystem::create_directories(topic_);
  WriteSectionFiles();
  WriteDescription();
  WritePictures();
}

// For 0 to 149 red runs from 20 to 169 and green from 200 down to 51, so the keys differ and no
// channel wraps.
engine::Color32 GeneratedTopic::KeyColor(int index) {
  return {static_cast<std::uint8_t>(20 + index), static_cast<std::uint8_t>(200 - index), 77, 255};
}

std::string GeneratedTopic::Code(int index) { return "S_" + std::to_string(index); }

// At 1024 pixels a column is 102 wide: section 42 is in column 2, x = 207, and on the mirrored
// back in column 7, x = 717.
int GeneratedTopic::BlockX(int index, bool back) const {
  const int column = back ? kColumns - 1 - index % kColumns : index % kColumns;
  return column * (width_ / kColumns) + kMargin;
}

int GeneratedTopic::BlockY(int index) const { return (index / kColumns) * (height_ / kRows) + kMargin; }

// Measures from the picture's centre. Section 42 on the front at 1024 x 2048 has its block at
// (207, 547), 96 x 130 pixels, so its centre is ((207 + 48 - 512) / 25, (547 + 65 - 1024) / 25) =
// (-10.28, -16.48).
engine::Vector2 GeneratedTopic::BlockCenter(int index, bool back) const {
  return {(static_cast<float>(BlockX(index, back)) + static_cast<float>(BlockWidth()) / 2.0f - static_cast<float>(width_ / 2)) / kKeyPixelsPerUnit,
          (static_cast<float>(BlockY(index)) + static_cast<float>(BlockHeight()) / 2.0f - static_cast<float>(height_ / 2)) / kKeyPixelsPerUnit};
}

std::uintmax_t GeneratedTopic::TopicBytes() const {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(topic_)) bytes += entry.file_size();
  return bytes;
}

void GeneratedTopic::WriteSectionFiles() const {
  nlohmann::json data = nlohmann::json::array(), english = nlohmann::json::array();
  for (int i = 0; i < kSections; ++i) {
    data.push_back({{"code", Code(i)}, {"level", "1+2"}, {"divided", "N"}, {"zone", "BOTH"}, {"color", Hex(KeyColor(i))}});
    english.push_back({{"name", "Section number " + std::to_string(i)}});
  }
  const std::filesystem::path names = content_ / "resources" / "Game" / kSceneName;
  WriteText(names / (kSceneName + "-Data.json"), data.dump(2));
  WriteText(names / (kSceneName + "-English.json"), english.dump(2));
  WriteText(content_ / "resources" / "Localization" / "Languages.json", kLanguages);
}

void GeneratedTopic::WriteDescription() const {
  const float unitsWide = static_cast<float>(width_) / kKeyPixelsPerUnit;
  const float unitsHigh = static_cast<float>(height_) / kKeyPixelsPerUnit;
  nlohmann::json sections = nlohmann::json::array();
  for (int i = 0; i < kSections; ++i) {
    nlohmann::json section = {{"code", Code(i)}};
    for (const bool back : {false, true}) {
      const engine::Vector2 center = BlockCenter(i, back);
      const engine::Vector2 label{center.x, center.y + kLabelAbove};
      // The overlay names must match those WritePictures writes, such as S_42.png and S_42b.png.
      nlohmann::json view = {{"overlay", Code(i) + (back ? "b.png" : ".png")}, {"position", Point(center)},
                             {"label", Point(label)}, {"hint", Point(center)}};
      if (!back) view["mark"] = Point(center);
      section[back ? "back" : "front"] = view;
    }
    sections.push_back(section);
  }
  // Explicit arrays are needed because nlohmann's brace lists turn into objects when each element
  // is a pair that starts with a string.
  const nlohmann::json topic = {
      {"gameID", 22},
      {"pixelsPerUnit", kKeyPixelsPerUnit},
      {"cameraSize", unitsHigh / 2.0f},
      {"pictures", {{"front", nlohmann::json::array({"front.png"})}, {"back", nlohmann::json::array({"back.png"})}}},
      {"colorKeys", {{"front1", "keys-front-1.png"}, {"back1", "keys-back-1.png"}, {"front2", "keys-front-2.png"}, {"back2", "keys-back-2.png"}}},
      {"colliders", nlohmann::json::array({nlohmann::json{{"box", {{"center", Point({0.0f, 0.0f})}, {"size", Point({unitsWide, unitsHigh})}}}}})},
      {"sections", sections}};
  WriteText(topic_ / "topic.json", topic.dump(2));
}

void GeneratedTopic::WritePictures() const {
  WritePicture(topic_ / "front.png", width_, height_, {235, 200, 175, 255});
  WritePicture(topic_ / "back.png", width_, height_, {225, 190, 170, 255});
  for (const bool back : {false, true}) {
    Pixels keys(width_, height_, kKeyBackground);
    for (int i = 0; i < kSections; ++i) keys.Fill(BlockX(i, back), BlockY(i), BlockWidth(), BlockHeight(), KeyColor(i));
    // Every section is on both levels, so both levels' keys are alike.
    for (const char* level : {"1", "2"}) keys.WritePng(topic_ / ((back ? "keys-back-" : "keys-front-") + std::string(level) + ".png"));
  }
  // The blocks have one size, so a single white image serves each section and view.
  const Pixels overlay(BlockWidth(), BlockHeight(), kOverlay);
  for (int i = 0; i < kSections; ++i) {
    overlay.WritePng(topic_ / (Code(i) + ".png"));
    overlay.WritePng(topic_ / (Code(i) + "b.png"));
  }
}

const GeneratedTopic& GeneratedTopic::PhoneSized() {
  // Built on the first call; if the constructor throws, the next call tries again.
  static const GeneratedTopic topic(kPhonePictureWidth, kPhonePictureHeight);
  return topic;
}

}  // namespace quorvex::bench
