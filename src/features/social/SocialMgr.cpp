/*
 * Keeps the player's relation lists, sends the windows' actions to the centre server and works its
 * replies back into the lists. A reply handler updates the entries first and then calls Raise,
 * which sends the one reused mRetnObj with the kind of change. Any payload must therefore be in
 * its obj beforehand. GetSocialItem copies a wire record into an entry, and Merge with KeepOnly
 * brings a whole list up to date without replacing the entries it already knows. The marks
 * applyRed and giftRed are cached, with -1 for not yet worked out.
 */
#include "features/social/SocialMgr.h"

#include <algorithm>

#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Friendship.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/guild/GuildData.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/marry/MarryMgr.h"
#include "features/social/windows/SocialUI.h"
#include "features/social/windows/WinSocialParam.h"
#include "features/team/UITeamMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Guild.h"
#include "protocol/Records.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgApplied = 100817;
constexpr int kMsgBecameFriends = 100818;
constexpr int kMsgFriendsFull = 100819;
constexpr int kMsgTheirFriendsFull = 100820;
constexpr int kMsgAllFriendsFull = 100823;
constexpr int kMsgSearchFailed = 100192;
constexpr int kMsgFoundBlacklisted = 100821;
constexpr int kMsgFoundFriend = 100822;
constexpr int kMsgIntimacy = 100916;

constexpr int kRetNotFound = 817;       // RET_RELATION_NOT_SEARCH
constexpr int kRetTheirListFull = 807;  // RET_RELATION_SIZE_LIMIT_NO_APPLY_OTHER

// No server list of ours comes near these; the rest of a longer one is a broken or hostile reply.
constexpr int kSaneRecords = 2000;
// When a new applicant arrives at this size the oldest entry makes way, while a full list reply is
// cut off here.
constexpr int kMaxApplications = 200;
constexpr int kMaxRecommendations = 100;
constexpr int kMaxGiftItems = 100;

// The test is made before the new contact is added, so a list of 51 drops to 50 and ends at 51
// again.
constexpr int kOpenRecentLimit = 50;  // OpenSocial trims the recent list above this

// The recent-contact texts of Ui_ChatUI by SocialRecentType, and the text of no known kind.
constexpr int kTextChat = 10;
constexpr int kTextTrade = 19;
constexpr int kTextTeam = 17;
constexpr int kTextSys = 18;
constexpr int kTextNone = 20;
// How long ago a friend went offline: under an hour, hours, days, periods of 30 days.
constexpr int kTextJustNow = 24;
constexpr int kTextHours = 25;
constexpr int kTextDays = 26;
constexpr int kTextMonths = 27;

void Send(const auto& request) { GameNetWork::Inst().SendDataToCenterServer(request); }

void ShowMsg(int id) { AlertMgr::Inst().ShowMsg(id); }

// A message whose placeholder takes a player's name.
void ShowMsgNamed(int id, const std::string& name) {
  AlertMgr::Inst().Show(AlertType::MSG, Utility::changeEnterString(Utility::getMsgContentFromId(id, name)), nullptr);
}

std::string ChatUIText(int row) {
  const auto text = ConfigMgr::GetUiChatUICfg(row);
  // A missing row costs only the text: it is logged and the caller gets an empty string.
  if (!text) {
    Log::Error("no Ui_ChatUI row {0}", row);
    return {};
  }
  return text->notesContent;
}

// At most `limit` records of a reply list, with one log line for what is left out.
template <class Records>
int Bounded(const Records& records, int limit, std::string_view what) {
  // The result is a count to loop up to, so the records beyond the limit stay in the reply unread.
  if (records.Count() <= limit) return records.Count();
  Log::Warning("{0}: {1} records, only the first {2} are taken", what, records.Count(), limit);
  return limit;
}

}  // namespace

SocialMgr::SocialMgr()
    : mRetnObj(New<SocialRetnObj>()),
      friendLibrary(New<SocialLibrary>()),
      blacklistLibrary(New<SocialLibrary>()),
      enemyLibrary(New<SocialLibrary>()),
      marryLibrary(New<SocialLibrary>()),
      temporaryLibrary(New<SocialLibrary>()),
      applyLibrary(New<SocialLibrary>()),
      systemLibrary(New<SocialLibrary>()),
      guildLibrary(New<SocialLibrary>()) {}

// The list objects are emptied, not replaced, so a window that holds one of them sees it go empty
// instead of keeping the old entries.
bool SocialMgr::Reset() {
  friendLibrary->ClearAll();
  blacklistLibrary->ClearAll();
  temporaryLibrary->ClearAll();
  applyLibrary->ClearAll();
  systemLibrary->ClearAll();
  guildLibrary->ClearAll();
  enemyLibrary->ClearAll();
  // This list is made on first use, so it may not exist yet.
  if (hasAddLibrary) hasAddLibrary->ClearAll();
  // Back to unknown, so that the next question about either mark works it out from the lists of
  // the new session.
  applyRed = -1;
  giftRed = -1;
  offlineFlag = false;
  return true;
}

void SocialMgr::Update() {}

void SocialMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

// One object serves every event, so a handler that needs the type or payload later must copy it:
// the next Raise overwrites the type. The payload is not cleared and may still be that of an
// earlier event.
void SocialMgr::Raise(SocialRetnType type) {
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialDataRefresh_Event, mRetnObj);
}

// --- The lists.

