#include "engine/sdl/FontLibrary.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string>
#include <strings.h>

namespace engine::sdl {
namespace {

constexpr const char* kPreferredFamilies[] = {"DejaVu Sans", "Noto Sans"};
constexpr const char* kFallbackFamily = "sans-serif";

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FcPatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

struct Match {
  std::string family;
  std::filesystem::path file;
};

std::optional<Match> MatchFamily(FcConfig* config, const char* family) {
  FcPatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(family)));
  if (!pattern) return std::nullopt;
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  FcPatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match || result != FcResultMatch) return std::nullopt;
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  return Match{reinterpret_cast<const char*>(matchedFamily), reinterpret_cast<const char*>(file)};
}

}  // namespace

std::optional<std::filesystem::path> FontLibrary::FindFontFile() {
  std::unique_ptr<FcConfig, FcConfigDeleter> config(FcInitLoadConfigAndFonts());
  if (!config) return std::nullopt;
  for (const char* family : kPreferredFamilies) {
    // fontconfig always answers with its nearest face; only the family itself counts here.
    std::optional<Match> match = MatchFamily(config.get(), family);
    if (match && strcasecmp(match->family.c_str(), family) == 0) return match->file;
  }
  if (std::optional<Match> match = MatchFamily(config.get(), kFallbackFamily)) return match->file;
  return std::nullopt;
}

FontLibrary::FontLibrary() : file_(FindFontFile()) {
  if (!file_) {
    Log::Error("No font found through fontconfig (install fonts-dejavu-core): texts are not drawn");
    failureLogged_ = true;
  }
}

TTF_Font* FontLibrary::Get(int pixelSize) {
  if (!file_) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinimumPixelSize, kMaximumPixelSize);
  auto it = fonts_.find(pixelSize);
  if (it == fonts_.end()) {
    FontPtr font(TTF_OpenFont(file_->c_str(), pixelSize));
    if (!font && !failureLogged_) {
      failureLogged_ = true;
      Log::Error("Cannot open the font " + file_->string() + ": " + TTF_GetError());
    }
    it = fonts_.emplace(pixelSize, std::move(font)).first;
  }
  return it->second.get();
}

}  // namespace engine::sdl
