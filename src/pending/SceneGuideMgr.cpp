/*
 * Gives a fresh SceneGuide for any id, so repeated calls share nothing.
 */
#include "features/guides/SceneGuideMgr.h"

namespace kelm {

Ptr<SceneGuide> SceneGuideMgr::CreateSceneGuide(int) { return New<SceneGuide>(); }
void SceneGuideMgr::GetIntoNewArea() {}
void SceneGuideMgr::DeleteSceneGuide(const List<int>&) {}

}  // namespace kelm