Ptr<SocialLibrary> SocialMgr::MarryLibrary() {
  // The list is rebuilt on each call because the spouse is kept by MarryMgr. It holds one entry,
  // or none for an unmarried player.
  marryLibrary->ClearAll();
  if (const auto spouse = MarryMgr::Inst().spouse) marryLibrary->AddItem(spouse);
  return marryLibrary;
}

Ptr<SocialLibrary> SocialMgr::CacheLibrary() {
  // Until a window chooses a list, the friends stand in.
  if (!cacheLibrary) cacheLibrary = friendLibrary;
  return cacheLibrary;
}

void SocialMgr::SetCacheLibrary(SocialType type) {
  cacheType = type;
  // For Marry this fills the list now; a spouse who changes later appears after the next call to
  // MarryLibrary.
  cacheLibrary = GetChatLibraryByChannel(type);
}

Ptr<SocialLibrary> SocialMgr::HasAddLibrary() {
  if (!hasAddLibrary) hasAddLibrary = New<SocialLibrary>();
  return hasAddLibrary;
}

// Brings the list up to date from the guild's member data each time it is asked for, then sorts
// it. Without that data the entries from earlier calls are sorted and returned.
Ptr<SocialLibrary> SocialMgr::GuildLibrary() {
  const auto members = GuildData::Inst().UnionMemberListData();
  if (members && members->has_member_lst()) {
    const uint64_t self = GameData::playerProperty() ? GameData::playerProperty()->id : 0;
    for (const auto& member : members->member_lst().mem_lst()) {
      // The player is a guild member too, but cannot be a contact of their own.
      if (member.cid() == self) continue;
      // A known member keeps the same entry, so windows that hold it see the new values and its
      // conversation is not lost.
      Ptr<SocialItem> entry = guildLibrary->GetItemById(member.cid());
      if (!entry) entry = guildLibrary->mList.Add(New<SocialItem>());
      entry->actorID = member.cid();
      entry->name = member.name();
      entry->vocation = member.prof();
      entry->fightForce = static_cast<int>(member.fight());
      entry->level = static_cast<uint32_t>(member.level());
      entry->sex = member.sex();
      // A logout time of exactly 1 marks a member who is online; other values count as offline.
      entry->online = member.logout_time() == 1;
    }
  }
  guildLibrary->SortOrder();
  return guildLibrary;
}

// Friend and any type without a list of its own, such as Count, fall through to the friends.
// Callers get the live list, not a copy.
Ptr<SocialLibrary> SocialMgr::GetChatLibraryByChannel(SocialType type) {
  switch (type) {
    case SocialType::Temporary:
      return temporaryLibrary;
    case SocialType::Enemy:
      return enemyLibrary;
    case SocialType::Blacklist:
      return blacklistLibrary;
    case SocialType::Marry:
      return MarryLibrary();
    default:
      return friendLibrary;
  }
}

// --- Questions.

bool SocialMgr::Contains(const Ptr<SocialLibrary>& list, uint64_t id) const { return list->Contains(id); }

// Friendship is asked first, so an id found in both lists counts as a friend. The camp plays no
// part here.
SocialInteractType SocialMgr::GetSocialInteractType(uint64_t id) const {
  if (friendLibrary->Contains(id)) return SocialInteractType::Friend;
  if (blacklistLibrary->Contains(id)) return SocialInteractType::BlackList;
  return SocialInteractType::Normal;
}

// Searches friends, then the blacklist, then recent contacts, and gives the first hit. Enemies,
// applicants and recommendations are not searched, so their entries come back as nothing.
Ptr<SocialItem> SocialMgr::GetSocialItemByID(uint64_t id) const {
  if (auto entry = friendLibrary->GetItemById(id)) return entry;
  if (auto entry = blacklistLibrary->GetItemById(id)) return entry;
  return temporaryLibrary->GetItemById(id);
}

bool SocialMgr::VerifyBlackList(uint64_t id) const { return blacklistLibrary->Contains(id); }

void SocialMgr::HasAddFriend(const Ptr<SocialItem>& item) {
  // Calling HasAddLibrary here also makes the list, which is why the next line can use the member
  // directly.
  if (!item || HasAddLibrary()->Contains(item->actorID)) return;
  hasAddLibrary->AddItem(item);
}

bool SocialMgr::IsAddFriendLib(const Ptr<SocialItem>& item) { return item && IsAddFriendLib(item->actorID); }

bool SocialMgr::IsAddFriendLib(uint64_t id) { return HasAddLibrary()->Contains(id); }

bool SocialMgr::FriendRedShow() const {
  return friendLibrary->mList.Exists([](const Ptr<SocialItem>& entry) { return entry && entry->redShow; });
}

bool SocialMgr::TempRedShow() const {
  return temporaryLibrary->mList.Exists([](const Ptr<SocialItem>& entry) { return entry && entry->redShow; });
}

// The first question after a reset counts the applications and keeps the answer. Later questions
// return the kept value until something sets it again.
bool SocialMgr::ApplyRed() {
  if (applyRed == -1) applyRed = applyLibrary->GetItemCount() > 0 ? 1 : 0;
  return applyRed == 1;
}

void SocialMgr::SetApplyRed(bool on) { applyRed = on ? 1 : 0; }

std::string SocialMgr::GetSocialRelation(SocialRecentType type) {
  switch (type) {
    case SocialRecentType::Chat:
      return ChatUIText(kTextChat);
    case SocialRecentType::Trade:
      return ChatUIText(kTextTrade);
    case SocialRecentType::Team:
      return ChatUIText(kTextTeam);
    case SocialRecentType::Sys:
      return ChatUIText(kTextSys);
    default:
      return ChatUIText(kTextNone);
  }
}

