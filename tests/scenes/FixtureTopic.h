#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex::testsupport {

// One block of flat colour of the fixture topic (tests/fixtures/game-topic/README.md).
struct FixtureBlock {
  std::string code;
  engine::Color32 color;
  bool back;  // on the back view's textures
  int x;      // lower-left pixel of the 40 x 40 block
  int y;
  bool level1;
  bool level2;
};

// A copy of tests/fixtures/game-topic in a temporary folder, with the
// topic's pictures written as PNG files in exact colours and a file for each
// sound effect.
class FixtureTopic {
 public:
  static constexpr int kKeyWidth = 200;
  static constexpr int kKeyHeight = 160;
  static constexpr int kBlockSize = 40;
  static constexpr float kKeyPixelsPerUnit = 25.0f;
  static constexpr engine::Color32 kBackground{250, 250, 250, 255};
  static inline const std::string kSceneName = "Teeth";

  FixtureTopic();
  // The content folder to run the runtime on.
  const std::filesystem::path& contentDir() const { return content_; }
  static const std::vector<FixtureBlock>& Blocks();
  static const FixtureBlock& Block(const std::string& code, bool back = false);
  // Where the middle of a block lies in the front root's local units.
  static engine::Vector2 BlockCenter(const FixtureBlock& block);
  // Replaces a text resource of the copy ("Game/Teeth/Teeth-Data").
  void WriteResource(const std::string& path, const std::string& text) const;

 private:
  void WritePictures() const;
  void WriteSounds() const;

  engine::TemporaryFolder folder_;
  std::filesystem::path content_;
};

}  // namespace quorvex::testsupport
