#pragma once

#include "engine/sdl/SdlHandles.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine::sdl {

// How a text asks for its font: the face and the weight.
struct FontStyle {
  TextFont font = TextFont::Body;
  bool bold = false;

  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// The interface fonts, found through fontconfig once: for each style a chain
// of installed faces, best first (headings: Quicksand Bold, then Noto Sans
// Bold, then DejaVu Sans Bold; body text: Noto Sans, then DejaVu Sans, bold
// where asked; the system's sans-serif face last). A text is set in the
// first face of its chain that has every character it holds, so a language
// that a face lacks falls back to one that covers it. Fonts are opened once
// per face, pixel size and outline width.
class FontLibrary {
 public:
  static constexpr int kMinimumPixelSize = 1;
  static constexpr int kMaximumPixelSize = 512;
  static constexpr int kMaximumOutlinePixels = 64;
  // What Choose answers when the system has no usable font.
  static constexpr int kNoFace = -1;

  FontLibrary();

  // The face for `text` in `style`: an index for Get, or kNoFace (logged
  // once: texts are then not drawn).
  int Choose(FontStyle style, std::string_view text);
  // The face at `pixelSize` (clamped to the sizes above), its glyphs drawn
  // with an outline of `outlinePixels`; nullptr for kNoFace or a file that
  // cannot be opened (logged once).
  TTF_Font* Get(int face, int pixelSize, int outlinePixels = 0);

  // The font files of a style's chain, best first.
  const std::vector<int>& Chain(FontStyle style) const;
  const std::filesystem::path& File(int face) const { return files_.at(static_cast<std::size_t>(face)); }

 private:
  static std::size_t StyleIndex(FontStyle style);
  bool Covers(int face, std::string_view text);

  std::vector<std::filesystem::path> files_;
  // Per style (body, body bold, heading): indexes into files_.
  std::vector<int> chains_[3];
  std::map<std::tuple<int, int, int>, FontPtr> fonts_;
  bool failureLogged_ = false;
};

}  // namespace engine::sdl
