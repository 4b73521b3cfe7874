/*
 * Turns the command line into a ScreenshotOptions by walking it in pairs of option name and value.
 * Numbers go through ParseCount and comma lists through SplitList, and pose words are checked
 * against GamePoser's steps, so a bad word fails before any scene loads. A repeated option
 * overwrites its earlier value, except that pose steps and presses add up.
 */
#include "tools/screenshot/ScreenshotOptions.h"

#include "tools/screenshot/GamePoser.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace quorvex::screenshot {
namespace {

constexpr int kMaximumSide = 8192;
constexpr int kMaximumFrames = 100000;

// The whole text must be the number: "30x", "+30", an empty text and a value too large for int all
// throw, as does one outside the inclusive range.
int ParseCount(const std::string& text, int minimum, int maximum, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) {
    throw std::invalid_argument(what + " must be a whole number from " + std::to_string(minimum) + " to " +
                                std::to_string(maximum) + ", not \"" + text + "\"");
  }
  return value;
}

// The words of a comma-separated list, empty ones included.
std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The <= lets a trailing comma yield a last empty word: "a," gives "a" and "", and an empty
  // value gives one empty word.
  while (start <= value.size()) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    words.push_back(value.substr(start, comma - start));
    start = comma + 1;
  }
  return words;
}

std::string StepList() {
  std::string list;
  for (const std::string& step : GamePoser::Steps()) list += (list.empty() ? "" : ", ") + step;
  return list;
}

}  // namespace

ScreenshotOptions ParseScreenshotOptions(const std::vector<std::string>& arguments) {
  ScreenshotOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Checked before the name, so an unknown option in last place is also reported as needing a
    // value.
    if (i + 1 >= arguments.size()) throw std::invalid_argument(name + " needs a value");
    const std::string& value = arguments[++i];
    if (name == "--scene") {
      options.scene = value;
    } else if (name == "--frames") {
      options.frames = ParseCount(value, 1, kMaximumFrames, "--frames");
    } else if (name == "--size") {
      // Splits at the first x; in "1280x720x2" the height text is "720x2", which ParseCount
      // rejects.
      const std::size_t cross = value.find('x');
      if (cross == std::string::npos) throw std::invalid_argument("--size must look like 1280x720");
      options.width = ParseCount(value.substr(0, cross), 1, kMaximumSide, "the width");
      options.height = ParseCount(value.substr(cross + 1), 1, kMaximumSide, "the height");
    } else if (name == "--content") {
      options.contentDir = value;
    } else if (name == "--pose") {
      for (const std::string& word : SplitList(value)) {
        // Kept apart from the steps because it applies before loading, so its place in the list
        // does not matter.
        if (word == "boy") {
          options.boy = true;
        } else if (std::find(GamePoser::Steps().begin(), GamePoser::Steps().end(), word) != GamePoser::Steps().end()) {
          options.pose.push_back(word);
        } else {
          throw std::invalid_argument("--pose takes boy and the steps " + StepList() + ", not \"" + word + "\"");
        }
      }
    } else if (name == "--language") {
      options.language = value;
    } else if (name == "--press") {
      for (const std::string& path : SplitList(value)) {
        if (path.empty()) throw std::invalid_argument("--press takes object paths separated by commas");
        options.presses.push_back(path);
      }
    } else if (name == "--out") {
      options.output = value;
    } else {
      throw std::invalid_argument("unknown option " + name);
    }
  }
  // Tested after the loop, so --out may stand anywhere; an empty value for it fails too.
  if (options.output.empty()) throw std::invalid_argument("--out is required");
  return options;
}

}  // namespace quorvex::screenshot
