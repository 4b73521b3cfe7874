/*
 * Finds the content folder once, at construction, and reads texts and typed JSON assets below it.
 * Relative paths from callers are checked for containment before they are joined to the folder.
 * File reads go through ReadResourceFile, which tells a missing file, reported by an empty result
 * alone, from one that exists but cannot be read, which also yields a problem text. FindAsset
 * hands such problems to its caller, while LoadText and LoadAsset log them.
 */
#include "engine/services/Resources.h"

#include "engine/services/FileIO.h"

#include <array>
#include <cstdlib>
#include <system_error>

#ifndef QUORVEX_CONTENT_DIR
#error "QUORVEX_CONTENT_DIR must name the build's assembled content folder"
#endif

namespace engine {
namespace {

constexpr const char* kContentEnvironmentVariable = "QUORVEX_CONTENT";
constexpr const char* kContentFolderName = "content";
// Tried in this order, so a ".json" file wins over a ".txt" file of the same name.
constexpr std::array<const char*, 2> kTextExtensions = {".json", ".txt"};
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kTypeField = "type";

// Follows the Linux link to the running program. An empty path means it could not be read, and the
// caller then skips this place.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : executable.parent_path();
}

// The first source that applies wins: options, environment, a folder beside the executable, then
// the build's folder. Only the one beside the executable is tested for existence; the others are
// returned as given.
std::filesystem::path FindContentFolder(const RuntimeOptions& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (const char* fromEnvironment = std::getenv(kContentEnvironmentVariable);
      fromEnvironment != nullptr && fromEnvironment[0] != '\0') {
    return fromEnvironment;
  }
  if (const std::filesystem::path folder = ExecutableFolder(); !folder.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder / kContentFolderName, ec)) return folder / kContentFolderName;
  }
  return QUORVEX_CONTENT_DIR;
}

}  // namespace

Resources::Resources(Runtime& runtime) : contentDir_(FindContentFolder(runtime.options())) {}

Resources& Resources::Get() { return Runtime::Current().GetService<Resources>(); }

bool Resources::IsContainedPath(std::string_view path) {
  // A leading slash is refused because joining an absolute path with operator/ would discard the
  // content folder.
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Compares whole parts between slashes: "a/../b" gives "a" and then "..", which is refused,
  // while "a..b" is a single part and passes. The last part ends at the path's size, which moves
  // start past it and ends the loop.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool Resources::CheckPath(std::string_view path) const {
  if (IsContainedPath(path)) return true;
  Log::Error("Resources: rejected the path \"" + std::string(path) + "\": it must stay inside the content folder");
  return false;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  if (!CheckPath(path)) return std::nullopt;
  for (const char* extension : kTextExtensions) {
    std::filesystem::path file = resourcesDir() / path;
    // Appended rather than replaced, so a dot in the name survives: "notes.v2" becomes
    // "notes.v2.json".
    file += extension;
    if (auto text = ReadResourceFile(file)) return text;
  }
  return std::nullopt;
}

std::optional<DataAsset> Resources::LoadAsset(std::string_view path, std::string_view type) const {
  if (!CheckPath(path)) return std::nullopt;
  std::string problem;
  std::optional<DataAsset> asset = FindAsset(path, type, &problem);
  // An empty result without a problem means the file is missing or of another type; neither is
  // logged.
  if (!problem.empty()) Log::Error("Resources: " + problem);
  return asset;
}

std::optional<DataAsset> Resources::FindAsset(std::string_view path, std::string_view type, std::string* problem) const {
  std::string ignored;
  // Lets the code below write a reason whether or not the caller passed a place for it.
  std::string& why = problem != nullptr ? *problem : ignored;
  if (!IsContainedPath(path)) {
    why = "the path \"" + std::string(path) + "\" leaves the content folder";
    return std::nullopt;
  }
  std::filesystem::path file = resourcesDir() / path;
  file += kAssetExtension;
  const std::optional<std::string> text = ReadResourceFile(file, why);
  if (!text) return std::nullopt;

  nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    why = file.string() + " is not a JSON object";
    return std::nullopt;
  }
  const auto typeField = root.find(kTypeField);
  if (typeField == root.end() || !typeField->is_string()) {
    why = file.string() + " has no \"type\" text";
    return std::nullopt;
  }
  // Another type is an ordinary mismatch, so no reason is set.
  if (typeField->get_ref<const std::string&>() != type) return std::nullopt;
  DataAsset asset{std::string(type), std::move(root)};
  // The type is already passed to the asset separately, so the fields keep only its own data.
  asset.fields.erase(kTypeField);
  return asset;
}

std::optional<std::filesystem::path> Resources::ContentPath(std::string_view relative) const {
  if (!CheckPath(relative)) return std::nullopt;
  // Only the path's form is checked; the result may name something that does not exist.
  return contentDir_ / relative;
}

std::optional<std::string> Resources::ReadResourceFile(const std::filesystem::path& file) const {
  std::string problem;
  std::optional<std::string> text = ReadResourceFile(file, problem);
  if (!problem.empty()) Log::Error("Resources: " + problem);
  return text;
}

std::optional<std::string> Resources::ReadResourceFile(const std::filesystem::path& file, std::string& problem) const {
  FileRead read = ReadWholeFile(file);
  // Set only for a failed read. A missing file leaves the caller's text as it was, so callers pass
  // in an empty one.
  if (read.status == FileRead::Status::Failed) problem = read.error;
  if (!read.ok()) return std::nullopt;
  std::string text = std::move(read.bytes);
  // Drops the three marker bytes so that a text starts with its first real character.
  if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
  return text;
}

}  // namespace engine
