/*
 * Keeps the player's totem state and exchanges it with the server. One half is a progression:
 * level and points select config rows, whose attributes are summed in attList beside the increase
 * the next step would bring. The other half is the day's totems: the player's own, one page of
 * other members' and the members already swapped with. Requests change nothing locally; the reply
 * handlers do. SetTotemInfo builds the progression from the server's figures, and the light-up and
 * upgrade replies then move it on by one step each, so they rely on it having run first.
 */
#include "features/guild/totems/GuildTotemMgr.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Attribute.h"
#include "config/tables/Totem.h"
#include "core/Log.h"
#include "net/GameNetWork.h"
#include "net/NetPackHandle.h"
#include "net/Replies.h"
#include "protocol/Character.h"
#include "protocol/GuildAffairs.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/UIUtility.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

HANDLER_SET(GuildTotemMgr) { GuildTotemMgr::Inst().RegistNetwork(handle); }

namespace {

constexpr int kConstantRow = 1;
constexpr int kPendingColour = 7;
constexpr int kMsgSwapped = 100940;

// A list that the reply leaves out is an empty one.
const List<ProtoBuf::UnionTotemProto>& TotemsOf(const auto& holder) {
  static const List<ProtoBuf::UnionTotemProto> kNone;
  return holder.has_info() ? holder.info().totem_lst() : kNone;
}

int64_t Profession() {
  const auto self = GameData::playerProperty();
  // Professions count from 1 in the id arithmetic below; without a player the first one is
  // assumed.
  return self ? static_cast<int64_t>(self->prof()) : 1;
}

}  // namespace

bool GuildTotemMgr::Reset() {
  myTotem.Clear();
  attList.Clear();
  memberTotem.Clear();
  tradedMembers.Clear();
  UIMgr::Inst().Close(WinID::GuildTotem);
  return true;
}

void GuildTotemMgr::RegistNetwork(NetPackHandle& handle) {
  handle.Regist(ServerToClientCmd::SERVER_TO_CLIENT_TUTEN_LIGHT_RSP, this, &GuildTotemMgr::OnTotemLight);
  handle.Regist(ServerToClientCmd::SERVER_TO_CLIENT_TUTEN_LEVEL_UP_RSP, this, &GuildTotemMgr::OnTotemUpgrade);
  handle.Regist(ServerToClientCmd::CENTER_TO_CLIENT_UNION_TOTEM_INFO, this, &GuildTotemMgr::OnTotemInfo);
  handle.Regist(ServerToClientCmd::CENTER_TO_CLIENT_UNION_TOTEM_PRAY, this, &GuildTotemMgr::OnTotemPray);
  handle.Regist(ServerToClientCmd::CENTER_TO_CLIENT_UNION_MEM_TOTEM_LST, this, &GuildTotemMgr::OnTotemMemberList);
  handle.Regist(ServerToClientCmd::CENTER_TO_CLIENT_UNION_SWAP_TOTEM, this, &GuildTotemMgr::OnTotemExchange);
  handle.Regist(ServerToClientCmd::CENTER_TO_CLIENT_UNION_NOTIFY_TOTEM, this, &GuildTotemMgr::OnTotemNotify);
}

// --- Requests.

void GuildTotemMgr::RequestPlayerTotem() {
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::UnionCharTotemInfoReq());
}

void GuildTotemMgr::RequestPray(int type) {
  ProtoBuf::UnionPrayReq request;
  request.set_pray_type(type);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GuildTotemMgr::RequestExchangeList(int page) {
  ProtoBuf::UnionMemTotemLstReq request;
  request.set_page_index(page);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GuildTotemMgr::RequestExchange(uint64_t cid, int ctid, int sid) {
  ProtoBuf::UnionSwapTotemReq request;
  request.set_swap_cid(cid);
  request.set_swap_idx(ctid);
  request.set_self_idx(sid);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void GuildTotemMgr::RequestLightup() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::ClientToLightTuTenReq()); }

void GuildTotemMgr::RequestUpgrade() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::ClientToLevelUpTuTenReq()); }