std::string SocialMgr::GetFriendOfflineInfo(uint32_t offlineTime) {
  // Unsigned on purpose: an offline time in the future reads as very long ago.
  const uint32_t since = GameData::Inst().CurTime() - offlineTime;
  // Starts from the longest unit, and the tests below replace it for shorter spans. 7300 seconds
  // give 2 hours, 200000 give 2 days and 5200000 give 2 periods of 30 days. A time 10 seconds in
  // the future wraps round to 1657 such periods.
  int row = kTextMonths;
  uint32_t count = since / 2592000;
  // Returns early because this text takes no number.
  if (since < 3600) return ChatUIText(kTextJustNow);
  if (since < 86400) {
    row = kTextHours;
    count = since / 3600;
  } else if (since < 2592000) {
    row = kTextDays;
    count = since / 86400;
  }
  return Utility::changeEnterString(Utility::getContentFromString(ChatUIText(row), count));
}

// --- Opening the window on a player.

namespace {

// Shows a player on one page of the social window: parent 0 with child 0 for friends, 0 with 1 for
// recent contacts, and 3 with 0 for the blacklist.
void OpenOrSwitch(int parent, int child, uint64_t id, const std::string& name, bool requestData) {
  // The window is opened with a parameter unless it is already on top; in that case its pages are
  // switched in place, and requestData is not needed.
  if (!UIStack::Inst().IsOnTop(WinID::Social)) {
    const auto param = New<WinSocialParam>();
    param->actorID = id;
    param->actorName = name;
    param->parentIndex = parent;
    param->childIndex = child;
    param->requestData = requestData;
    UIMgr::Inst().Open(WinID::Social, param);
    return;
  }
  if (const auto window = UIMgr::Inst().GetWin<SocialUI>(WinID::Social)) window->SetPages(parent, child, id);
}

}  // namespace

void SocialMgr::OpenSocial(const Ptr<SocialItem>& item) {
  if (!item) return;
  const uint64_t id = item->actorID;
  // The lists are asked in the order friends, recent contacts, blacklist, and the first that holds
  // the player decides the page. Nothing is added for a player already known.
  if (friendLibrary->Contains(id)) return OpenOrSwitch(0, 0, id, item->name, false);
  if (temporaryLibrary->Contains(id)) return OpenOrSwitch(0, 1, id, item->name, false);
  if (blacklistLibrary->Contains(id)) return OpenOrSwitch(3, 0, id, item->name, false);
  if (temporaryLibrary->GetItemCount() > kOpenRecentLimit) temporaryLibrary->RemoveByIndex(0);
  // The caller's own entry goes into the list, not a copy, so later changes to it show here as
  // well.
  temporaryLibrary->AddItem(item);
  // The contact is listed at once, and the server is told so that its own recent list takes it in.
  // Its reply brings the online state.
  AddRecentList(id, item->name);
  OpenOrSwitch(0, 1, id, item->name, true);
}

void SocialMgr::OpenSocial(uint64_t id, const std::string& name) {
  const auto matches = [&](const Ptr<SocialLibrary>& list) {
    // An id of 0 means that the caller knows only the name, so the search by id is skipped.
    if (id != 0 && list->Contains(id)) return true;
    // The name is compared even when an id was given, so an entry under the same name counts as a
    // match.
    return list->mList.Exists([&](const Ptr<SocialItem>& entry) { return entry && entry->name == name; });
  };
  if (matches(friendLibrary)) return OpenOrSwitch(0, 0, id, name, false);
  if (matches(temporaryLibrary)) return OpenOrSwitch(0, 1, id, name, false);
  if (matches(blacklistLibrary)) return OpenOrSwitch(3, 0, id, name, false);
  const auto entry = New<SocialItem>();
  entry->actorID = id;
  entry->name = name;
  // Taken as online for now; the reply to AddRecentList puts the real state in.
  entry->online = true;
  entry->recentTime = GameData::Inst().CurTime();
  temporaryLibrary->AddItem(entry);
  AddRecentList(id, name);
  OpenOrSwitch(0, 1, id, name, true);
}

// --- Requests.

void SocialMgr::ApplyRelationRequest(uint64_t id, SocialGroupType group, const std::string& name) {
  // The notice appears as the request goes out, without waiting for the server. Only friend
  // applications get one.
  if (group == SocialGroupType::Friend) ShowMsg(kMsgApplied);
  CWApplyRelationReq request;
  request.set_playerId(id);
  request.set_groupIndex(static_cast<uint32_t>(group));
  request.set_name(name);
  Send(request);
}

void SocialMgr::AgreeRelationRequest(uint64_t id, bool agree, SocialGroupType group) {
  // Only an acceptance needs room in the friend list, so a refusal is sent even when the list is
  // full.
  if (agree && friendLibrary->GetItemCount() >= kMaxFriends) {
    ShowMsg(kMsgFriendsFull);
    return;
  }
  CWAgreeRelationReq request;
  request.set_playerId(id);
  request.set_groupIndex(static_cast<uint32_t>(group));
  request.set_agree(agree);
  Send(request);
}

void SocialMgr::DelelteRelationRequest(uint64_t id, SocialGroupType group) {
  CWDeleteRelationReq request;
  // The request takes a list of ids, though this call puts in just one.
  request.playerIdList().Add(id);
  request.set_groupIndex(static_cast<uint32_t>(group));
  Send(request);
}

