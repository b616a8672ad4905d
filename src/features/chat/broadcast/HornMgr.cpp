/*
 * Queues horn shouts and opens the horn window for them. A shout tries the window on arrival; if
 * that is not allowed yet it stays queued, and Update tries again about once a second while a
 * scene is ready.
 */
#include "features/chat/broadcast/HornMgr.h"

#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

void HornMgr::Update() {
  if (!OpenHorn()) return;
  if (time < 1) {
    time += Clock::DeltaTime();
    return;
  }
  if (HornInfoLibrary()->GetItemCount() > 0) OpenHornWin();
  time = 0;
}

// Also closes a showing horn window when the scene is not ready; the queued shouts remain.
bool HornMgr::OpenHorn() {
  if (SceneMgr::Inst().m_sceneID > 0 && SceneMgr::Inst().IsLoadComplete()) return true;
  if (UIMgr::Inst().GetWinShow(WinID::Horn)) UIMgr::Inst().Close(WinID::Horn);
  return false;
}

void HornMgr::OpenHornWin() {
  if (RumorMgr::Inst().VerifyOpenRumor() && !UIMgr::Inst().GetWinShow(WinID::Horn)) UIMgr::Inst().Open(WinID::Horn);
}

void HornMgr::OpenHornWinByAdd(const Ptr<ChatItem>& item) {
  AddHornItem(item);
  OpenHornWin();
}

void HornMgr::AddHornItem(const Ptr<ChatItem>& item) {
  if (HornInfoLibrary()->GetItemCount() >= kMostQueued)
    return Log::Warning("The horn queue is full; a shout is dropped");
  HornInfoLibrary()->AddItem(item);
}

Ptr<ChatItem> HornMgr::GetCurrentHornInfo() const {
  // Being const, this cannot create the library, so null also covers the time before the first
  // shout.
  return hornInfoLibrary ? hornInfoLibrary->GetItemAtIndex(0) : nullptr;
}

void HornMgr::RemoveCurrentHorn() { HornInfoLibrary()->mList.RemoveAt(0); }

Ptr<HornLibrary> HornMgr::HornInfoLibrary() {
  if (!hornInfoLibrary) hornInfoLibrary = New<HornLibrary>();
  return hornInfoLibrary;
}

}  // namespace kelm
