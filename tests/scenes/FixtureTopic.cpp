/*
 * Builds a throwaway copy of the fixture topic and draws its pictures, so that tests can tap and
 * compare exact colours at known places. The table of blocks is the single source: the key
 * textures are painted from it, and the placements in topic.json are checked against it. The
 * constructor copies the folder first, since the pictures go into the copy and topic.json is read
 * from there. A mismatch or a failed picture write throws, which stops the test before it runs on
 * wrong content.
 */
#include "FixtureTopic.h"

#include "scenes/SceneSounds.h"
#include "scenes/TopicContent.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvex::testsupport {
namespace {

const char* kTopicFolder = "topics/Teeth";
constexpr engine::Color32 kPictureFront{200, 170, 150, 255};
constexpr engine::Color32 kPictureBack{150, 170, 200, 255};
constexpr engine::Color32 kOverlay{255, 255, 255, 255};

// An RGBA image held with its rows from the bottom, as textures count them.
class Pixels {
 public:
  Pixels(int width, int height, engine::Color32 fill) : width_(width), height_(height), data_(width * height, fill) {}
  // The rectangle is not clipped, so it must lie wholly inside the image. Coordinates count from
  // the lower left corner.
  void Fill(int x0, int y0, int width, int height, engine::Color32 color) {
    for (int y = y0; y < y0 + height; ++y) {
      for (int x = x0; x < x0 + width; ++x) data_[static_cast<std::size_t>(y * width_ + x)] = color;
    }
  }
  // PNG files store the top row first.
  void WritePng(const std::filesystem::path& file) const {
    std::vector<engine::Color32> flipped;
    flipped.reserve(data_.size());
    // In a picture 160 pixels high, row 159 is copied first and row 0 last.
    for (int row = height_ - 1; row >= 0; --row) {
      flipped.insert(flipped.end(), data_.begin() + row * width_, data_.begin() + (row + 1) * width_);
    }
    // Four channels and a stride of width * 4 bytes require Color32 to be four packed bytes in the
    // order red, green, blue, alpha. The writer returns 0 on failure.
    if (stbi_write_png(file.string().c_str(), width_, height_, 4, flipped.data(), width_ * 4) == 0) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

 private:
  int width_;
  int height_;
  std::vector<engine::Color32> data_;
};

// A file that cannot be opened yields an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

const std::vector<FixtureBlock>& FixtureTopic::Blocks() {
  // The columns are code, colour, back, x, y, level 1 and level 2. S_BOTH has one entry for each
  // side, in the same colour but at different places. Blocks on one side must not overlap, or a
  // later one would paint over an earlier one in the key texture. Being static, the table lives
  // on, so references into it stay valid.
  static const std::vector<FixtureBlock> blocks = {
      {"S_CROWN", {224, 16, 16, 255}, false, 20, 100, true, false},
      {"S_ROOT", {16, 224, 16, 255}, false, 80, 100, true, true},
      {"S_GUM", {16, 16, 224, 255}, false, 140, 100, false, true},
      {"S_BOTH", {224, 224, 16, 255}, false, 20, 20, true, true},
      {"S_BOTH", {224, 224, 16, 255}, true, 140, 20, true, true},
      {"S_NAPE", {224, 16, 224, 255}, true, 80, 20, true, false},
      {"S_NERVE", {16, 224, 224, 255}, true, 20, 100, false, true},
  };
  return blocks;
}

// Code and side together identify a block. Asking for the back of S_CROWN throws, as it has a
// front entry alone.
const FixtureBlock& FixtureTopic::Block(const std::string& code, bool back) {
  for (const FixtureBlock& block : Blocks()) {
    if (block.code == code && block.back == back) return block;
  }
  throw std::invalid_argument("no fixture block " + code);
}

// Pixels count from the lower left corner, local units from the middle of the picture. For S_CROWN
// at (20, 100) this gives ((20 + 20 - 100) / 25, (100 + 20 - 80) / 25) = (-2.4, 1.6).
engine::Vector2 FixtureTopic::BlockCenter(const FixtureBlock& block) {
  const float half = kBlockSize * 0.5f;
  return {(static_cast<float>(block.x) + half - kKeyWidth / 2) / kKeyPixelsPerUnit,
          (static_cast<float>(block.y) + half - kKeyHeight / 2) / kKeyPixelsPerUnit};
}

FixtureTopic::FixtureTopic() : content_(folder_.path() / "content") {
  std::filesystem::copy(QUORVEX_FIXTURES_DIR "/game-topic", content_, std::filesystem::copy_options::recursive);
  WritePictures();
  WriteSounds();
}

void FixtureTopic::WriteSounds() const {
  // The scene reads each effect's clip from its file; the test's audio only records the names.
  const std::filesystem::path folder = content_ / SceneSounds::kSoundsFolder;
  std::filesystem::create_directories(folder);
  // Walks the enumeration by number, so the sounds from FOUND to ZERO_STARS must have consecutive
  // values, each with a file name.
  for (int sound = FOUND; sound <= ZERO_STARS; ++sound) {
    std::ofstream(folder / std::string(SceneSounds::FileName(static_cast<GAME_SOUNDS>(sound))), std::ios::binary) << "RIFF";
  }
}

// Truncates, so the new text replaces the whole resource. The stream creates no folders; the path
// must lead to an existing one.
void FixtureTopic::WriteResource(const std::string& path, const std::string& text) const {
  std::ofstream out(content_ / "resources" / (path + ".json"), std::ios::binary | std::ios::trunc);
  out << text;
}

void FixtureTopic::WritePictures() const {
  const std::filesystem::path topic = content_ / kTopicFolder;
  Pixels(kKeyWidth, kKeyHeight, kPictureFront).WritePng(topic / "front.png");
  Pixels(kKeyWidth, kKeyHeight, kPictureBack).WritePng(topic / "back.png");
  for (const bool back : {false, true}) {
    for (const int level : {1, 2}) {
      Pixels keys(kKeyWidth, kKeyHeight, kBackground);
      for (const FixtureBlock& block : Blocks()) {
        // A block is painted where both side and level fit. The texture for the front at level 1
        // thus holds S_CROWN, S_ROOT and S_BOTH, but not S_GUM, which belongs to level 2.
        if (block.back == back && (level == 1 ? block.level1 : block.level2)) {
          keys.Fill(block.x, block.y, kBlockSize, kBlockSize, block.color);
        }
      }
      keys.WritePng(topic / ((back ? "keys-back-" : "keys-front-") + std::to_string(level) + ".png"));
    }
  }

  // Every overlay is a white block, placed by topic.json at its block's middle.
  std::vector<std::string> errors;
  const TopicContent description = TopicContent::Parse(ReadFile(topic / TopicContent::kFileName), errors);
  if (!errors.empty()) throw std::runtime_error("fixture topic.json: " + errors.front());
  for (const TopicSection& section : description.sections) {
    for (const bool back : {false, true}) {
      const auto& placement = back ? section.back : section.front;
      if (!placement) continue;
      const engine::Vector2 center = BlockCenter(Block(section.code, back));
      // Compared with a small tolerance, because the centres are computed in floats while the file
      // holds decimal text.
      if (std::fabs(center.x - placement->position.x) > 1e-4f || std::fabs(center.y - placement->position.y) > 1e-4f) {
        throw std::runtime_error("fixture topic.json places " + section.code + " away from its block");
      }
      Pixels(kBlockSize, kBlockSize, kOverlay).WritePng(topic / placement->overlay);
    }
  }
}

}  // namespace quorvex::testsupport
