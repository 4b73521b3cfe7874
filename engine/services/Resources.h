#pragma once

#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A typed data asset: a JSON object whose "type" names what it holds; the
// other members are its fields.
struct DataAsset {
  std::string type;
  nlohmann::json fields;  // the object without "type"
};

// Content read by path from <content>/resources, paths written without
// extension and with "/" ("Game/Teeth/Teeth-Data"). Nothing is cached: each
// load reads the file afresh. A missing resource, or one of another kind, is
// no error: the loaders return nothing and log nothing.
//
// The content folder is RuntimeOptions.contentDir when set, else the
// QUORVEX_CONTENT environment variable, else "content" beside the executable
// when it exists, else the content folder the build assembled (content/ and
// the pictures rendered from art/).
class Resources : public Service {
 public:
  static constexpr const char* kResourcesFolder = "resources";
  static constexpr const char* kAssetExtension = ".asset";

  explicit Resources(Runtime& runtime);
  static Resources& Get();

  // The text of <path>.json, else <path>.txt; nothing when neither exists
  // (a resource of another kind, such as a picture, is not a text resource).
  std::optional<std::string> LoadText(std::string_view path) const;
  // The data asset <path>.asset when it exists and its "type" is `type`; an
  // asset that cannot be read or is no typed JSON object is logged.
  std::optional<DataAsset> LoadAsset(std::string_view path, std::string_view type) const;
  // The same, for callers whose fallback is the whole answer: what keeps the
  // asset from loading goes to `problem` (when given), never to the log.
  std::optional<DataAsset> FindAsset(std::string_view path, std::string_view type, std::string* problem = nullptr) const;
  // A file of the content folder by relative path ("textures/Teeth/front.png"),
  // whether or not it exists; nothing for a path that would leave the folder.
  std::optional<std::filesystem::path> ContentPath(std::string_view relative) const;

  const std::filesystem::path& contentDir() const { return contentDir_; }
  std::filesystem::path resourcesDir() const { return contentDir_ / kResourcesFolder; }

  // True for a non-empty relative path without "..": one that stays inside the folder it is joined to.
  static bool IsContainedPath(std::string_view path);

 private:
  // The file's text without a byte order mark; `problem` says why a file that
  // exists could not be read.
  std::optional<std::string> ReadResourceFile(const std::filesystem::path& file, std::string& problem) const;
  std::optional<std::string> ReadResourceFile(const std::filesystem::path& file) const;
  bool CheckPath(std::string_view path) const;

  std::filesystem::path contentDir_;
};

}  // namespace engine
