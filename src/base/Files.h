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

// Renames a damaged file, and each of its companions that is there (the path with that ending), to the first name of
// "<path>.damaged", "<path>.damaged.2", ... that neither it nor they take, so that an earlier copy is never replaced.
// Returns the name it took; throws, naming the file and why, if it cannot.
std::filesystem::path SetAside(const std::filesystem::path& path, std::span<const std::string_view> companions = {});

}  // namespace kelm::Files