void SocialMgr::RecentChatListRequest() { Send(CWRecentChatListReq()); }

void SocialMgr::RefreshListRequest(bool again) {
  CWOneKeyFriendReq request;
  request.set_again(again);
  Send(request);
}

void SocialMgr::RelationInfoRequest(SocialGroupType group) {
  CWRelationInfoReq request;
  request.set_groupIndex(static_cast<uint32_t>(group));
  Send(request);
}

void SocialMgr::SearchUserRequest(const std::string& name, uint64_t id) {
  CWSearchUserReq request;
  request.set_name(name);
  request.set_searchID(id);
  Send(request);
}

void SocialMgr::ApplyListRequset() { Send(CWApplyListReq()); }

void SocialMgr::ClearApplyListRequest() { Send(CWClearApplyListReq()); }

void SocialMgr::AgreeApplyListRequest() {
  if (friendLibrary->GetItemCount() + systemLibrary->GetItemCount() >= kMaxFriends) {
    ShowMsg(kMsgAllFriendsFull);
    return;
  }
  Send(CWOneKeyAgreeRelationReq());
}

void SocialMgr::AddRecentList(uint64_t id, const std::string& name) {
  CWAddRecentListReq request;
  request.set_dstId(id);
  request.set_dstname(name);
  Send(request);
}

// --- Relation replies.

bool SocialMgr::GetSocialItem(const CharacterPlayerMiniInfo& record, Ptr<SocialItem>& entry, bool withOnline) {
  // A null entry asks for a new one, which the caller receives through the reference; an entry
  // passed in is overwritten in place. The result says which of the two happened. Fields that the
  // record does not carry, such as redShow, socialType and the conversation, keep their values.
  const bool existed = static_cast<bool>(entry);
  if (!existed) entry = New<SocialItem>();
  entry->actorID = record.playerId();
  entry->name = record.playerName();
  entry->level = record.level();
  entry->present = record.givePlysical();
  entry->sex = static_cast<int>(record.sex());
  entry->vocation = static_cast<int>(record.prof());
  entry->recieve = static_cast<SocialRecieveType>(record.getPlyStatus());
  entry->intimacy = static_cast<int>(record.closeness());
  entry->recentType = static_cast<SocialRecentType>(record.recentType());
  entry->recentTime = record.recentTime();
  // A caller whose record carries no reliable online state passes false and keeps the stored one.
  if (withOnline) entry->online = record.online();
  entry->onTeam = record.inTeam();
  entry->fightForce = static_cast<int>(record.fightPower());
  entry->campID = static_cast<int>(record.camp());
  entry->killNum = static_cast<int>(record.killMeTimes());
  entry->recieved = record.plygeted();
  entry->PlyTime = static_cast<int64_t>(record.getPlyTime());
  entry->offlineTime = static_cast<uint32_t>(record.offlineTime());
  return existed;
}

void SocialMgr::RemoveAndRaise(const Ptr<SocialLibrary>& list, uint64_t id, SocialRetnType type) {
  // Windows hear of the change only when something was really removed.
  if (list->RemoveAllById(id)) Raise(type);
}

// Takes an answered application off the list and works the mark out again from what is left: with
// the last one gone the mark goes out. An id that never applied changes nothing.
void SocialMgr::DropApplication(uint64_t id) {
  if (!applyLibrary->RemoveAllById(id)) return;
  applyRed = applyLibrary->GetItemCount() > 0 ? 1 : 0;
  Raise(SocialRetnType::ApplyList);
}

void SocialMgr::ApplyRelationResponse(const WCApplyRelationRsp& reply) {
  // Must be set before Raise, since handlers read the id from the event's object.
  mRetnObj->obj = reply.playerId();
  Raise(SocialRetnType::AddFriend);
}

void SocialMgr::AgreeRelationResoponse(const WCAgreeRelationRsp& reply) {
  if (reply.ret() == kRetTheirListFull) ShowMsg(kMsgTheirFriendsFull);
  if (RefusedWithMessage(reply.ret())) return;
  if (applyLibrary->RemoveAllById(reply.playerID())) Raise(SocialRetnType::ApplyList);
}

void SocialMgr::DeleteRelationResponse(const CWDeleteRelationRsp& reply) {
  // A deletion reply does not say which list it means, so each id is tried in both, with an event
  // for each list that changed.
  for (const uint64_t id : reply.playerId()) {
    if (friendLibrary->RemoveById(id)) Raise(SocialRetnType::FriendList);
    if (blacklistLibrary->RemoveById(id)) Raise(SocialRetnType::BlackList);
  }
}

namespace {

// The entries of a list by id, the first of each id, so that a long reply finds its entries at once: an open table,
// at most half full, of the entries' places in the list and whether the reply named their ids. A node for each
// entry, as a map keeps it, cost a long list more than the rest of its merge.
class EntriesById {
  static constexpr int kFree = -1;
  static constexpr int kSmallest = 16;

 public:
  struct Slot {
    uint64_t id = 0;
    int index = kFree;
    bool named = false;
  };

  // Room for the list's entries and `room` more.
  EntriesById(const SocialLibrary& list, int room) {
    // Twice the number of possible entries keeps at least half the slots free, which guarantees
    // that a search ends. With 30 entries and room for 20 the target is 100, and the doubling from
    // 16 stops at 128.
    const int wanted = 2 * (list.GetItemCount() + std::max(room, 0));
    int size = kSmallest;
    while (size < wanted) size *= 2;
    m_slots = List<Slot>::Filled(size);
    for (int index = 0; index < list.GetItemCount(); ++index) {
      const Ptr<SocialItem>& entry = list.mList[index];
      // An empty place in the list has no id to file. KeepOnly removes such places later.
      if (!entry) continue;
      Slot& slot = SlotOf(entry->actorID);
      // Only the first entry of an id is filed, so a record updates that one and leaves a later
      // duplicate alone.
      if (slot.index == kFree) slot = {.id = entry->actorID, .index = index};
    }
  }

  // The slot of the id's entry, or the free one where its entry goes.
  Slot& SlotOf(uint64_t id) {
    // Works as a remainder because the size is a power of two: with 128 slots the mask is 127.
    const int mask = m_slots.Count() - 1;
    // Steps to the next slot on a collision and wraps from the last slot to the first. A free slot
    // means that the id is not filed.
    for (int at = Spread(id) & mask;; at = (at + 1) & mask) {
      Slot& slot = m_slots[at];
      if (slot.index == kFree || slot.id == id) return slot;
    }
  }

  // Whether a reply named the id.
  bool Named(uint64_t id) {
    const Slot& slot = SlotOf(id);
    // A free slot is known by its index, not by its id, so an id of 0 can be filed like any other.
    return slot.index != kFree && slot.named;
  }

 private:
  // Ids come in runs; the high bits of the product mix every bit of the id.
  static int Spread(uint64_t id) { return static_cast<int>((id * 0x9E3779B97F4A7C15) >> 33); }

  List<Slot> m_slots;
};

// Walks the list from its end and removes each entry whose id the reply did not name.
void KeepOnly(SocialLibrary& list, EntriesById& merged) {
  // Going backwards keeps the places still to be visited unchanged by a removal. The indexes in
  // the table do go stale, but only the named marks are read here.
  for (int index = list.GetItemCount() - 1; index >= 0; --index) {
    const Ptr<SocialItem>& entry = list.mList[index];
    if (!entry || !merged.Named(entry->actorID)) list.RemoveByIndex(index);
  }
}

// These two let Merge take either a list of records or a list of pointers to records.
const CharacterPlayerMiniInfo& RecordOf(const CharacterPlayerMiniInfo& record) { return record; }
const CharacterPlayerMiniInfo& RecordOf(const CharacterPlayerMiniInfo* record) { return *record; }

// Copies each record into the entry of its id, or into a new entry at the end; gives every entry by id, with the
// ids that the records named.
EntriesById Merge(SocialLibrary& list, const auto& records, int count, SocialInteractType kind) {
  // Room for count more entries covers the case in which each record is new, so the table never
  // has to grow during the merge.
  EntriesById entries(list, count);
  for (int i = 0; i < count; ++i) {
    const CharacterPlayerMiniInfo& record = RecordOf(records[i]);
    EntriesById::Slot& slot = entries.SlotOf(record.playerId());
    if (slot.index >= 0) {
      // Updated in place, so windows that share the entry, and its conversation, survive a
      // refresh.
      SocialMgr::GetSocialItem(record, list.mList[slot.index], true);
    } else {
      Ptr<SocialItem> entry;
      SocialMgr::GetSocialItem(record, entry, true);
      // Only a new entry gets the kind; one already in the list keeps the kind it has.
      if (kind != SocialInteractType::Normal) entry->socialType = kind;
      // The index is taken before AddItem, when the count is still the place that the new entry
      // will get. A second record of the same id then finds this slot and updates the entry.
      slot = {.id = record.playerId(), .index = list.GetItemCount()};
      list.AddItem(entry);
    }
    slot.named = true;
  }
  return entries;
}

// The records of every group of a relation reply, in order, as far as the sane bound. They stay in the reply.
List<const CharacterPlayerMiniInfo*> Flattened(const WCRelationInfoRsp& reply) {
  List<const CharacterPlayerMiniInfo*> records;
  for (const auto& group : reply.relationInfo()) {
    for (const auto& record : group.relationInfoList()) {
      // The bound counts across all groups together, not for each group.
      if (records.Count() >= kSaneRecords) {
        Log::Warning("a relation list of more than {0} players: the rest is left out", kSaneRecords);
        return records;
      }
      // Only the address is kept, so the result must not outlive the reply.
      records.Add(&record);
    }
  }
  return records;
}

}  // namespace

