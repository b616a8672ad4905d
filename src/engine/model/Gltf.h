// Reads binary glTF 2.0 (.glb) files that hold all their data.
#pragma once

#include <string_view>

#include "engine/model/ModelData.h"

namespace kelm::Gltf {

// Reads the glTF itself. Throws a Fault for a broken file. Touches no scene, so a worker may call it.
ModelData Read(std::string_view bytes);
// Reads the prepared form that the file carries after its glTF, or else the glTF. A prepared form that is damaged,
// stale or of another version gives one log line naming `fileName`, and the glTF is read instead.
ModelData Load(std::string_view bytes, std::string_view fileName);
// The file with the prepared form of what Read gives for it appended, which other readers pass over. A file
// without a binary chunk is returned as it is, since a chunk after its text would be taken for that.
std::string WithPreparedForm(std::string bytes);

// The format is right-handed and the game is not, so x is mirrored on the way in and out.
inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
Mat4 Mirror(const Mat4& matrix);
Vec4 Mirror(BoneProperty property, Vec4 value);

// The format's name for a property.
std::string_view PathOf(BoneProperty property);

// Among an animation's extras: true if it repeats.
inline constexpr char kLoopFlag[] = "loop";
// Among a mesh's extras: the buffer view that holds the prepared form of its search tree.
inline constexpr char kSearchTree[] = "searchTree";
// Among the scene's extras.
inline constexpr char kTemplateXml[] = "template";

}  // namespace kelm::Gltf
