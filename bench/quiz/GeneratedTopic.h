#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/testing/TemporaryFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvex::bench {

// A topic of 150 sections on both views, written into a temporary content
// folder (docs/content.md): section data and names, the interface languages,
// topic.json, a drawn-looking picture per view, four colour-key textures in
// exact flat colours and one overlay per section and view. The sections lie
// on a grid of 10 columns and 15 rows over the colour keys; the back view's
// grid is mirrored left to right.
class GeneratedTopic {
 public:
  static constexpr int kSections = 150;
  static constexpr int kColumns = 10;
  static constexpr int kRows = kSections / kColumns;
  static constexpr float kKeyPixelsPerUnit = 25.0f;
  static inline const std::string kSceneName = "Teeth";
  static constexpr int kPhonePictureWidth = 1024;
  static constexpr int kPhonePictureHeight = 2048;

  // Pictures and colour keys of `width` x `height` pixels.
  GeneratedTopic(int width, int height);
  // The topic with pictures of a phone game's size (1024 x 2048), written once per process.
  static const GeneratedTopic& PhoneSized();

  const std::filesystem::path& contentDir() const { return content_; }
  const std::filesystem::path& topicDir() const { return topic_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes of every file of the topic folder.
  std::uintmax_t TopicBytes() const;

  // Where the middle of section `index`'s block lies in its view root's local units.
  engine::Vector2 BlockCenter(int index, bool back) const;
  static engine::Color32 KeyColor(int index);
  static std::string Code(int index);

 private:
  int BlockWidth() const { return width_ / kColumns - 2 * kMargin; }
  int BlockHeight() const { return height_ / kRows - 2 * kMargin; }
  int BlockX(int index, bool back) const;
  int BlockY(int index) const;
  void WriteSectionFiles() const;
  void WriteDescription() const;
  void WritePictures() const;

  static constexpr int kMargin = 3;

  int width_;
  int height_;
  engine::TemporaryFolder folder_;
  std::filesystem::path content_;
  std::filesystem::path topic_;
};

}  // namespace quorvex::bench
