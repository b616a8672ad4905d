/*
 * Feeds the rumour strip from two lists: RumorLibrary is the queue to be shown, and TempLibrary
 * holds the rumours that Update checks for repeats. A repeating rumour is one object standing in
 * both, so its counters carry over from one showing to the next. Init fills TempLibrary from the
 * Chat table, and Update queues what falls due and opens the strip. The strip then reads the head
 * with GetCurrentRumorInfo and takes it off with RemoveCurrentRumor.
 */
#include "features/chat/broadcast/RumorMgr.h"

#include <utility>

#include "base/Text.h"
#include "config/tables/Chat.h"
#include "config/tables/Constant.h"
#include "config/tables/Map.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Clock.h"
#include "features/chat/ChatMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kRumorChatType = 9;
// A scroll lasts longer than the second between repeat checks, so a rumour that repeats at every check would stack
// up behind the strip for good. It waits in the queue once, and the queue has a bound.
constexpr int kMaxQueued = 64;

bool SceneIsReady() { return SceneMgr::Inst().m_sceneID > 0 && SceneMgr::Inst().IsLoadComplete(); }

// Copies the chat part only; the repeat fields of `to` keep the values they had.
void CopyFields(const ChatItem& from, RumorItem& to) {
  to.actorID = from.actorID;
  to.id = from.id;
  to.channelType = from.channelType;
  to.text = from.text;
  to.linkInfos = from.linkInfos;
  to.vocation = from.vocation;
  to.sex = from.sex;
  to.senderID = from.senderID;
  to.time = from.time;
  to.name = from.name;
  to.is_sys = from.is_sys;
}

}  // namespace

bool RumorMgr::Init() {
  // Emptying both lists first keeps a second Init from adding every row again.
  Reset();
  for (const auto& row : ConfigMgr::Inst().ChatChat.configs()) {
    if (row->isClientSend != 1) continue;
    const auto item = New<RumorItem>();
    item->text = Utility::changeEnterString(row->chatContent);
    item->loopTimes = row->loopTimes;
    // The table counts in minutes: 5 becomes 300 seconds.
    item->interval = row->loopInterval * 60;
    // Starts with a full interval behind it, so the rumour is due at the first check instead of
    // one interval later.
    item->refreshTime = static_cast<float>(item->interval);
    item->client = true;
    item->isLoop = row->isInfiniteLoop == 1;
    item->is_sys = true;
    item->channelType = static_cast<ChannelType>(row->channel);
    if (row->chatType == kRumorChatType) {
      TempLibrary()->AddItem(item);
    } else if (row->loopTimes > 0) {
      // Rows of other chat types go straight into the chat, once, and take no part in the repeats.
      ChatMgr::Inst().AddChatByOtherFunction(item);
    }
  }
  return true;
}

bool RumorMgr::Reset() {
  RumorLibrary()->ClearAll();
  TempLibrary()->ClearAll();
  return true;
}

bool RumorMgr::UnInit() { return true; }

void RumorMgr::Update() {
  // Leaving here also stops the repeat clock, so time spent loading does not count towards an
  // interval.
  if (!VerifyOpenRumor()) return;
  if (time < 1) {
    time += Clock::DeltaTime();
    return;
  }
  for (const Ptr<RumorItem>& item : TempLibrary()->mList) {
    if (!item->isLoop && item->loopTimes <= 1) continue;
    // Adds the time really gathered, such as 1.02 after the last frame's overshoot, so the
    // intervals do not drift by the excess.
    item->refreshTime += time;
    if (item->refreshTime < static_cast<float>(item->interval)) continue;
    // A repeat that falls due while the item still waits, or while the queue is full, stays due: it counts only once
    // it is queued, so that a rumour shows as many times as its count says.
    if (RumorLibrary()->GetItemIndex(item) >= 0 || RumorLibrary()->GetItemCount() >= kMaxQueued) continue;
    item->refreshTime = 0;
    --item->loopTimes;
    // The queue's bound was checked above, so this call does not drop the item whose repeat has
    // just been counted.
    OpenRumorWinByAdd(item);
  }
  time = 0;
}

bool RumorMgr::VerifyOpenRumor() {
  if (SceneIsReady()) return true;
  if (UIMgr::Inst().GetWinShow(WinID::Rumor)) UIMgr::Inst().Close(WinID::Rumor);
  return false;
}

