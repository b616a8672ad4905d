// Whole files, read and written in one step. Failures throw a Fault that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelm::Files {

std::vector<uint8_t> Read(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
std::optional<std::string> TryReadText(const std::filesystem::path& path);

// Makes the folder if need be. Whatever happens meanwhile, the file is afterwards either the old one or the new one.
void WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> content);
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace kelm::Files