void GuildTotemMgr::TryLoadMore(int dir) {
  if (dir == 0) return;
  const int page = CurrentPage + dir;
  // Pages run from 1 to MaxPage. CurrentPage is not moved here but when the list arrives, so a
  // second call before the reply asks for the same page again.
  if (page >= 1 && page <= MaxPage) RequestExchangeList(page);
}

// --- The light-up progression.

int GuildTotemMgr::MaxLevel() const {
  const auto row = ConfigMgr::GetTotemConstantCfg(kConstantRow);
  // A missing constants row gives 0 here and in MaxIndex. The id ranges below are then empty:
  // nothing is summed and there is no next step.
  return row ? row->totemLevelTotal : 0;
}

int GuildTotemMgr::MaxIndex() const {
  const auto row = ConfigMgr::GetTotemConstantCfg(kConstantRow);
  return row ? row->totemPointTotal : 0;
}

int64_t GuildTotemMgr::ProfessionBlock() const {
  // Activation rows lie profession after profession, each with MaxLevel times MaxIndex rows. With
  // 10 levels of 8 points, profession 3 starts after (3 - 1) * 10 * 8 = 160 rows, so its ids are
  // 161 to 240.
  return (Profession() - 1) * static_cast<int64_t>(MaxLevel()) * MaxIndex();
}

int64_t GuildTotemMgr::NextTotemId() const {
  // The first row not yet lit. With 10 levels of 8 points, profession 3 at level 2 with 3 points
  // gets 2 * 8 + 160 + 3 + 1 = 180.
  return static_cast<int64_t>(PowerLevel) * MaxIndex() + ProfessionBlock() + PowerIndex + 1;
}

int64_t GuildTotemMgr::NextUpgradId() const {
  // Upgrade rows have one id per level: with 10 levels, profession 3 owns 21 to 30, and at level 2
  // its next row is 10 * 2 + 2 + 1 = 23.
  return static_cast<int64_t>(MaxLevel()) * (Profession() - 1) + PowerLevel + 1;
}

void GuildTotemMgr::SetAttStr(AttIncrease& line) {
  const auto attribute = ConfigMgr::GetAttributeAttributeCfg(line.attID);
  line.desc = Format("{0}: {1}", attribute ? attribute->name : std::string(), line.val);
  // A line with value 120 and 15 pending reads "name: 120 (next +15)", with the bracket coloured;
  // without a pending part it ends after the value.
  if (line.nextVal != 0) line.desc += UIUtility::HandlerFontColor(kPendingColour, Format(" (next +{0})", line.nextVal));
}

void GuildTotemMgr::SetAtt(int id, int val, int newVal) {
  const int place = attList.FindIndex([&](const AttIncrease& line) { return line.attID == id; });
  if (place < 0) {
    AttIncrease line{.attID = id, .val = val, .nextVal = newVal};
    SetAttStr(line);
    attList.Add(line);
    return;
  }
  AttIncrease& line = attList[place];
  // The value adds up over calls while the pending part is replaced. A call that sums a row
  // therefore wipes the pending part, which is why ShowNextAtt has to come after the sums.
  line.val += val;
  line.nextVal = newVal;
  SetAttStr(line);
}

void GuildTotemMgr::AddLastAtt() {
  for (AttIncrease& line : attList) {
    if (line.nextVal == 0) continue;
    // The step announced as pending has been taken: it moves into the value, and clearing it keeps
    // it from being counted again.
    line.val += line.nextVal;
    line.nextVal = 0;
    SetAttStr(line);
  }
}

// Past the last level the next ids fall in the next profession's block, which is no step of this player's.
bool GuildTotemMgr::HasNextStep() const {
  // With 10 levels, profession 3 at level 10 would get upgrade id 31, past its last id 30, so
  // there is no next step.
  if (IsFullLight()) return NextUpgradId() <= static_cast<int64_t>(MaxLevel()) * Profession();
  return NextTotemId() <= ProfessionBlock() + static_cast<int64_t>(MaxLevel()) * MaxIndex();
}

