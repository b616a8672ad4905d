// The model's fields, lookups, red points and the ways into the guild window. The requests and what their replies do
// are in GuildRequests.cpp and GuildAffairs.cpp.
#include "features/guild/GuildData.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/GuildBuildings.h"
#include "config/lookups/Texts.h"
#include "config/tables/Guild.h"
#include "core/events/GameEvent.h"
#include "core/time/ServerClock.h"
#include "engine/scene/Clock.h"
#include "features/activities/ActivityMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/UnionInviteItem.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildList.h"
#include "features/settings/SettingData.h"
#include "protocol/Activities.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildAffairs.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/richtext/RichTextManager.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoCamp = 100471;
constexpr int kMsgMinutesAgo = 100388;
constexpr int kMsgHoursAgo = 100389;
constexpr int kMsgDaysAgo = 100390;
constexpr int kGuideActivity = 1;
constexpr int kGuideWelfare = 2;
constexpr int kSupplyGold = 1;
constexpr int kSupplyDiamonds = 2;
constexpr int kActivityOpen = 1;

// Keeps every row that passes the test, in the table's order; the list is empty when none does.
template <class T, class Test>
List<Row<T>> RowsWhere(const RowMap<T>& rows, Test test) {
  List<Row<T>> found;
  for (const Row<T> row : rows) {
    if (test(*row)) found.Add(row);
  }
  return found;
}

// Each right has its own column, and just the value 1 grants it. A right without a case here is
// denied, so a new one needs its case as well as its place in the enum.
bool RightOf(const GuildPositionConfig& row, GuildData::Jurisdiction right) {
  using J = GuildData::Jurisdiction;
  switch (right) {
    case J::allotMaterials:
      return row.allotMaterials == 1;
    case J::buildingUpgrade:
      return row.buildingUpgrade == 1;
    case J::admitNewcomer:
      return row.admitNewcomer == 1;
    case J::appointAndRemoveVP:
      return row.appointAndRemoveVP == 1;
    case J::appointAndRemoveElder:
      return row.appointAndRemoveElder == 1;
    case J::appointAndRemoveElite:
      return row.appointAndRemoveElite == 1;
    case J::expelVP:
      return row.expelVP == 1;
    case J::expelElder:
      return row.expelElder == 1;
    case J::expelElite:
      return row.expelElite == 1;
    case J::expelMass:
      return row.expelMass == 1;
    case J::announcementEditing:
      return row.announcementEditing == 1;
    case J::joinCondition:
      return row.joinCondition == 1;
    case J::startEscort:
      return row.startEscort == 1;
    case J::dissolveAssignGuild:
      return row.dissolveAssignGuild == 1;
    case J::changeBadge:
      return row.changeBadge == 1;
  }
  return false;
}

}  // namespace

GuildData::GuildData() : unionInviteLib(New<UnionInviteLibrary>()) {
  for (const auto& row : ConfigMgr::Inst().GuildBuilding.configs()) m_buildings.Set(row->buildingType, row);
  // Every configured guidance id gets an entry now. The red point methods look ids up without
  // adding them, so an id missing from the table never shows a point.
  for (const auto& row : ConfigMgr::Inst().GuildGuildance.configs()) RedPointFlagDict.Set(row->guidanceId, false);
  // Makes 20 fronts with 5 backs each, 100 badges whose Id, 0 to 99, is also their place in the
  // list. Front 3 with back 2 gets Id 5 * 2 + 2 = 12 and the pictures 003 and 023, since the backs
  // are numbered 21 to 25, after the fronts.
  for (int front = 1; front <= 20; ++front) {
    for (int back = 0; back <= 4; ++back) {
      GuildBadgeList.Add({.Id = 5 * (front - 1) + back,
                          .Back = Format("icon_guild_logo_{0:D3}", back + 21),
                          .Front = Format("icon_guild_logo_{0:D3}", front)});
    }
  }
}

GuildData& GuildData::Instance() { return Inst(); }

void GuildData::Init() {
  // The flag is read and set in one step, so a repeated Init does not add the listener twice.
  if (std::exchange(m_listening, true)) return;
  RichTextManager::Inst().AddEventListener(enumRichTextLinkType::Supplies, {this, &GuildData::SuppliesLinkInfoEvent});
}

void GuildData::UnInit() {
  // Does nothing unless Init ran before. The object and method given must match those in Init for
  // the listener to be found.
  if (!std::exchange(m_listening, false)) return;
  RichTextManager::Inst().RemoveEventListener(enumRichTextLinkType::Supplies,
                                              {this, &GuildData::SuppliesLinkInfoEvent});
}

Ptr<UnionInviteLibrary> GuildData::UnionInviteLib() {
  // While the player refuses invitations, those gathered so far are dropped whenever the library
  // is asked for.
  if (SettingData::Inst().refuseUnion) unionInviteLib->ClearAllToCache();
  return unionInviteLib;
}

// False as well before the first membership data, when m_sync is still null.
bool GuildData::IsInGuild() const { return m_sync && m_sync->union_id() != 0; }

void GuildData::Dispatch(GuildUIEventType type, Any data) {
  const auto event = New<GuildUIEvent>();
  event->EventType = type;
  event->Data = std::move(data);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIGuildEvent, event);
}

// --- Lookups.

Row<GuildPositionConfig> GuildData::GetPostConfig(int post) const {
  return ConfigMgr::Inst().GuildPosition.configs().FirstWhere(
      [&](const GuildPositionConfig& row) { return row.positionType == post; });
}

Row<GuildConstantConfig> GuildData::GetConstantConfig() const {
  const auto rows = ConfigMgr::Inst().GuildConstant.configs();
  // Just the table's first row is used; an empty table gives null, which callers must test.
  return rows.Count() > 0 ? rows.At(0) : nullptr;
}

Row<GuildExchequerConfig> GuildData::GetCoffersConfig() const {
  // The vault's level comes with the hall's data, so there is no row before that has arrived.
  if (!m_hall || !m_hall->has_mgr()) return nullptr;
  const int level = m_hall->mgr().vault_lev();
  return ConfigMgr::Inst().GuildExchequer.configs().FirstWhere(
      [&](const GuildExchequerConfig& row) { return row.exchequerLevel == level; });
}

List<Row<GuildGuildanceConfig>> GuildData::GetGuildGuideActivity() const {
  return RowsWhere(ConfigMgr::Inst().GuildGuildance.configs(),
                   [](const GuildGuildanceConfig& row) { return row.guidanceType == kGuideActivity; });
}

List<Row<GuildGuildanceConfig>> GuildData::GetGuildGuideWelfare() const {
  return RowsWhere(ConfigMgr::Inst().GuildGuildance.configs(),
                   [](const GuildGuildanceConfig& row) { return row.guidanceType == kGuideWelfare; });
}

List<Row<GuildSupplyConfig>> GuildData::GetGoldSuppliesConifg() const {
  return RowsWhere(ConfigMgr::Inst().GuildSupply.configs(),
                   [](const GuildSupplyConfig& row) { return row.supplyType == kSupplyGold; });
}

List<Row<GuildSupplyConfig>> GuildData::GetDiamondsSuppliesConifg() const {
  return RowsWhere(ConfigMgr::Inst().GuildSupply.configs(),
                   [](const GuildSupplyConfig& row) { return row.supplyType == kSupplyDiamonds; });
}

int GuildData::MemberLimit(int guildLevel) const {
  const auto constant = GetConstantConfig();
  // Guild levels start at 1 and the entries at 0, so level 1 reads entry 0. Level 0, or one beyond
  // the table, gives a limit of 0.
  if (!constant || !constant->guildLevel.HasIndex(guildLevel - 1)) return 0;
  return constant->guildLevel[guildLevel - 1].member;
}

int GuildData::GetBuildingLevel(int buildingType) const {
  // Before the hall's data has come, each building reads as level 0.
  if (!m_hall || !m_hall->has_mgr()) return 0;
  return Utility::GuildBuildingLevel(m_hall->mgr(), buildingType);
}

void GuildData::SetBuildingLevel(int buildingType, int level) {
  // Tested first, so an unknown type does not create an empty hall.
  if (buildingType < 1 || buildingType > 8) return;
  if (!m_hall) m_hall = New<Union_HallRsp>();
  Utility::SetGuildBuildingLevel(m_hall->mutable_mgr(), buildingType, level);
  // The level of building 1 is also the guild's own and is held in two places; both must change
  // together.
  if (buildingType == 1) m_hall->mutable_info().set_level(level);
}

// Gives places in the online list, not member ids, so they hold only until that list is replaced.
// No list yet and nobody online with that post both give nullopt, and a returned list therefore
// has at least one place.
std::optional<List<int>> GuildData::FindPostOnlineIndex(GuildPost post) const {
  if (!m_hall || !m_hall->has_online()) return std::nullopt;
  List<int> places;
  const auto& online = m_hall->online().online_lst();
  for (int i = 0; i < online.Count(); ++i) {
    if (online[i].duty() == static_cast<int>(post)) places.Add(i);
  }
  if (places.IsEmpty()) return std::nullopt;
  return places;
}

void GuildData::InitGuildPostCount() {
  // All five posts are set to 0 first, so a post without members reads 0 and a second call does
  // not add to the first one's counts.
  for (int post = 1; post <= 5; ++post) GuildPostCount.Set(static_cast<GuildPost>(post), 0);
  if (!m_members) return;
  for (const UnionMemInfoProto& member : m_members->member_lst().mem_lst()) {
    // Duties outside 1 to 5 are not counted. Members with duties 1, 5, 5 and 0 give one for post
    // 1, two for post 5 and none for the rest.
    if (member.duty() < 1 || member.duty() > 5) continue;
    ++GuildPostCount[static_cast<GuildPost>(member.duty())];
  }
}

// Rewrites every right from the row of the player's duty, so a right lost with a change of post is
// cleared too. Without membership data, or without a row for the duty, all rights are false. Call
// it after the duty in m_sync has changed.
void GuildData::InitMyJurisdiction() {
  const int duty = m_sync ? m_sync->union_duty() : 0;
  const auto row = GetPostConfig(duty);
  for (int i = 0; i < kJurisdictionCount; ++i) {
    const auto right = static_cast<Jurisdiction>(i);
    MyJurisdiction.Set(right, row && RightOf(*row, right));
  }
}

// Gives the time left as clock text, and as seconds through realLeftTime. initTime must come from
// the clock that useServerTime picks: the server's, or the engine's time since start. With 300
// seconds left at 100, a call at 160 finds 60 elapsed and gives 240.
std::string GuildData::GetLeftTimeHMS(uint32_t initLeftTime, uint32_t initTime, uint32_t& realLeftTime,
                                      bool useServerTime) const {
  if (useServerTime) {
    realLeftTime = Utility::GetServerRealLeftSec(initLeftTime, initTime);
  } else {
    const auto now = static_cast<uint32_t>(TruncateToInt(Clock::RealTime()));
    // These numbers are unsigned: without the two tests, a start in the future or an expired time
    // would wrap round to a huge value instead of giving 0.
    const uint32_t elapsed = now > initTime ? now - initTime : 0;
    realLeftTime = elapsed < initLeftTime ? initLeftTime - elapsed : 0;
  }
  return UIUtility::Clock(realLeftTime);
}

std::string GuildData::GetLeaveTime(uint64_t initTime) const {
  const uint64_t now = GameData::Inst().CurTime();
  if (initTime == now) return Utility::getMsgContentFromId(kMsgMinutesAgo, 1);
  // A time ahead of the clock counts as no time passed, which also keeps the unsigned subtraction
  // from wrapping.
  const uint64_t span = now > initTime ? now - initTime : 0;
  if (span < 3600) return Utility::getMsgContentFromId(kMsgMinutesAgo, span / 60);
  // The divisions drop the remainder: 7300 seconds give 2 hours, and 90000 give 1 day. The limits
  // belong to the larger unit, so 3600 is already 1 hour.
  if (span < 86400) return Utility::getMsgContentFromId(kMsgHoursAgo, span / 3600);
  return Utility::getMsgContentFromId(kMsgDaysAgo, span / 86400);
}

// --- Red points.

bool GuildData::RedPointFlag(int guidanceId) {
  // Reading can change the flag: when the row's activity is known and not open, the flag is
  // cleared for good and not just hidden, so the group checks below see it cleared too. An
  // activity with no data yet leaves the flag as it is.
  bool* flag = RedPointFlagDict.Find(guidanceId);
  if (!flag) return false;
  const auto row = ConfigMgr::GetGuildGuildanceCfg(guidanceId);
  if (row) {
    const auto known = ActivityMgr::Inst().ActivityDataDict().GetOr(static_cast<uint32_t>(row->cognateActiveId));
    if (known && known->info && known->info->state() != kActivityOpen) *flag = false;
  }
  return *flag;
}

void GuildData::RedPointFlagFalse(int guidanceId) {
  if (bool* flag = RedPointFlagDict.Find(guidanceId)) *flag = false;
}

// Takes the flags as they stand, without asking about the activities as RedPointFlag does. The row
// is needed for its type, so a raised flag without one does not count.
bool GuildData::RedPointFlagActivity() const {
  for (const auto& [id, flag] : RedPointFlagDict) {
    const auto row = ConfigMgr::GetGuildGuildanceCfg(id);
    if (flag && row && row->guidanceType == kGuideActivity) return true;
  }
  return false;
}

bool GuildData::RedPointFlagWelfare() const {
  for (const auto& [id, flag] : RedPointFlagDict) {
    const auto row = ConfigMgr::GetGuildGuildanceCfg(id);
    if (flag && row && row->guidanceType == kGuideWelfare) return true;
  }
  return false;
}

// Covers the whole guild entry: a waiting application or a raised flag of either type is enough. A
// player without a guild gets no point, whatever flags are still raised.
bool GuildData::RedPointFlagGuild() const {
  const auto self = GameData::playerProperty();
  if (!self || self->unionID() == 0) return false;
  if (ApplyRedPoint) return true;
  for (const auto& [id, flag] : RedPointFlagDict) {
    if (flag) return true;
  }
  return false;
}

void GuildData::CallRefreshRedPoint() { RefreshRedPoint(); }

// --- Opening.

void GuildData::OpenGuild() {
  // The checks run from the system's unlock to the camp and then to the membership, and the first
  // that fails ends the call. No window is opened here: a member asks for the hall, anyone else
  // for the guild list.
  if (!Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_UNION, true)) return;
  const auto self = GameData::playerProperty();
  if (!self || self->campID() == 0) return AlertMgr::Inst().ShowMsg(kMsgNoCamp);
  // Until the membership data has come, it is not known which of the two to ask for, so nothing is
  // sent.
  if (!m_sync) return;
  if (m_sync->union_id() != 0) return UnionHallReq();
  // Set before the list is asked for, so the mode is in place when the answer comes.
  GuildList::CurrentMode = GuildList::Mode::NOGUILD;
  UnionListReq(1);
}

void GuildData::OpenGuildUpgrade(int buildingType) {
  const auto request = New<WPGuild>();
  request->CurrentOpenType = WPGuild::OpenType::UPGRADE;
  request->UpgradeBuildingType = buildingType;
  // OpenGuild takes no parameter, so the wanted page and building are left in the queue before it
  // is called.
  UIQueue.Add(request);
  OpenGuild();
}

void GuildData::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

}  // namespace kelm