void SocialMgr::RelationInfoResponse(const WCRelationInfoRsp& reply) {
  // Tracking values change only when the reply carries them; otherwise an earlier trace stays as
  // it was.
  if (reply.has_tracing()) {
    trackEnemyID = reply.tracing().hateId();
    startTrack = reply.tracing().beginTime();
    trackDistance = static_cast<int>(reply.tracing().duration());
  }
  const auto records = Flattened(reply);
  // Stays empty for an unknown group, so no list event is raised, though the gift counters below
  // are still taken.
  std::optional<SocialRetnType> raised;
  switch (reply.groupIndex()) {
    case static_cast<uint32_t>(SocialGroupType::Friend): {
      auto named = Merge(*friendLibrary, records, records.Count(), SocialInteractType::Friend);
      // A list longer than the reply shows that old friends are left over. With A, B and C listed
      // and a reply of A, B and D, the merge gives four entries against three records, and C is
      // removed.
      if (friendLibrary->GetItemCount() > records.Count()) KeepOnly(*friendLibrary, named);
      raised = SocialRetnType::FriendList;
      break;
    }
    case static_cast<uint32_t>(SocialGroupType::BlackList): {
      // Cleared first, so blacklist entries are made anew on each reply and nothing needs to be
      // pruned afterwards.
      blacklistLibrary->ClearAll();
      Merge(*blacklistLibrary, records, records.Count(), SocialInteractType::BlackList);
      raised = SocialRetnType::BlackList;
      break;
    }
    case static_cast<uint32_t>(SocialGroupType::Enemy): {
      enemyLibrary->ClearAll();
      List<uint64_t> ids;
      for (const CharacterPlayerMiniInfo* record : records) {
        Ptr<SocialItem> entry;
        GetSocialItem(*record, entry, true);
        enemyLibrary->AddItem(entry);
        ids.Add(entry->actorID);
      }
      // The ids gathered from this reply go out together in one request for positions, not one for
      // each enemy.
      RequestTrackPosList(ids);
      raised = SocialRetnType::TrackEnemy;
      break;
    }
    default:
      break;
  }
  if (raised) Raise(*raised);
  // The gift counters come with the relation reply whatever its group is.
  ApplyGiftCounters(reply);
  MarryMgr::Inst().RequestSpouseInfo();
}

void SocialMgr::RecentChatListResponse(const WCRecentChatListRsp& reply) {
  const int count = Bounded(reply.recentList(), kSaneRecords, "recent contacts");
  auto named = Merge(*temporaryLibrary, reply.recentList(), count, SocialInteractType::Normal);
  // Also drops contacts beyond the bound, since their records were never merged. An empty reply
  // empties the list.
  KeepOnly(*temporaryLibrary, named);
  Raise(SocialRetnType::TemporaryList);
}

void SocialMgr::RefreshListResponse(const WCOneKeyFriendRsp& reply) {
  systemLibrary->ClearAll();
  // The reference stays good after the returned pointer is gone, because the member still holds
  // the list.
  const auto& hasAdd = *HasAddLibrary();
  for (const auto& record : reply.recommend()) {
    // Counts the entries kept, not the records read, so players skipped below do not use up the
    // bound.
    if (systemLibrary->GetItemCount() >= kMaxRecommendations) {
      Log::Warning("more than {0} recommended players: the rest is left out", kMaxRecommendations);
      break;
    }
    const uint64_t id = record.playerId();
    // Friends, blacklisted players and those already in the added list are not worth recommending.
    if (friendLibrary->Contains(id) || blacklistLibrary->Contains(id) || hasAdd.Contains(id)) continue;
    Ptr<SocialItem> entry;
    GetSocialItem(record, entry, true);
    systemLibrary->AddItem(entry);
  }
  Raise(SocialRetnType::AddFriendList);
}

void SocialMgr::SearchUserResponse(const WCSearchUserRsp& reply) {
  mRetnObj->type = SocialRetnType::AddFriendList;
  // A player not found gets only the message: no event is raised and the recommendations on show
  // stay.
  if (reply.ret() == kRetNotFound) {
    RefusedWithMessage(reply.ret());
    return;
  }
  if (reply.ret() != 0 || !reply.has_playerInfo()) {
    ShowMsg(kMsgSearchFailed);
    Raise(SocialRetnType::AddFriendList);
    return;
  }
  Ptr<SocialItem> entry;
  GetSocialItem(reply.playerInfo(), entry, true);
  // A hit that is blacklisted or already a friend is reported by name, and the list stays as it
  // is. The blacklist is asked first.
  if (blacklistLibrary->Contains(entry->actorID)) return ShowMsgNamed(kMsgFoundBlacklisted, entry->name);
  if (friendLibrary->Contains(entry->actorID)) return ShowMsgNamed(kMsgFoundFriend, entry->name);
  // The found player replaces the recommendations and stands alone in the list.
  systemLibrary->ClearAll();
  systemLibrary->AddItem(entry);
  Raise(SocialRetnType::AddFriendList);
}