void GuildTotemMgr::ShowNextAtt() {
  if (!HasNextStep()) return;
  if (IsFullLight()) {
    if (const auto row = ConfigMgr::GetTotemUpgradeCfg(static_cast<int>(NextUpgradId()))) {
      // A value of 0 leaves the sum as it is and sets only the pending part. An attribute the
      // player does not have yet gets a new line that starts at 0.
      for (const auto& pair : row->attribute) SetAtt(pair.Id, 0, pair.Value);
    }
    return;
  }
  if (const auto row = ConfigMgr::GetTotemActivationCfg(static_cast<int>(NextTotemId()))) {
    for (const auto& pair : row->attribute) SetAtt(pair.Id, 0, pair.Value);
  }
}

// The server's level and points set how far these sums run; neither runs past the profession's own block.
void GuildTotemMgr::AddActivedProperty() {
  const int64_t first = ProfessionBlock() + 1;
  // The end is exclusive, so the next step's own row is not counted. In the example of profession
  // 3 with next id 180, rows 161 to 179 are summed, which are the 19 points lit so far.
  const int64_t end = std::min(NextTotemId(), first + static_cast<int64_t>(MaxLevel()) * MaxIndex());
  for (int64_t id = first; id < end; ++id) {
    const auto row = ConfigMgr::GetTotemActivationCfg(static_cast<int>(id));
    if (!row) continue;
    for (const auto& pair : row->attribute) SetAtt(pair.Id, pair.Value, 0);
  }
}

void GuildTotemMgr::AddLevelProperty() {
  const int64_t first = static_cast<int64_t>(MaxLevel()) * (Profession() - 1) + 1;
  // Exclusive as well: at level 2 with next id 23, rows 21 and 22 count, one for each level
  // gained.
  const int64_t end = std::min(NextUpgradId(), first + MaxLevel());
  for (int64_t id = first; id < end; ++id) {
    const auto row = ConfigMgr::GetTotemUpgradeCfg(static_cast<int>(id));
    if (!row) continue;
    for (const auto& pair : row->attribute) SetAtt(pair.Id, pair.Value, 0);
  }
}

void GuildTotemMgr::SetTotemInfo(const PlayerClientInfo& info) {
  // SetAtt adds to lines that exist, so without clearing them a second call would double every
  // sum. Level and points must be set before the sums, which derive their ids from them.
  attList.Clear();
  PowerLevel = info.tutenLevel();
  PowerIndex = info.tutenIndex();
  AddActivedProperty();
  AddLevelProperty();
  ShowNextAtt();
}

void GuildTotemMgr::OnTotemLight(const ServerToClientTuTenLightRsp& reply) {
  if (RefusedWithMessage(reply.result())) return;
  // Must come before ShowNextAtt, which overwrites the pending part: in the other order the step
  // just taken would be lost from the sum.
  AddLastAtt();
  PowerIndex += 1;
  ShowNextAtt();
  OnPowerChange(false);
}

void GuildTotemMgr::OnTotemUpgrade(const ServerToClientTuTenLevelUpRsp& reply) {
  if (RefusedWithMessage(reply.result())) return;
  AddLastAtt();
  // Points start again with the new level, and the activation ids run on without a gap: with 8
  // points a level, level 2 with 8 points and level 3 with none both lead to the same next id.
  PowerIndex = 0;
  PowerLevel += 1;
  ShowNextAtt();
  OnPowerChange(true);
}

// --- The day's totems.

void GuildTotemMgr::OnTotemInfo(const UnionCharTotemInfoRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  // Reached only when the request was not refused; a refusal keeps the lists held so far.
  myTotem = TotemsOf(reply);
  tradedMembers = reply.swap_lst();
}

void GuildTotemMgr::OnTotemPray(const UnionPrayRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  myTotem = TotemsOf(reply);
  OnPrayResult();
}

