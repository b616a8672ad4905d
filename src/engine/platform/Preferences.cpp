#include "engine/platform/Preferences.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "base/Fault.h"
#include "base/Files.h"
#include "engine/platform/Application.h"

namespace kelm::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Values> loaded;
bool changed = false;

std::string FilePath() { return Application::ConfigFolder() + "/preferences.json"; }

// What cannot be read is put aside rather than written over, so that it can still be mended by hand.
void SetAside(const std::string& path) {
  LogError("{} is damaged; it was renamed and the settings start afresh", path);
  std::error_code ignored;
  std::filesystem::rename(path, path + ".damaged", ignored);
}

Values ReadFile() {
  const std::string path = FilePath();
  const std::optional<std::string> text = Files::TryReadText(path);
  if (!text) return {};
  const auto document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    SetAside(path);
    return {};
  }
  Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_number_float()) values[key] = value.get<float>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

std::string ToJson(const Values& values) {
  auto document = nlohmann::json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  return document.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + "\n";
}

Values& All() {
  if (!loaded) loaded = ReadFile();
  return *loaded;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = All().find(key);
  const T* value = found != All().end() ? std::get_if<T>(&found->second) : nullptr;
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  const auto [entry, added] = All().try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Has(std::string_view key) { return All().contains(key); }

void Delete(std::string_view key) {
  if (All().erase(std::string(key)) > 0) changed = true;
}

void DeleteAll() {
  loaded.emplace();
  changed = true;
}

bool Save() {
  if (!changed) return true;
  try {
    Files::WriteAtomically(FilePath(), ToJson(All()));
  } catch (const std::exception& error) {
    LogError("Cannot save the settings: {}", error.what());
    return false;
  }
  changed = false;
  return true;
}

void Reload() {
  loaded.reset();
  changed = false;
}

}  // namespace kelm::Preferences
