/*
 * Turns the text of a topic description into a TopicContent and lists the files such a description
 * names. The small read functions judge one JSON value each and give nothing when it breaks their
 * rule. Reader turns that into an error with the key's path and decides how much to leave out: one
 * file, one point's shape or one view. Parse goes through the top-level keys one after another,
 * and a fault in one does not stop the next; only a text that is no JSON object ends the reading
 * early.
 */
#include "scenes/TopicContent.h"

#include "engine/services/Resources.h"
#include "scenes/kit/Palette.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvex {
namespace {

using nlohmann::json;

// A JSON number that stays finite as a float; nothing for anything else
// (1e39 would become infinity, 1e400 already is).
std::optional<float> ReadFloat(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // The range is tested on the double, before the cast, because converting a double beyond the
  // float range is undefined.
  if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(number);
}

std::optional<engine::Vector2> ReadVector2(const json& value) {
  // Exactly two entries are asked for, so [1, 2, 3] is refused and not cut short.
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const std::optional<float> x = ReadFloat(value[0]);
  const std::optional<float> y = ReadFloat(value[1]);
  if (!x || !y) return std::nullopt;
  return engine::Vector2{*x, *y};
}

// A number of the range [low, high], else nothing.
std::optional<float> ReadInRange(const json& value, float low, float high) {
  // Both ends belong to the range: with 1 to 10000, 1 and 10000 pass and 0.5 does not.
  const std::optional<float> number = ReadFloat(value);
  if (!number || *number < low || *number > high) return std::nullopt;
  return number;
}

std::string RangeText(float low, float high) {
  const auto text = [](float number) {
    // to_string writes six decimals, so 0.1 arrives as "0.100000" and leaves as "0.1". For 10000
    // the trimming stops at the point, which keeps the zeros before it, and the point itself is
    // then dropped.
    std::string written = std::to_string(number);
    written.erase(written.find_last_not_of('0') + 1);
    if (written.back() == '.') written.pop_back();
    return written;
  };
  return "not a number from " + text(low) + " to " + text(high);
}

// A topic number of the catalogue, else nothing (no value wraps into range).
std::optional<GAME_IDs> ReadGameId(const json& value) {
  // A number written with a fraction, such as 3.0, is a float to the parser and is refused here.
  if (!value.is_number_integer()) return std::nullopt;
  // The parser stores numbers without a minus sign as unsigned. They are compared at full width,
  // since 18446744073709551615 would read as -1 in a signed type.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number >= static_cast<std::uint64_t>(kGameIdCount)) return std::nullopt;
    return static_cast<GAME_IDs>(number);
  }
  const auto number = value.get<std::int64_t>();
  if (number < 0 || number >= kGameIdCount) return std::nullopt;
  return static_cast<GAME_IDs>(number);
}

constexpr const char* kNotAVector = "not [x, y] of finite numbers";

// A file name that stays inside the topic folder, else nothing.
std::optional<std::string> ReadFileName(const json& value) {
  if (!value.is_string()) return std::nullopt;
  std::string name = value.get<std::string>();
  // The check comes before the name is handed on, so an error can still name the key it came from.
  if (!engine::Resources::IsContainedPath(name)) return std::nullopt;
  return name;
}

class Reader {
 public:
  // The list is held by reference and must outlive the reader.
  explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

  // Gives for example "topic.json: sections[2]: needs a "code" text".
  void Error(const std::string& where, const std::string& problem) {
    errors_.push_back(std::string(TopicContent::kFileName) + ": " + where + ": " + problem);
  }

  // An empty result means either that no file is given (key absent or null, no error) or that the
  // name was refused, which is reported.
  std::string OptionalFile(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (std::optional<std::string> name = ReadFileName(*found)) return *name;
    Error(where + "." + key, "not a file name inside the topic folder");
    return {};
  }

  // Refused entries are dropped and the later ones move up: ["a.png", 7, "b.png"] gives two files
  // and an error for [1]. The index in the message is the one in the JSON, not the one in the
  // result.
  std::vector<std::string> FileList(const json& object, const char* key, const std::string& where) {
    std::vector<std::string> files;
    const auto found = object.find(key);
    if (found == object.end()) return files;
    if (!found->is_array()) {
      Error(where + "." + key, "not a list of file names");
      return files;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
      if (std::optional<std::string> name = ReadFileName((*found)[i])) {
        files.push_back(*name);
      } else {
        Error(where + "." + key + "[" + std::to_string(i) + "]", "not a file name inside the topic folder");
      }
    }
    return files;
  }

  std::optional<TopicCollider> Collider(const json& entry, const std::string& where) {
    TopicCollider collider;
    // A box is looked for first, so an entry that has both keys is read as a box.
    if (const auto box = entry.find("box"); box != entry.end()) {
      // A box that is no object gives no size and ends in the same error. A missing center takes
      // the default vector, whereas a center that is there but malformed refuses the whole box.
      const auto size = box->is_object() && box->contains("size") ? ReadVector2((*box)["size"]) : std::nullopt;
      const auto center = box->is_object() && box->contains("center") ? ReadVector2((*box)["center"])
                                                                      : std::optional<engine::Vector2>(engine::Vector2{});
      if (!size || !center) {
        Error(where, "a box needs \"size\" (and may have \"center\") as [x, y] of finite numbers");
        return std::nullopt;
      }
      collider.kind = TopicCollider::Kind::Box;
      collider.size = *size;
      collider.center = *center;
      return collider;
    }
    if (const auto polygon = entry.find("polygon"); polygon != entry.end() && polygon->is_array()) {
      collider.kind = TopicCollider::Kind::Polygon;
      for (const json& point : *polygon) {
        const std::optional<engine::Vector2> read = ReadVector2(point);
        // One bad point refuses the whole polygon, because leaving out a corner would give a
        // different shape.
        if (!read) {
          Error(where, std::string("a polygon point is ") + kNotAVector);
          return std::nullopt;
        }
        collider.points.push_back(*read);
      }
      return collider;
    }
    Error(where, "neither a \"box\" nor a \"polygon\"");
    return std::nullopt;
  }

  std::optional<SectionPlacement> Placement(const json& section, const char* view, const std::string& where) {
    const auto found = section.find(view);
    // A section without this view is allowed, so nothing is reported.
    if (found == section.end()) return std::nullopt;
    const std::string at = where + "." + view;
    if (!found->is_object()) {
      Error(at, "not an object");
      return std::nullopt;
    }
    SectionPlacement placement;
    placement.overlay = OptionalFile(*found, "overlay", at);
    // Without the key the position keeps its default and the overlay stays.
    if (found->contains("position")) {
      if (const std::optional<engine::Vector2> position = ReadVector2((*found)["position"])) {
        placement.position = *position;
      } else {
        // Only the overlay stands at the position: the label, hint and marker keep theirs.
        Error(at + ".position", std::string(kNotAVector) + "; the overlay is left out");
        placement.overlay.clear();
      }
    }
    // The pairs point at the fields of the placement, so the loop fills them in place. A bad point
    // leaves only its own field empty, and the others are still read.
    for (const auto& [key, target] : {std::pair{"label", &placement.label}, {"hint", &placement.hint}, {"mark", &placement.mark}}) {
      if (!found->contains(key)) continue;
      *target = ReadVector2((*found)[key]);
      if (!*target) Error(at + "." + key, kNotAVector);
    }
    return placement;
  }

 private:
  std::vector<std::string>& errors_;
};

}  // namespace

