/*
 * Requests the shared prefabs, guide parts and background bundle at start-up, and the role
 * creation model once the login scene has loaded. Three of the prefabs are also registered with
 * ResLoadLsnMgr, so the loading screen waits for them. Each load ends in a callback that checks
 * the copy before it is published, hidden or given back. Flags keep both entry points from loading
 * twice.
 */
#include "update/preload/PreLoad.h"

#include "core/Log.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/ShareObj.h"
#include "update/SubPackageMgr.h"
#include "update/preload/ResLoadLsnMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

const std::string kSharedObjects(ShareObj::kPath);
const std::string kModelCameras(UIModelToTextureMgr::kTemplatePath);
constexpr char kNamePlate[] = "UI/Prefab/PlayerTopInfo";
constexpr const char* kGuideParts[] = {"UI/Prefab/NewGuide/NewGuideRect", "UI/Prefab/NewGuide/NewGuideWordTip"};
constexpr char kLargeBackground[] = "UI/Texture/dabg_dabg";
constexpr char kRoleCreationModel[] = "Model/player/clothing_create_01_m_0";
constexpr int kSharedObjectsWeight = 5;

// Logs a missing copy and still returns it as null, so callers have to test the result.
Ref<Node> CopyOrComplain(const std::string& path, const Any& resource) {
  const Ref<Node> copy = As<Node>(resource);
  if (!copy) Log::Error("PreLoad  Load obj fail!{0}", path);
  return copy;
}

}  // namespace

void PreLoad::AddToResPath() {
  if (std::exchange(isInit, true)) return;
  ResLoadLsnMgr& awaited = ResLoadLsnMgr::Inst();
  // The paths are registered before their loads start. ResLoadLsnMgr strikes off a path when its
  // load is reported finished, so one that was added after that report would stay awaited.
  awaited.AddResPath(kSharedObjects, kSharedObjectsWeight);
  awaited.AddResPath(kModelCameras);
  awaited.AddResPath(kNamePlate);

  ResMgr& resources = ResMgr::Inst();
  resources.Load(ABType::Prefab, kSharedObjects, {this, &PreLoad::LoadCallBack}, /*isqueue=*/false, /*isloadNow=*/true);
  resources.Load(ABType::Prefab, kModelCameras, {this, &PreLoad::UIModelCallback}, /*isqueue=*/true);
  resources.Load(ABType::Prefab, kNamePlate, {this, &PreLoad::NormalCallBack}, /*isqueue=*/true);
  // The guide parts only go to the cache; the loading screen does not wait for them.
  for (const char* path : kGuideParts) resources.cacheMgr.loadCache(path);
  LockRes();
}

void PreLoad::LoadSceneFinished() {
  // The order of the tests matters: outside the login scene the flag stays clear, so a later login
  // scene still loads the model.
  if (!SceneMgr::Inst().isInLoginScene() || std::exchange(isLoadedClothing, true)) return;
  ResMgr::Inst().Load(ABType::Prefab, kRoleCreationModel, {this, &PreLoad::CreateModelCallBack});
  ResMgr::Inst().SetPriority(kRoleCreationModel);
}

void PreLoad::LockRes() {
  const auto pin = [](float, bool complete, const hres& result, errcode) {
    // Calls before completion are passed over, and so is a result without a bundle, since there is
    // nothing to lock.
    if (complete && result.ab) ABResMgr::inst->lock_res(result);
  };
  // With this listener, a download of the bundle follows the schedule for single bundles.
  ABResMgr::inst->load_async(kLargeBackground, false, pin, SubPackageMgr::Inst().onePackageDLLsn);
}

void PreLoad::LoadCallBack(const std::string&, const Any& resource) {
  const Ref<Node> copy = As<Node>(resource);
  // A missing copy and a copy without the component both end as null, and both are logged below.
  m_shareObj = copy ? copy->GetComponent<ShareObj>() : nullptr;
  if (!m_shareObj) return Log::Error("PreLoad  LoadCallBack fail!");
  ShareObj::SetCurrent(m_shareObj);
}

void PreLoad::UIModelCallback(const std::string&, const Any& resource) {
  const Ref<Node> copy = As<Node>(resource);
  m_uiModelToTextureObj = copy ? copy->GetComponent<UIModelToTextureObj>() : nullptr;
  if (!m_uiModelToTextureObj) return Log::Error("PreLoad  Load UIModelCallBack fail!");
  // The object serves windows in later scenes too, so it is kept before the manager receives it.
  copy->KeepAcrossScenes();
  UIModelToTextureMgr::Inst().InitData(m_uiModelToTextureObj);
}

// Given back, the copy waits for its first user.
void PreLoad::NormalCallBack(const std::string& path, const Any& resource) {
  if (Ref<Node> copy = CopyOrComplain(path, resource)) ResMgr::Inst().UnLoad(path, copy);
}

void PreLoad::CreateModelCallBack(const std::string& path, const Any& resource) {
  // The copy is only switched off here, not given back as in NormalCallBack.
  if (const Ref<Node> copy = CopyOrComplain(path, resource)) copy->SetActive(false);
}

}  // namespace kelm
