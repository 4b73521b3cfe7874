#pragma once

#include "engine/core/Runtime.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The key-value preference store: integers (settings, counters) and a few
// texts by key, in one key space. Kept in "prefs.json" in the configuration
// folder (RuntimeOptions.configDir, else $XDG_CONFIG_HOME/quorvex), read on
// first use. Changes live in memory until Save, which replaces the file
// atomically; unsaved changes are also saved when the app quits.
//
// A damaged or unreadable file (a named pipe or a folder in its place
// included) is moved aside (".damaged", ".damaged.1" ... never replacing an
// earlier copy), logged, and the store starts empty. Values the store cannot
// hold (neither texts nor 32-bit integers) are skipped with a warning, and the
// file is copied aside before the first save that leaves them out. A failed
// save is logged and keeps the values in memory.
// Main thread only.
class Prefs : public Service {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kDamagedSuffix = ".damaged";

  explicit Prefs(Runtime& runtime);
  ~Prefs() override;
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  static Prefs& Get();

  // The integer under `key`; `defaultValue` when the key is missing or holds a text.
  int GetInt(std::string_view key, int defaultValue = 0);
  void SetInt(std::string_view key, int value);
  // The text under `key`; `defaultValue` when the key is missing or holds an integer.
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);

  // Writes the store to its file. Returns false (and logs) when writing failed.
  bool Save();

  const std::filesystem::path& filePath() const { return file_; }

 private:
  using Value = std::variant<int, std::string>;

  void EnsureLoaded();
  void Load();
  void ReadValues(const std::string& text);
  void KeepDamagedFileAside(const std::string& reason);
  // Copies the file as read aside when it held values the store skipped;
  // false (logged) when no copy could be made.
  bool KeepDroppedValues();
  std::string Serialise() const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool loaded_ = false;
  bool unsaved_ = false;
  // The file's text as read, while it holds values that the next save would drop.
  std::optional<std::string> droppedValuesText_;
  // Lets the quit listener find this store while it lives (the listener
  // outlives it when the store is replaced).
  std::shared_ptr<Prefs*> self_;
};

}  // namespace engine