void SocialMgr::NotifyRelationResponse(const WCNotifyRelationRsp& reply) {
  if (!reply.has_friendInfo()) {
    Log::Warning("a relation notice without a player");
    return;
  }
  Ptr<SocialItem> entry;
  GetSocialItem(reply.friendInfo(), entry, true);
  const uint64_t id = entry->actorID;
  const uint32_t flag = reply.flag();
  // Flags 2 and 3 both carry an answer to an application. The branches below then split by
  // agreement and group: refused, blacklist for a group other than 0, friend for group 0.
  const bool answered = flag == 2 || flag == 3;
  if (flag == 4) {
    // The end of a friendship also takes the player out of the recent contacts.
    RemoveAndRaise(friendLibrary, id, SocialRetnType::FriendList);
    RemoveAndRaise(temporaryLibrary, id, SocialRetnType::TemporaryList);
  } else if (flag == 1) {
    // Whoever applies just now counts as online, whatever the record says.
    entry->online = true;
    // A second application of one player takes the place of the first, so that a stranger cannot fill the list.
    if (auto earlier = applyLibrary->GetItemById(id)) {
      // The earlier entry is refreshed in place, so it keeps its position in the list and any
      // window that shows it stays current.
      GetSocialItem(reply.friendInfo(), earlier, true);
      earlier->online = true;
    } else {
      // Makes room by dropping the entry at the front, so the newest application is always taken.
      if (applyLibrary->GetItemCount() >= kMaxApplications) applyLibrary->RemoveByIndex(0);
      applyLibrary->AddItem(entry);
    }
    applyRed = 1;
    Raise(SocialRetnType::ApplyList);
  } else if (answered && !reply.agree()) {
    // A refusal only settles the application; the other lists do not change.
    DropApplication(id);
  } else if (answered && reply.groupIndex() != 0) {
    entry->socialType = SocialInteractType::BlackList;
    // The entry joins its new list before the removals raise their events, so a handler that looks
    // the player up meanwhile finds them there.
    blacklistLibrary->AddItem(entry);
    RemoveAndRaise(friendLibrary, id, SocialRetnType::FriendList);
    DropApplication(id);
    RemoveAndRaise(temporaryLibrary, id, SocialRetnType::TemporaryList);
    RemoveAndRaise(systemLibrary, id, SocialRetnType::ApplyAddFriend);
    Raise(SocialRetnType::BlackList);
  } else if (answered) {
    entry->socialType = SocialInteractType::Friend;
    // Only flag 3 announces the new friend by name; flag 2 changes the lists without a message.
    if (flag == 3) ShowMsgNamed(kMsgBecameFriends, entry->name);
    friendLibrary->AddItem(entry);
    DropApplication(id);
    RemoveAndRaise(blacklistLibrary, id, SocialRetnType::BlackList);
    RemoveAndRaise(temporaryLibrary, id, SocialRetnType::TemporaryList);
    RemoveAndRaise(systemLibrary, id, SocialRetnType::ApplyAddFriend);
    Raise(SocialRetnType::FriendList);
  } else if (flag == 0 && reply.groupIndex() == static_cast<uint32_t>(SocialGroupType::Enemy)) {
    enemyLibrary->AddItem(entry);
    Raise(SocialRetnType::TrackEnemy);
  }
}

void SocialMgr::ApplyListResponse(const WCApplyListRsp& reply) {
  applyLibrary->ClearAll();
  for (const auto& record : reply.applyInfo()) {
    if (applyLibrary->GetItemCount() >= kMaxApplications) {
      Log::Warning("more than {0} friend applications: the rest is left out", kMaxApplications);
      break;
    }
    const uint64_t id = record.playerId();
    // Applications from players who are already friends or blacklisted are left out of the list.
    if (friendLibrary->Contains(id) || blacklistLibrary->Contains(id)) continue;
    Ptr<SocialItem> entry;
    GetSocialItem(record, entry, true);
    entry->online = true;
    applyLibrary->AddItem(entry);
  }
  Raise(SocialRetnType::ApplyList);
}

// The application panel plays its clear sound on ApplyListClear, which nothing else would ever tell.
void SocialMgr::ClearApplyListResponse(const WCClearApplyListRsp&) {
  applyLibrary->ClearAll();
  Raise(SocialRetnType::ApplyList);
  Raise(SocialRetnType::ApplyListClear);
}

// Only a refusal is reported here; the lists do not change with this reply.
void SocialMgr::AgreeApplyListResponse(const WCOneKeyAgreeRelationRsp& reply) { RefusedWithMessage(reply.ret()); }

void SocialMgr::AddRecentListResponse(const WCAddRecentListRsp& reply) {
  // The contact may have left the list since the request, so a missing entry is passed over and
  // the event still goes out.
  if (const auto entry = temporaryLibrary->GetItemById(reply.dstId())) entry->online = reply.online();
  Raise(SocialRetnType::TempInfoRefresh);
}

void SocialMgr::RelationCampUpdate(const W2CRelationCampUpdate& reply) {
  if (const auto entry = friendLibrary->GetItemById(reply.charId())) entry->campID = static_cast<int>(reply.camp());
}

// --- Physical-power gifts.

void SocialMgr::SetPresentCount(int value) {
  presentCount = value;
  if (value > MaxRecieve) SetGiftRed(true);
}

void SocialMgr::SetRecieveCount(int value) {
  recieveCount = value;
  if (value > MaxRecieve) SetGiftRed(true);
}

int SocialMgr::HasRecieve() {
  // A server that allows more gifts than the day's total would make this negative, and the bar with it.
  presented = std::max(0, kGiftsPerDay - presentCount);
  // The state is 1 while fewer gifts than MaxRecieve have been given, 2 once the box can be taken
  // and 3 after it has been taken.
  if (presented < MaxRecieve) {
    hasRecieve = 1;
  } else {
    hasRecieve = isRecieve ? 3 : 2;
  }
  return hasRecieve;
}

bool SocialMgr::GiftRed() {
  if (giftRed != -1) return giftRed == 1;
  // Worked out on the first question: a single friend whose gift waits is enough to light the
  // mark.
  giftRed = friendLibrary->mList.Exists(
                [](const Ptr<SocialItem>& entry) { return entry && entry->recieve == SocialRecieveType::CanRecieve; })
                ? 1
                : 0;
  if (recieveCount > MaxRecieve) giftRed = 1;
  return giftRed == 1;
}

void SocialMgr::SetGiftRed(bool on) {
  giftRed = on ? 1 : 0;
  // Raised even when the mark does not change, so callers need not compare first.
  Raise(SocialRetnType::Count);
}

void SocialMgr::ApplyGiftCounters(const WCRelationInfoRsp& reply) {
  // Goes straight into the field and raises nothing, while the received count on the next line
  // passes through its setter, which may light the mark and raise Count.
  presentCount = static_cast<int>(reply.leftGiveTimes());
  SetRecieveCount(static_cast<int>(reply.giftProgress()));
  bagPresentCount = static_cast<int>(reply.handselTimes());
  isRecieve = reply.giftIsGet();
}