void GuildTotemMgr::OnTotemNotify(const UnionMemTotemNotify& reply) {
  const List<ProtoBuf::UnionTotemProto>& notified = TotemsOf(reply);
  // With no totems held yet, the notice is taken as a whole and handled like the result of a
  // prayer. Otherwise it is merged totem by totem.
  if (myTotem.IsEmpty()) {
    myTotem = notified;
    OnPrayResult();
    return;
  }
  for (const ProtoBuf::UnionTotemProto& totem : notified) {
    const int place =
        myTotem.FindIndex([&](const ProtoBuf::UnionTotemProto& own) { return own.totem_id() == totem.totem_id(); });
    if (place >= 0) {
      // The notice carries the new total, not a difference: holding 2 and being told 3 leaves 3.
      myTotem[place].set_totem_num(totem.totem_num());
    } else {
      myTotem.Add(totem);
    }
  }
}

void GuildTotemMgr::OnTotemMemberList(const UnionMemTotemLstRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  // Each reply replaces the page before it, so memberTotem holds one page and Enable2Trade finds
  // only members on that page.
  memberTotem = reply.has_lst() ? reply.lst().mem_totem() : List<ProtoBuf::UnionMemTotemProto>();
  const auto self = GameData::playerProperty();
  const uint64_t own = self ? self->id : 0;
  const int place =
      memberTotem.FindIndex([&](const ProtoBuf::UnionMemTotemProto& member) { return member.cid() == own; });
  // The player's own entry is taken out, since the list serves to pick a partner for a swap.
  if (place >= 0) memberTotem.RemoveAt(place);
  MaxPage = reply.page_total();
  CurrentPage = reply.page_index();
  if (CurrentPage == 0) Log::Error("totem page index is 0");
  OnMemberTotemChanged();
}

// --- Swaps.

bool GuildTotemMgr::IsTotemTradable(const ProtoBuf::UnionTotemProto& totem,
                                    const List<ProtoBuf::UnionTotemProto>& other) {
  // A single copy is not given away, and a totem the other side already holds is not offered. Two
  // copies of a totem the other side lacks can be swapped.
  if (totem.totem_num() == 1) return false;
  return !other.Exists([&](const ProtoBuf::UnionTotemProto& held) { return held.totem_id() == totem.totem_id(); });
}

bool GuildTotemMgr::Enable2Trade(uint64_t cid) const {
  if (myTotem.IsEmpty()) return false;
  const int place =
      memberTotem.FindIndex([&](const ProtoBuf::UnionMemTotemProto& member) { return member.cid() == cid; });
  if (place < 0) return false;
  const ProtoBuf::UnionMemTotemProto& member = memberTotem[place];
  const List<ProtoBuf::UnionTotemProto>& theirs = TotemsOf(member);
  // A swap needs an offer from each side. If the player has a spare totem the member lacks, but
  // the member has only single copies, the answer is false.
  const bool theyOffer = theirs.Exists([&](const auto& totem) { return IsTotemTradable(totem, myTotem); });
  const bool iOffer = myTotem.Exists([&](const auto& totem) { return IsTotemTradable(totem, theirs); });
  return theyOffer && iOffer;
}

void GuildTotemMgr::OnTotemExchange(const UnionSwapTotemRsp& reply) {
  if (!RefusedWithMessage(reply.retcode())) {
    // The check keeps a member from being entered twice if the server's list already names them.
    if (!tradedMembers.Contains(reply.swap_cid())) tradedMembers.Add(reply.swap_cid());
    AlertMgr::Inst().ShowMsg(kMsgSwapped);
  }
  // Lists that come with the reply are taken over after a refusal too, and OnTradeDone is called
  // either way.
  if (reply.has_self_info()) myTotem = reply.self_info().totem_lst();
  if (reply.has_swap_info()) {
    const int place = memberTotem.FindIndex(
        [&](const ProtoBuf::UnionMemTotemProto& member) { return member.cid() == reply.swap_cid(); });
    // The member may no longer be on the page now held; then there is no entry to update.
    if (place >= 0) memberTotem[place].mutable_info() = reply.swap_info();
  }
  OnTradeDone();
}

void GuildTotemMgr::ResetData() {
  // Drops only the day's totems and swaps. The attribute lines stay, as level and points outlast
  // the day; Reset clears those as well and closes the window.
  myTotem.Clear();
  memberTotem.Clear();
  tradedMembers.Clear();
  OnDayReset();
}

}  // namespace kelm
