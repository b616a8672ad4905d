/*
 * Queues chat lines and opens the barrage window while any wait. AddBarrageItem appends,
 * GetCurrentBarrageInfo reads the head and RemoveCurrentBarrage drops it. Update reopens the
 * window for lines still queued, once a scene has loaded.
 */
#include "features/chat/broadcast/BarrageMgr.h"

#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

void BarrageMgr::Update() {
  // Frame times add up to 1 before the queue is checked, which spares a check on every frame.
  if (time < 1) {
    time += Clock::DeltaTime();
    return;
  }
  if (BarrageInfoLibrary()->GetItemCount() > 0 && OpenBarrage()) OpenBarrageWin();
  time = 0;
}

void BarrageMgr::OpenBarrageWinByAdd(const Ptr<ChatItem>& item) {
  AddBarrageItem(item);
  OpenBarrageWin();
}

void BarrageMgr::OpenBarrageWin() {
  if (!UIMgr::Inst().GetWinShow(WinID::Barrage)) UIMgr::Inst().Open(WinID::Barrage);
}

bool BarrageMgr::OpenBarrage() const { return SceneMgr::Inst().m_sceneID >= 1 && SceneMgr::Inst().IsLoadComplete(); }

// Being const, it cannot create the library as BarrageInfoLibrary does, so it returns null until
// something else has.
Ptr<ChatItem> BarrageMgr::GetCurrentBarrageInfo() const {
  return barrageInfoLibrary ? barrageInfoLibrary->GetItemAtIndex(0) : nullptr;
}

void BarrageMgr::RemoveCurrentBarrage() {
  if (BarrageInfoLibrary()->GetItemCount() > 0) BarrageInfoLibrary()->mList.RemoveAt(0);
}

void BarrageMgr::AddBarrageItem(const Ptr<ChatItem>& item) {
  if (BarrageInfoLibrary()->GetItemCount() >= kMostQueued) {
    return Log::Warning("The barrage queue is full; a line is dropped");
  }
  BarrageInfoLibrary()->AddItem(item);
}

Ptr<BarrageLibrary> BarrageMgr::BarrageInfoLibrary() {
  if (!barrageInfoLibrary) barrageInfoLibrary = New<BarrageLibrary>();
  return barrageInfoLibrary;
}

}  // namespace kelm