// The strip is opened even when the newcomer is dropped, because a full queue still has rumours to
// show. A strip already open is left alone, as it fetches the next one itself.
void RumorMgr::OpenRumorWinByAdd(const Ptr<RumorItem>& item) {
  if (RumorLibrary()->GetItemCount() >= kMaxQueued) {
    Log::Warning("The rumour queue is full; one is dropped");
  } else {
    RumorLibrary()->AddItem(item);
  }
  if (!UIMgr::Inst().GetWinShow(WinID::Rumor)) UIMgr::Inst().Open(WinID::Rumor);
}

Ptr<ChatItem> RumorMgr::GetCurrentRumorInfo() {
  const Ptr<RumorItem> head = RumorLibrary()->GetItemAtIndex(0);
  if (!head) return nullptr;
  // Runs on each call, so asking twice for the same head would put its line into the chat twice.
  ChatMgr::Inst().AddChatByOtherFunction(head);
  return head;
}

void RumorMgr::RemoveCurrentRumor() { RumorLibrary()->mList.RemoveAt(0); }

// Both lists get the object that is returned. Its loopTimes is 0 and isLoop false, so Update
// passes it over unless the caller sets a repeat on it.
Ptr<RumorItem> RumorMgr::AddRumorItem(const Ptr<ChatItem>& item) {
  Ptr<RumorItem> rumor;
  CopyItem(item, rumor);
  RumorLibrary()->AddItem(rumor);
  TempLibrary()->AddItem(rumor);
  return rumor;
}

// Queueing it here is the first showing: with loopTimes 3 and no endless loop, Update repeats it
// twice, as the count falls to 2 and then 1.
Ptr<RumorItem> RumorMgr::AddRumorItem(const Ptr<ChatItem>& item, int configID) {
  Ptr<RumorItem> rumor;
  CopyItem(item, rumor, configID);
  RumorLibrary()->AddItem(rumor);
  TempLibrary()->AddItem(rumor);
  return rumor;
}

void RumorMgr::CopyItem(const Ptr<ChatItem>& item, Ptr<RumorItem>& rumor) {
  rumor = New<RumorItem>();
  CopyFields(*item, *rumor);
}

// The text stays the item's own; the row replaces the channel and sets the repeats. refreshTime is
// left at 0, so the first repeat waits a whole interval.
void RumorMgr::CopyItem(const Ptr<ChatItem>& item, Ptr<RumorItem>& rumor, int configID) {
  const auto row = ConfigMgr::GetChatChatCfg(configID);
  rumor = New<RumorItem>();
  CopyFields(*item, *rumor);
  rumor->channelType = static_cast<ChannelType>(row->channel);
  rumor->isLoop = row->isInfiniteLoop == 1;
  rumor->loopTimes = row->loopTimes;
  rumor->client = row->isClientSend == 1;
  rumor->interval = row->loopInterval * 60;
  rumor->rumorID = configID;
}

int RumorMgr::Speed() {
  if (speed == 0) {
    if (const auto row = ConfigMgr::GetConstantConstantCfg(kSpeedConst)) speed = row->constantdata;
  }
  return speed;
}

// A distance of 900 at speed 150 takes 6 seconds. The warning is given once per run, since the
// strip asks again for each rumour.
float RumorMgr::ScrollSeconds(float distance) {
  const int unitsASecond = Speed();
  if (unitsASecond > 0) return distance / static_cast<float>(unitsASecond);
  static bool told = false;
  if (!std::exchange(told, true)) Log::Warning("The scrolling speed {0} is not above 0", unitsASecond);
  return 0;
}

std::string RumorMgr::GetMapName(const std::string& stringID) const {
  // Text that is not a number is looked up as id 0.
  const int id = ParseInt(stringID).value_or(0);
  const auto row = ConfigMgr::GetMapMapCfg(id);
  if (!row) {
    Log::Error("No map row {0}", id);
    return {};
  }
  return row->mapName;
}

// Made on first use, so a rumour can be queued before Init, though Init's Reset then clears it.
Ptr<kelm::RumorLibrary> RumorMgr::RumorLibrary() {
  if (!rumorLibrary) rumorLibrary = New<kelm::RumorLibrary>();
  return rumorLibrary;
}

Ptr<kelm::RumorLibrary> RumorMgr::TempLibrary() {
  if (!tempLibrary) tempLibrary = New<kelm::RumorLibrary>();
  return tempLibrary;
}

}  // namespace kelm
