/*
 * Keeps settings in a map in memory and mirrors them to one JSON file. Each access first makes
 * sure the file has been read, once; setters and DeleteKey then change only the map and mark it
 * unsaved. Save creates the folder, copies aside a file whose values could not all be held, and
 * replaces the file, clearing the mark only on success. A listener on the runtime's quit event
 * saves whatever is still marked.
 */
#include "engine/services/Prefs.h"

#include "engine/services/FileIO.h"
#include "engine/services/UserFolders.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <system_error>

namespace engine {
namespace {

constexpr int kJsonIndent = 2;

bool FitsInt(const nlohmann::json& value) {
  // Unsigned values are tested on their own because is_number_integer accepts them too, and a huge
  // one would wrap when read as signed: 18446744073709551615 would become -1 and pass. Here it is
  // refused, as is 3000000000.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// "prefs.json.damaged", then "prefs.json.damaged.1" ... so that an earlier
// damaged copy is never replaced.
CopyNames DamagedCopyNames(const std::filesystem::path& file) {
  // The path is captured by value, as the returned function may be called after the reference has
  // ended.
  return [file](int attempt) {
    std::filesystem::path candidate = file;
    candidate += Prefs::kDamagedSuffix;
    if (attempt > 0) candidate += "." + std::to_string(attempt);
    return candidate;
  };
}

}  // namespace

Prefs::Prefs(Runtime& runtime)
    : folder_(runtime.options().configDir.empty() ? UserFolders::Config() : runtime.options().configDir),
      file_(folder_ / kFileName),
      self_(std::make_shared<Prefs*>(this)) {
  // The listener holds only a weak pointer. Once the store is destroyed, self_ is gone, the lock
  // fails and the listener does nothing.
  std::weak_ptr<Prefs*> weak = self_;
  runtime.quitting().AddListener([weak] {
    if (auto self = weak.lock(); self && (*self)->unsaved_) (*self)->Save();
  });
}

Prefs::~Prefs() = default;

Prefs& Prefs::Get() { return Runtime::Current().GetService<Prefs>(); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
  EnsureLoaded();
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* number = std::get_if<int>(&it->second);
  return number != nullptr ? *number : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
  EnsureLoaded();
  // Replaces the value whatever its type was, so a key that held a text now holds an integer.
  values_.insert_or_assign(std::string(key), Value(value));
  unsaved_ = true;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  EnsureLoaded();
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* text = std::get_if<std::string>(&it->second);
  return text != nullptr ? *text : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
  unsaved_ = true;
}

bool Prefs::HasKey(std::string_view key) {
  EnsureLoaded();
  return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
  EnsureLoaded();
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  unsaved_ = true;
}

bool Prefs::Save() {
  // Without this, a Save before any other access would overwrite the existing file with an empty
  // store.
  EnsureLoaded();
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Log::Error("Prefs: cannot create the folder " + folder_.string() + ": " + ec.message());
    return false;
  }
  std::string error;
  // Must succeed before the write below, which replaces the file that still holds the skipped
  // values.
  if (!KeepDroppedValues()) return false;
  if (!WriteFileAtomically(file_, Serialise(), error)) {
    Log::Error("Prefs: saving failed, the settings stay in memory: " + error);
    return false;
  }
  unsaved_ = false;
  return true;
}

void Prefs::EnsureLoaded() {
  if (loaded_) return;
  // Set whatever the outcome of Load, so the file is read at most once and later changes to it
  // from outside are not seen.
  loaded_ = true;
  Load();
}

void Prefs::Load() {
  FileRead read = ReadWholeFile(file_);
  switch (read.status) {
    case FileRead::Status::Missing:
      // No file simply means no settings yet, so nothing is logged.
      return;
    case FileRead::Status::Failed:
      KeepDamagedFileAside(read.error);
      return;
    case FileRead::Status::Ok:
      ReadValues(read.bytes);
      return;
  }
}

void Prefs::ReadValues(const std::string& text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    KeepDamagedFileAside("not valid JSON");
    return;
  }
  if (!root.is_object()) {
    KeepDamagedFileAside("not a JSON object");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values_.emplace(key, Value(value.get<std::string>()));
    } else if (FitsInt(value)) {
      values_.emplace(key, Value(value.get<int>()));
    } else {
      Log::Warning("Prefs: ignoring \"" + key + "\" in " + file_.string() + ": neither a text nor a 32-bit integer");
      // Keeps the whole text, not just the skipped value, so the copy matches the file as read.
      // The store is not marked unsaved, so reading alone leads to no rewrite at quit.
      droppedValuesText_ = text;
    }
  }
}

bool Prefs::KeepDroppedValues() {
  if (!droppedValuesText_) return true;
  std::string error;
  const std::optional<std::filesystem::path> copy = WriteToFreeName(DamagedCopyNames(file_), *droppedValuesText_, error);
  if (!copy) {
    Log::Error("Prefs: not saving, so that the values of " + file_.string() +
               " that the store cannot hold are not lost: no copy could be made (" + error + ")");
    return false;
  }
  Log::Warning("Prefs: " + file_.string() + " holds values that are neither texts nor 32-bit integers; kept it as " +
               copy->string() + " before saving without them");
  // Cleared only once the copy exists: a failed copy is tried again at the next Save, and a
  // successful one is not repeated.
  droppedValuesText_.reset();
  return true;
}

void Prefs::KeepDamagedFileAside(const std::string& reason) {
  std::string error;
  const std::optional<std::filesystem::path> aside = MoveToFreeName(file_, DamagedCopyNames(file_), error);
  if (!aside) {
    Log::Error("Prefs: " + file_.string() + " is damaged (" + reason + ") and could not be moved aside (" + error +
               "); starting with empty settings, the next save replaces it");
    return;
  }
  Log::Error("Prefs: " + file_.string() + " is damaged (" + reason + "); kept as " + aside->string() +
             ", starting with empty settings");
}

std::string Prefs::Serialise() const {
  // Starting from an explicit object makes an empty store write "{}". A default JSON value would
  // write "null", which ReadValues would set aside as damaged.
  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : values_) {
    // An int becomes a JSON number and a text a JSON string, so each value comes back with the
    // same type when read.
    std::visit([&root, &entry](const auto& held) { root[entry.first] = held; }, entry.second);
  }
  // Texts set at run time may hold invalid UTF-8; write replacement characters
  // rather than fail the save.
  return root.dump(kJsonIndent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine
