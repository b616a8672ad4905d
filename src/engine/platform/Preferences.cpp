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

// The file that the settings' path names: a player may keep the settings elsewhere through a symbolic link, which a
// save writes through and keeps. A loop of links is replaced as a file would be.
std::filesystem::path WrittenThrough(std::filesystem::path path) {
  constexpr int kMostLinks = 40;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// What cannot be read is put aside rather than written over, so that it can still be mended by hand.
void SetAside(const std::string& path) {
  try {
    const std::filesystem::path aside = Files::SetAside(path);
    LogError("{} is damaged; it was renamed {} and the settings start afresh", path, aside.filename().string());
  } catch (const std::exception& error) {
    LogError("{} is damaged and cannot be put aside ({}); the settings start afresh", path, error.what());
  }
}

// Takes the named numbers and texts of a top-level object as they come, and passes over everything else, nested
// values included, by counting how deep it is: the memory it needs grows with the settings, however deep the nesting.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(Values& values) : m_values(values) {}

  // Whether the file is one object, as settings are.
  bool SawObject() const { return m_sawObject; }

  bool null() override { return Pass(); }
  bool boolean(bool) override { return Pass(); }
  bool number_integer(number_integer_t value) override { return Take(static_cast<int>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Take(static_cast<int>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Take(static_cast<float>(value)); }
  bool string(string_t& value) override { return Take(std::move(value)); }
  bool binary(binary_t&) override { return Pass(); }
  bool key(string_t& key) override {
    if (m_depth == 1) m_key = std::move(key);
    return true;
  }
  bool start_object(std::size_t) override {
    if (m_depth == 0) m_sawObject = true;
    return Open();
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // A value that is kept only where it is named at the top; one that is not kept forgets what the name held before.
  bool Take(Value value) {
    if (m_depth == 1) m_values[m_key] = std::move(value);
    return true;
  }
  bool Pass() {
    if (m_depth == 1) m_values.erase(m_key);
    return true;
  }
  bool Open() {
    Pass();
    ++m_depth;
    return true;
  }
  bool Close() {
    --m_depth;
    return true;
  }

  Values& m_values;
  std::string m_key;
  uint64_t m_depth = 0;
  bool m_sawObject = false;
};

Values ReadFile() {
  const std::string path = FilePath();
  // Nothing there, or something that no settings file would be (a folder): nothing to read, and nothing to put aside.
  std::error_code unknown;
  if (!std::filesystem::is_regular_file(path, unknown)) return {};
  Values values;
  try {
    const std::optional<std::string> text = Files::TryReadText(path);
    if (text) {
      Reader reader(values);
      if (nlohmann::json::sax_parse(*text, &reader) && reader.SawObject()) return values;
    }
  } catch (const std::exception&) {
    // Too large to read into memory, or to parse: damaged all the same.
  }
  SetAside(path);
  return {};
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
    Files::WriteAtomically(WrittenThrough(FilePath()), ToJson(All()));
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
