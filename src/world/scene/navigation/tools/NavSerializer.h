// For authors: writes a navigation mesh to a file, and reads the readable form back. Failures throw.
#pragma once

#include <filesystem>

#include "world/scene/navigation/NavMeshSerializer.h"

namespace kelm::NavSerializer {

void SaveNavmeshToBin(const dtNavMesh& navMesh, const std::filesystem::path& filePath);
void SaveNavmeshTOJsonFile(const dtNavMesh& navMesh, const std::filesystem::path& filePath);
void SaveNavmeshTOBsonFile(const dtNavMesh& navMesh, const std::filesystem::path& filePath);

// An element for each member. A record has the attribute `class`; an array has `items`, and a child for each.
std::string ToXml(const NavMeshSerializer& serializer);
NavMeshSerializer FromXml(std::string_view xml);

}  // namespace kelm::NavSerializer
