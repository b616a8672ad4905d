/*
 * Sends the player's own firework request and turns announced fireworks into queue entries, chat
 * lines and events. An announcement is queued for the strip first, then reported as a bag change
 * and added to the chat. The strip is opened at once if it may be; otherwise the entry waits, and
 * Update tries again about once a second while a scene is ready.
 */
#include "features/chat/broadcast/FireworkMgr.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/chat/broadcast/RumorMgr.h"
#include "protocol/Welfare.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

std::string FireworkMgr::GetFireworkContent() { return curContent; }

// The text goes out as a chat line's does: the receivers take a size prefix off, up to the first full stop, and read
// the rest as rich text.
void FireworkMgr::RequestUseFirework(uint32_t gid, const std::string& text, int count) {
  curContent = ChatItem().GetSizeText() + ChatItem::EscapeTyped(text);
  BagMgr::Inst().RequestUse(gid, count);
}

void FireworkMgr::AddFireWorkByOther(const CGOperateClientNotify& notice) {
  const auto line = New<ChatItem>();
  line->recvTime = static_cast<float>(Clock::RealTime());
  line->name = notice.name();
  line->text = notice.str();
  line->actorID = notice.cid();
  line->vocation = notice.prof();
  line->sex = notice.sex();
  line->SetSizeValue();
  line->latestTime = GameData::Inst().CurTime();
  line->channelType = ChannelType::Firework;

  const auto firework = New<FireworkItem>();
  firework->firewokeEffectId = static_cast<int>(notice.type_val());
  // Read after SetSizeValue, so the strip shows the text as that call leaves it, the same as the
  // chat line.
  firework->content = line->text;
  firework->senderName = line->name;
  OpenFirewokWinByAdd(firework);

  // FireworksInputUI listens for this type and counts the fireworks in the bag again.
  const auto change = New<BagMgr::BagRetnObj>();
  change->type = BagMgr::BagRetnType::Firework;
  GameEvent::Inst().DispatchEvent(enumGameEvent::BagDataChange, change);

  ChatMgr::Inst().ComprehensiveLibrary()->AddItem(line);
  const auto refresh = New<ChatMgr::ChatRefreshObj>();
  refresh->type = ChatMgr::ChatRefreshType::Refresh;
  refresh->obj = ChannelType::Firework;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_ChatRefresh, refresh);
}

void FireworkMgr::OpenFirewokWinByAdd(const Ptr<FireworkItem>& item) {
  if (FireworkInfoLib()->GetItemCount() >= kMostQueued) {
    Log::Warning("The firework queue is full; one is dropped");
  } else {
    FireworkInfoLib()->AddItem(item);
  }
  // Tried even when the newcomer was dropped, since the entries already queued still need the
  // strip.
  OpenFireworkWin();
}

void FireworkMgr::OpenFireworkWin() {
  if (RumorMgr::Inst().VerifyOpenRumor() && !UIMgr::Inst().GetWinShow(WinID::Firework)) {
    UIMgr::Inst().Open(WinID::Firework);
  }
}

Ptr<FireworkItem> FireworkMgr::GetCurrentFireworkInfo() const {
  // A const method cannot create the library, so before its first use null stands for an empty
  // queue.
  return fireworkInfoLib ? fireworkInfoLib->GetItemAtIndex(0) : nullptr;
}

void FireworkMgr::RemoveCurrentFirework() { FireworkInfoLib()->mList.RemoveAt(0); }

// More than a question: when the scene is not ready, it also closes a strip that is showing.
// Queued entries are kept.
bool FireworkMgr::IsOpenFirework() {
  if (SceneMgr::Inst().m_sceneID > 0 && SceneMgr::Inst().IsLoadComplete()) return true;
  if (UIMgr::Inst().GetWinShow(WinID::Firework)) UIMgr::Inst().Close(WinID::Firework);
  return false;
}

void FireworkMgr::Update() {
  if (!IsOpenFirework()) return;
  timeCD += Clock::DeltaTime();
  if (timeCD < 1) return;
  if (FireworkInfoLib()->GetItemCount() > 0) OpenFireworkWin();
  timeCD = 0;
}

Ptr<FireworkLibrary> FireworkMgr::FireworkInfoLib() {
  if (!fireworkInfoLib) fireworkInfoLib = New<FireworkLibrary>();
  return fireworkInfoLib;
}

}  // namespace kelm
