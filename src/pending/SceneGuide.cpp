/*
 * Creates no objects; the list of points is not read.
 */
#include "features/guides/SceneGuide.h"

namespace kelm {

void SceneGuide::CreateGuideObject(const List<Vec3>&, int, const std::string&) {}

}  // namespace kelm