void SocialMgr::GivePhysicalRequest(uint64_t id) {
  CWGivePhyscialReq request;
  request.set_playerID(id);
  Send(request);
}

void SocialMgr::AllGivePhysicalRequset(const List<uint64_t>& ids) {
  CWAllGivePhyscialReq request;
  for (const uint64_t id : ids) request.playerIds().Add(id);
  Send(request);
}

void SocialMgr::GetPhysicalRequest(uint64_t id) {
  CWGetPhyscialReq request;
  request.set_playerID(id);
  Send(request);
}

void SocialMgr::GetPhysicalGiftRequest() { Send(CWGetPhysicalGiftReq()); }

// A gift reply may name somebody who is no longer a friend; the counters still move and the window still hears of it.
void SocialMgr::GivePhysicalResponse(const WCGivePhyscialRsp& reply) {
  if (const auto entry = friendLibrary->GetItemById(reply.playerID())) entry->present = true;
  // Stops at 0, so a late or repeated reply cannot make the count of gifts left negative.
  if (presentCount > 0) --presentCount;
  presented = static_cast<int>(reply.count());
  Raise(SocialRetnType::Physical);
}

void SocialMgr::AllGivePhysicalResponse(const WCAllGivePhyscialRsp& reply) {
  for (const uint64_t id : reply.playerIds()) {
    const auto entry = friendLibrary->GetItemById(id);
    // Names that are no friend or already have their gift cost nothing. With 2 gifts left and
    // three new names, the first two are marked and the third is passed over.
    if (!entry || entry->present || presentCount <= 0) continue;
    --presentCount;
    entry->present = true;
  }
  Raise(SocialRetnType::Physical);
}

void SocialMgr::GetPhysicalResponse(const WCGetPhyscialRsp& reply) {
  if (const auto entry = friendLibrary->GetItemById(reply.playerID()))
    entry->recieve = SocialRecieveType::AlreadRecieve;
  Raise(SocialRetnType::Physical);
}

void SocialMgr::GetPhysicalGiftResponse(const WCGetPhysicalGiftRsp&) {}

void SocialMgr::PhysicalNotifyResponse(const WCPhysicalNotifyRsp& reply) {
  switch (static_cast<PhysicalNotifyType>(reply.type())) {
    case PhysicalNotifyType::Recieve:
      if (RecieveCount() < MaxRecieve) {
        SetRecieveCount(RecieveCount() + 1);
      } else if (hasRecieve != 3) {
        hasRecieve = 2;
      }
      break;
    case PhysicalNotifyType::Present:
      if (const auto entry = friendLibrary->GetItemById(reply.playerID())) {
        entry->recieve = SocialRecieveType::CanRecieve;
      }
      // This raises Count on its own, and the Physical event at the end follows it.
      SetGiftRed(true);
      break;
    default:
      break;
  }
  Raise(SocialRetnType::Physical);
}

void SocialMgr::ShowPhysicalGiftNotify(const LCGetPhysicalGiftRsp& reply) {
  List<Ptr<BagItem>> items;
  const auto& ids = reply.goodId();
  const auto& counts = reply.goodNum();
  const int shown = Bounded(ids, kMaxGiftItems, "gift box items");
  for (int i = 0; i < shown; ++i) {
    // The counts run parallel to the ids, and an id without one counts as a single item: three ids
    // with counts 5 and 2 give 5, 2 and 1.
    const int count = i < counts.Count() ? static_cast<int>(counts[i]) : 1;
    items.Add(BagMgr::Inst().NewBagItemFromId(static_cast<int>(ids[i]), count, ItemBindType::OutBind));
  }
  // Set before the event, so a handler that asks HasRecieve no longer gets 2.
  isRecieve = true;
  mRetnObj->obj = items;
  Raise(SocialRetnType::GetChest);
}

// --- Closeness.

Row<FriendshipFriendshipConfig> SocialMgr::GetFriendshipConfigByIntimacy(int intimacy) {
  for (const auto& band : ConfigMgr::Inst().FriendshipFriendship.configs()) {
    // Both ends belong to the band, and where two bands meet in one value the earlier row wins. A
    // value outside all bands gives an empty row, which callers must test.
    if (band->minIntimacy <= intimacy && band->maxIntimacy >= intimacy) return band;
  }
  return {};
}

Row<FriendshipFriendshipConfig> SocialMgr::GetFriendshipConfigByLevel(int level) {
  return ConfigMgr::GetFriendshipFriendshipCfg(level);
}

void SocialMgr::ShowIntimacyMsg() { ShowMsg(kMsgIntimacy); }

void SocialMgr::ShowIntimacyMsg(const Ptr<SocialItem>& item) {
  if (!item) return;
  const auto& team = UITeamMgr::Inst().TeamInfoLib();
  if (!team || !team->GetItemByID(item->actorID)) return;
  // A band that no row holds gives nothing to compare: the message shows.
  const auto own = GetFriendshipConfigByIntimacy(item->Intimacy());
  const int ownBuff = own ? own->attackBuff : 0;
  for (const auto& member : team->mList) {
    if (!member) continue;
    const auto mate = friendLibrary->GetItemById(member->cid);
    if (!mate) continue;
    const auto band = GetFriendshipConfigByIntimacy(mate->Intimacy());
    if (band && band->attackBuff >= ownBuff) return;
  }
  ShowMsgNamed(kMsgIntimacy, item->name);
}

}  // namespace kelm
