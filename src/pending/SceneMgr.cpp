/*
 * Starts and stops successfully, yet reports loading as incomplete and refuses transfers.
 */
#include "world/scene/SceneMgr.h"

namespace kelm {

bool SceneMgr::Init() { return true; }
bool SceneMgr::UnInit() { return true; }
void SceneMgr::Update() {}
bool SceneMgr::IsLoadComplete() const { return false; }
bool SceneMgr::TryToSceneBorn(int, TransferType, bool) { return false; }
bool SceneMgr::IsDuplicate() const { return false; }
// The only answer here that depends on state: it follows m_sceneID.
bool SceneMgr::isInLoginScene() const { return m_sceneID == kLoginMap; }
void SceneMgr::loadByUnAsset() {}

}  // namespace kelm
