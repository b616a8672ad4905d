// The player's small settings, kept between runs in one file of the configuration folder. A key holds one value;
// reading it as another type gives the fallback. Secrets belong in Credentials. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace kelm::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// Replaces the file in one step if anything changed. The outer loop also saves now and then, on pause and on quit.
bool Save();

// Forgets unsaved changes and reads the file again on next use, as a new run would.
void Reload();

}  // namespace kelm::Preferences
