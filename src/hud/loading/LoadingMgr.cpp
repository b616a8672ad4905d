/*
 * Hands requests to the loading window by two routes. Request fills the one shared parameter and
 * opens the window with it, while visibility, progress and texts go out as signals. The window
 * registers through SetCurWin, and if a request came earlier it is opened then with the
 * parameter's latest values.
 */
#include "hud/loading/LoadingMgr.h"

#include "engine/scene/Node.h"
#include "login/LoginMgr.h"
#include "ui/framework/IWin.h"

namespace kelm {

using LoadingType = LoadingParam::LoadingType;

void LoadingMgr::SetCurWin(const Ref<IWin>& window) {
  script = window;
  if (m_requested) script->Open(param);
}

void LoadingMgr::SetProgressParams(LoadingFinish finish, UseBg useBg, DurType durType, float durTime) {
  param->m_Finish = std::move(finish);
  Request(LoadingType::Normal, useBg, durType, durTime);
}

void LoadingMgr::SetLoadFileProgressParams() {
  param->m_Finish = nullptr;
  Request(LoadingType::LoadFile, UseBg::Bg1, DurType::Normal, 0);
}

void LoadingMgr::SetGameObjectActive(bool active) { SetObjectActive(active); }

bool LoadingMgr::Covers() const { return script && script->GetNode()->IsActiveInHierarchy(); }

void LoadingMgr::SetProgress(float value) {
  _progress = value;
  SetProgressValue(value);
}

void LoadingMgr::SetDesc(const std::string& text) { SeProgressDesc(text); }

void LoadingMgr::SetChrysanthemum(UseBg useBg, DurType durType, float durTime, bool showReconnect) {
  if (LoginMgr::Inst().isLoginOut) return;
  Request(LoadingType::Chrysanthemum, useBg, durType, durTime);
  // Sent after Request, because the window subscribes to the signals while it opens; the other way
  // round, the first activation would reach no window.
  SetChrysanthenumActive(true, showReconnect);
}

void LoadingMgr::SetReconnnect() { SetChrysanthemum(UseBg::Bg1, DurType::Normal, 0, true); }

void LoadingMgr::CloseChrysanthenum() { SetChrysanthenumActive(false, false); }

void LoadingMgr::SceneLoadFinish() { sceneLoadFinsh(); }

void LoadingMgr::Request(LoadingType type, UseBg useBg, DurType durType, float durTime) {
  param->m_Type = type;
  param->m_UseBg = useBg;
  param->m_DurType = durType;
  param->m_DurTime = durTime;
  m_requested = true;
  if (script) script->Open(param);
}

}  // namespace kelm