TopicContent TopicContent::Parse(const std::string& text, std::vector<std::string>& errors, GAME_IDs fallbackGameID) {
  TopicContent topic;
  // Set before anything can fail, so that the early return below carries it too.
  topic.gameID = fallbackGameID;
  Reader reader(errors);
  // The last argument turns exceptions off; a text that does not parse comes back as a discarded
  // value.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    reader.Error("the file", "not a JSON object");
    return topic;
  }
  // With a fallback of 3, a missing key reads "gameID: missing; 3 is used instead".
  const std::string gameIdFallback = "; " + std::to_string(static_cast<int>(fallbackGameID)) + " is used instead";
  if (const auto id = root.find("gameID"); id == root.end()) {
    reader.Error("gameID", "missing" + gameIdFallback);
  } else if (const std::optional<GAME_IDs> gameID = ReadGameId(*id)) {
    topic.gameID = *gameID;
  } else {
    reader.Error("gameID", "not a topic number from 0 to " + std::to_string(kGameIdCount - 1) + gameIdFallback);
  }
  // An absent or refused value leaves the default of 100 pixels per unit.
  if (const auto ppu = root.find("pixelsPerUnit"); ppu != root.end()) {
    if (const auto read = ReadInRange(*ppu, kMinPixelsPerUnit, kMaxPixelsPerUnit)) {
      topic.pixelsPerUnit = *read;
    } else {
      reader.Error("pixelsPerUnit", RangeText(kMinPixelsPerUnit, kMaxPixelsPerUnit));
    }
  }

  // The default 0 lies below the smallest allowed size, so a description cannot ask for it: a
  // written 0 is reported.
  if (const auto size = root.find("cameraSize"); size != root.end()) {
    if (const auto read = ReadInRange(*size, kMinCameraSize, kMaxCameraSize)) {
      topic.cameraSize = *read;
    } else {
      reader.Error("cameraSize", RangeText(kMinCameraSize, kMaxCameraSize));
    }
  }

  // A value that is no string and a string that is no colour both leave the accent empty, so one
  // test reports both.
  if (const auto accent = root.find("accent"); accent != root.end()) {
    if (accent->is_string()) topic.accent = Palette::FromHexText(accent->get_ref<const std::string&>());
    if (!topic.accent) reader.Error("accent", "not a colour \"#RRGGBB\"");
  }

  // An absent key counts as an empty object and passes silently; a null or a list in its place is
  // an error.
  const json pictures = root.value("pictures", json::object());
  if (pictures.is_object()) {
    topic.frontPictures = reader.FileList(pictures, "front", "pictures");
    topic.backPictures = reader.FileList(pictures, "back", "pictures");
    topic.frontBoyPictures = reader.FileList(pictures, "frontBoy", "pictures");
  } else {
    reader.Error("pictures", "not an object");
  }

  const json keys = root.value("colorKeys", json::object());
  if (keys.is_object()) {
    topic.keysFront1 = reader.OptionalFile(keys, "front1", "colorKeys");
    topic.keysBack1 = reader.OptionalFile(keys, "back1", "colorKeys");
    topic.keysFront2 = reader.OptionalFile(keys, "front2", "colorKeys");
    topic.keysBack2 = reader.OptionalFile(keys, "back2", "colorKeys");
  } else {
    reader.Error("colorKeys", "not an object");
  }

  const json colliders = root.value("colliders", json::array());
  for (std::size_t i = 0; colliders.is_array() && i < colliders.size(); ++i) {
    // A refused collider leaves no gap in the result, while the messages keep counting by the
    // JSON's index.
    if (std::optional<TopicCollider> collider = reader.Collider(colliders[i], "colliders[" + std::to_string(i) + "]")) {
      topic.colliders.push_back(*collider);
    }
  }

  const json sections = root.value("sections", json::array());
  for (std::size_t i = 0; sections.is_array() && i < sections.size(); ++i) {
    const json& entry = sections[i];
    const std::string where = "sections[" + std::to_string(i) + "]";
    // The order matters: contains must confirm the key before the const operator[] reads it, as
    // that operator may not be used on a missing key.
    if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string()) {
      reader.Error(where, "needs a \"code\" text");
      continue;
    }
    // Only the code is required. A section whose views are absent or refused is still kept, with
    // those views empty.
    TopicSection section;
    section.code = entry["code"].get<std::string>();
    section.front = reader.Placement(entry, "front", where);
    section.back = reader.Placement(entry, "back", where);
    topic.sections.push_back(std::move(section));
  }
  return topic;
}

std::vector<std::string> TopicContent::Files() const {
  std::vector<std::string> files;
  // Skips empty names, which stand for files not given, and names already listed. An overlay used
  // on both views is thus listed once, at its first place. The search is linear, which keeps the
  // order without a second container.
  const auto add = [&files](const std::string& file) {
    if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
  };
  for (const auto* list : {&frontPictures, &backPictures, &frontBoyPictures}) {
    for (const std::string& file : *list) add(file);
  }
  for (const std::string* file : {&keysFront1, &keysBack1, &keysFront2, &keysBack2}) add(*file);
  for (const TopicSection& section : sections) {
    if (section.front) add(section.front->overlay);
    if (section.back) add(section.back->overlay);
  }
  return files;
}

}  // namespace quorvex
