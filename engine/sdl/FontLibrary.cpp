/*
 * Resolves font families to files once, in the constructor, and opens fonts on demand. files_
 * holds each file once, and a face is an index into it; chains_ lists the faces of each style in
 * order of preference. Choose walks a chain and asks Covers, which probes glyphs through Get; the
 * chosen face is then an index for Get at the size wanted. Get keeps what it opens in fonts_,
 * which owns the fonts, so callers must not close the pointers.
 */
#include "engine/sdl/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <strings.h>

namespace engine::sdl {
namespace {

struct Family {
  const char* name;
  bool bold;
};

// The faces of each style, best first; the system's sans-serif face follows them all.
constexpr Family kBodyFaces[] = {{"Noto Sans", false}, {"DejaVu Sans", false}};
constexpr Family kBodyBoldFaces[] = {{"Noto Sans", true}, {"DejaVu Sans", true}};
constexpr Family kHeadingFaces[] = {{"Quicksand", true}, {"Noto Sans", true}, {"DejaVu Sans", true}};
constexpr const char* kFallbackFamily = "sans-serif";
// Glyph coverage is looked up in the face opened at this size.
constexpr int kProbePixelSize = 16;

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

struct Match {
  std::string family;
  int weight = FC_WEIGHT_REGULAR;
  std::filesystem::path file;
};

// Runs one fontconfig lookup: parse the query, apply the configured substitutions and defaults,
// then take the nearest face. Those two steps must come before FcFontMatch, which expects a
// completed pattern.
std::optional<Match> MatchPattern(FcConfig* config, const std::string& query) {
  FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
  if (!pattern) return std::nullopt;
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  FcPatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  // A face without a weight keeps the regular one set above.
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  // family and file point into the match, so they are copied before it is destroyed.
  return Match{reinterpret_cast<const char*>(family), weight, reinterpret_cast<const char*>(file)};
}

// The file of the family itself at the weight asked for: fontconfig always
// answers with its nearest face, which only counts when it is that family.
std::optional<std::filesystem::path> FindFamily(FcConfig* config, const Family& family) {
  const std::optional<Match> match = MatchPattern(config, std::string(family.name) + (family.bold ? ":bold" : ""));
  if (!match || strcasecmp(match->family.c_str(), family.name) != 0) return std::nullopt;
  // Anything lighter than bold counts as regular, so a semi-bold face fails a bold request.
  const bool matchedBold = match->weight >= FC_WEIGHT_BOLD;
  if (matchedBold != family.bold) return std::nullopt;
  return match->file;
}

}  // namespace

// Headings share one chain whether or not bold is asked for.
std::size_t FontLibrary::StyleIndex(FontStyle style) {
  if (style.font == TextFont::Heading) return 2;
  return style.bold ? 1 : 0;
}

FontLibrary::FontLibrary() {
  std::unique_ptr<FcConfig, FcConfigDeleter> config(FcInitLoadConfigAndFonts());
  // Gives a known file its existing index: Noto Sans Bold, listed for both bold body text and
  // headings, becomes one face.
  auto addFile = [this](const std::filesystem::path& file) {
    const auto known = std::find(files_.begin(), files_.end(), file);
    if (known != files_.end()) return static_cast<int>(known - files_.begin());
    files_.push_back(file);
    return static_cast<int>(files_.size() - 1);
  };
  if (config) {
    const std::pair<std::size_t, std::span<const Family>> styles[] = {
        {0, kBodyFaces}, {1, kBodyBoldFaces}, {2, kHeadingFaces}};
    for (const auto& [index, families] : styles) {
      for (const Family& family : families) {
        if (std::optional<std::filesystem::path> file = FindFamily(config.get(), family)) {
          chains_[index].push_back(addFile(*file));
        }
      }
    }
    if (std::optional<Match> fallback = MatchPattern(config.get(), kFallbackFamily)) {
      const int face = addFile(fallback->file);
      for (auto& chain : chains_) {
        // The fallback may be a face the chain already has; a second entry would only repeat the
        // same glyph checks.
        if (std::find(chain.begin(), chain.end(), face) == chain.end()) chain.push_back(face);
      }
    }
  }
  if (files_.empty()) {
    Log::Error("No font found through fontconfig (install fonts-noto-core): texts are not drawn");
    failureLogged_ = true;
  }
}

const std::vector<int>& FontLibrary::Chain(FontStyle style) const { return chains_[StyleIndex(style)]; }

int FontLibrary::Choose(FontStyle style, std::string_view text) {
  const std::vector<int>& chain = Chain(style);
  if (chain.empty()) return kNoFace;
  for (const int face : chain) {
    if (Covers(face, text)) return face;
  }
  // No face covers the whole text, so the preferred one draws what it can.
  return chain.front();
}

bool FontLibrary::Covers(int face, std::string_view text) {
  TTF_Font* font = Get(face, kProbePixelSize);
  if (font == nullptr) return false;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t code = Utf8::Next(text, offset);
    if (code < U' ') continue;  // line feeds and tabs are not drawn
    if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) == 0) return false;
  }
  return true;
}

TTF_Font* FontLibrary::Get(int face, int pixelSize, int outlinePixels) {
  if (face < 0 || static_cast<std::size_t>(face) >= files_.size()) return nullptr;
  // Clamped before the key is made, so sizes 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, kMinimumPixelSize, kMaximumPixelSize);
  outlinePixels = std::clamp(outlinePixels, 0, kMaximumOutlinePixels);
  const auto key = std::make_tuple(face, pixelSize, outlinePixels);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const std::filesystem::path& file = files_[static_cast<std::size_t>(face)];
    FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
    // One flag serves the whole library: after the first failure is logged, later ones are silent,
    // whatever their file.
    if (!font && !failureLogged_) {
      failureLogged_ = true;
      Log::Error("Cannot open the font " + file.string() + ": " + TTF_GetError());
    }
    // The outline is a setting of the font itself, which is why its width is part of the key.
    if (font && outlinePixels > 0) TTF_SetFontOutline(font.get(), outlinePixels);
    // A failed open is kept as null, so the file is not tried again for this key.
    it = fonts_.emplace(key, std::move(font)).first;
  }
  return it->second.get();
}

}  // namespace engine::sdl
