/*
 * Keeps the client's side of the camp system: requests go to the center server, and the response
 * handlers store what comes back and tell the windows through UI_CampRefresh_Event. campID, 1 for
 * bright, 2 for dark and 0 for no camp, decides which config rows, leader NPCs and tasks apply.
 * The player's own figures are read from the attributes whenever MyselfItem or HonorInfo is
 * called. Rankings, votes and worship entries sit in lists that are refilled in place, and the
 * office, peerage and god indexes are built from the config tables on first use.
 */
#include "features/camp/CampMgr.h"

#include <algorithm>

#include "combat/ActorSkill.h"
#include "config/tables/Camp.h"
#include "config/tables/Constant.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampDupResultWinParam.h"
#include "features/camp/CampWorshipWinParam.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Camp.h"
#include "protocol/Instances.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgNoCamp = 100471;
constexpr int kMsgLevelTooLow = 100404;
constexpr int kMsgInTeam = 100863;
constexpr int kMsgDevotionGain = 100666;
// The least level for standing in the election; VerifyCampain and CampElectionWin both check it.
constexpr int kLevelToStand = 60;
// One task for each camp a player may be leaving; VerifyCampChange looks up the one for the
// present camp.
constexpr int kBrightChangeTask = 319201002;
constexpr int kDarkChangeTask = 319201001;
// The camp constants are keyed by the weekday the election opens; the periods are those of the Monday row.
constexpr int kPeriodsRow = 1;

int Attribute(PlayerAttr key) {
  // Before the player's properties exist each attribute reads as 0, so callers need no null check
  // of their own.
  const auto self = GameData::playerProperty();
  return self ? static_cast<int>(self->GetAttr(key)) : 0;
}

// The camp keeps two of the currencies; its figures are signed, and a negative one holds nothing.
[[maybe_unused]] const bool kCurrenciesInstalled = [] {
  // The function reads the figure afresh whenever it is called, so the currency follows the
  // attribute. The bound has to come before the cast: -1 cast to uint64_t would be
  // 18446744073709551615.
  CurrencyMgr::SetSource(CurrencyType::Camp,
                         [] { return static_cast<uint64_t>(std::max(CampMgr::Inst().HonorInfo().militaryCoin, 0)); });
  CurrencyMgr::SetSource(CurrencyType::Prestige,
                         [] { return static_cast<uint64_t>(std::max(CampMgr::Inst().HonorInfo().popularity, 0)); });
  return true;
}();

int Constant(int row) {
  // A missing row reads as 0. As the office limit that admits no office number above 0, and as the
  // least peerage it admits peerage 0.
  const auto constant = ConfigMgr::GetConstantConstantCfg(row);
  return constant ? constant->constantdata : 0;
}

// Monday 1 to Sunday 7, as the camp tables count the days.
int WeekdayNumber(const DateTime& moment) {
  // DayOfWeek() gives 0 for Sunday; the other days already have the tables' numbers.
  const int day = static_cast<int>(moment.DayOfWeek());
  return day == 0 ? 7 : day;
}

// The time of day that a "HH:mm:ss" text names, read as a time on that date.
std::optional<TimeSpan> TimeOfDayOf(const DateTime& date, const std::string& text) {
  // The date only completes the text for parsing: "08:30:00" gives 8 hours 30 minutes on whatever
  // date. A text that does not parse gives nullopt, which IsPeriodOpen takes as closed.
  const auto moment = DateTime::Parse(date.ToString("yyyy-MM-dd") + " " + text);
  if (!moment) return std::nullopt;
  return moment->TimeOfDay();
}

}  // namespace

// voteLibrary is not made here but by the first call of VoteLibrary(). mRetnObj is the one event
// object that Raise uses again and again.
CampMgr::CampMgr()
    : levelLibrary(New<CampLibrary>()),
      fightLibrary(New<CampLibrary>()),
      officerLibrary(New<CampLibrary>()),
      peerageLibrary(New<CampLibrary>()),
      campVote(New<CampVoteLibrary>()),
      mainBtnTipsParam(New<MainBtnTipsParam>()),
      mRetnObj(New<CampRetnObj>()) {}

bool CampMgr::Reset() {
  // This also sets hasShowBonus to true. The next call turns it off again and raises DividentFlag,
  // so it has to come second.
  SetBonusFlag(false);
  SetHasShowBonus(false);
  SetLastCampID(false);
  return true;
}

void CampMgr::Update() {}

// Identity and names.

int CampMgr::CampID() const { return campID; }

// Takes the camp from the attributes; the join and info replies write campID directly.
void CampMgr::SetCampID() { campID = Attribute(PlayerAttr::P_CAMP_ID); }

int CampMgr::CampConfigID() const { return campID == 1 ? kBrightCampID : campID == 2 ? kDarkCampID : 0; }

int CampMgr::HostileCampConfigID() const { return campID == 1 ? kDarkCampID : campID == 2 ? kBrightCampID : 0; }

int CampMgr::GetCampConfigByCampType(uint32_t campType) const {
  switch (static_cast<CampType>(campType)) {
    case CampType::Bright:
      return kBrightCampID;
    case CampType::Dark:
      return kDarkCampID;
    default:
      return 0;
  }
}

bool CampMgr::VerifyBright() const { return CampConfigID() == kBrightCampID; }

int CampMgr::CampLeaderId() const { return campID == 1 ? kBrightNPCID : campID == 2 ? kDarkNPCID : 0; }

// Only the administrator of the player's own camp qualifies; a player without a camp has none.
bool CampMgr::ShowCampAdmin(int npcId) const {
  if (campID == 1) return npcId == CampBrightAdminId;
  if (campID == 2) return npcId == CampDackAdminId;
  return false;
}

std::string CampMgr::GetCampName(int campConfigID) const {
  const auto camp = ConfigMgr::GetCampFree_choiceCfg(campConfigID);
  return camp ? camp->campName : std::string();
}

std::string CampMgr::GetCurrentCampName() const { return GetCampName(CampConfigID()); }

std::string CampMgr::GetCampNameByIndex(int index) const {
  if (index == 1) return GetCampName(kBrightCampID);
  if (index == 2) return GetCampName(kDarkCampID);
  return {};
}

// Takes either kind of number. The id is tried as a config row first, and only when there is no
// such row is it read as camp index 1 or 2.
std::string CampMgr::GetCampNameById(int id) const {
  if (const auto camp = ConfigMgr::GetCampFree_choiceCfg(id)) return camp->campName;
  return GetCampNameByIndex(id);
}

std::string CampMgr::GetOfficerName() { return GetOfficerName(MyselfItem()->officer); }

std::string CampMgr::GetOfficerName(int officer) const {
  const auto row = ConfigMgr::GetCampOfficialCfg(officer);
  return row ? row->officialName : std::string();
}

std::string CampMgr::GetPeerageName() { return GetPeerageName(MyselfItem()->peerage); }

std::string CampMgr::GetPeerageName(int peerage) const {
  const auto row = ConfigMgr::GetCampKnighthoodCfg(peerage);
  return row ? row->knighthoodName : std::string();
}

// Camp state.

const Ptr<CampItem>& CampMgr::MyselfItem() {
  // One item is shared by all callers and refreshed on each call, so whoever keeps the pointer
  // sees it change. Level, name and id keep their last values while there are no player
  // properties.
  if (!myselfItem) myselfItem = New<CampItem>();
  myselfItem->fightForce = static_cast<uint32_t>(Attribute(PlayerAttr::P_FIGHT_POWER));
  myselfItem->officer = Attribute(PlayerAttr::P_OFFICIAL);
  myselfItem->peerage = Attribute(PlayerAttr::P_KNIGHT);
  if (const auto self = GameData::playerProperty()) {
    myselfItem->level = self->level();
    myselfItem->name = self->name;
    myselfItem->playerID = self->id;
  }
  return myselfItem;
}

// The item passed in becomes the one that MyselfItem() overwrites with the player's figures; its
// rank and campType stay as given.
void CampMgr::SetMyselfItem(const Ptr<CampItem>& item) { myselfItem = item; }

// Refills one shared struct from the attributes and returns a reference to it, so a later call
// also changes what an earlier caller still refers to.
const CampHonorInfo& CampMgr::HonorInfo() {
  honorInfo.killNum = Attribute(PlayerAttr::P_CAMP_KILLERS);
  honorInfo.militaryNum = Attribute(PlayerAttr::P_CAMP_SCORE);
  honorInfo.militaryCoin = Attribute(PlayerAttr::P_CAMP_COIN);
  honorInfo.popularity = Attribute(PlayerAttr::P_CAMP_PRESTIGE);
  return honorInfo;
}

std::string CampMgr::CampLeader() const {
  // While no leader's name has come from the server, the camp's leader NPC lends its own.
  // campLeader itself stays empty, so VerifyViewCampLeader still answers false.
  if (campLeader.empty() && (campID == 1 || campID == 2)) {
    const auto npc = ConfigMgr::GetNpcNpcCfg(campID == 1 ? kBrightNPCID : kDarkNPCID);
    return npc ? npc->npcName : std::string();
  }
  return campLeader;
}

bool CampMgr::VerifyViewCampLeader() const { return !campLeader.empty(); }

// A rank type without a case of its own gets the level list. CampRankingInfoResponse fills the
// list picked here, so readers and the reply agree on it.
const Ptr<CampLibrary>& CampMgr::GetCurrentLibrary(int rank) const {
  switch (static_cast<CampRankType>(rank)) {
    case CampRankType::FightForce:
      return fightLibrary;
    case CampRankType::Officer:
      return officerLibrary;
    case CampRankType::Peerage:
      return peerageLibrary;
    default:
      return levelLibrary;
  }
}

void CampMgr::SetBonusFlag(bool taken) {
  bonusFlag = taken;
  // A bonus not yet taken is one to show. The field is set directly, so no event goes out here,
  // unlike in SetHasShowBonus.
  hasShowBonus = !taken;
}

void CampMgr::SetHasShowBonus(bool show) {
  hasShowBonus = show;
  Raise(CampRetnType::DividentFlag);
}

const Ptr<CampVoteLibrary>& CampMgr::VoteLibrary() {
  if (!voteLibrary) voteLibrary = New<CampVoteLibrary>();
  return voteLibrary;
}

// Offices, peerages and gods.

void CampMgr::InitOfficerConfig(bool clear) {
  // Groups the office rows by camp partition. A filled map is kept unless clear is set; clearing
  // ends the life of the lists that GetOfficerConfig has given pointers to.
  if (clear) m_officer.clear();
  if (!m_officer.empty()) return;
  for (const auto& row : ConfigMgr::Inst().CampOfficial.configs()) m_officer[row->campPartition].Add(row);
  for (auto& [partition, rows] : m_officer) {
    // The operands are swapped to sort downward: the highest highestOfficialRank comes first.
    rows.Sort([](const Row<CampOfficialConfig>& a, const Row<CampOfficialConfig>& b) {
      return b->highestOfficialRank <=> a->highestOfficialRank;
    });
  }
}

void CampMgr::InitPeerageConfig(bool clear) {
  // Built like the office map, with the same care for pointers from GetPeerageConfig, but sorted
  // upward from the lowest highestReputation.
  if (clear) m_peerage.clear();
  if (!m_peerage.empty()) return;
  for (const auto& row : ConfigMgr::Inst().CampKnighthood.configs()) m_peerage[row->campPartition].Add(row);
  for (auto& [partition, rows] : m_peerage) {
    rows.Sort([](const Row<CampKnighthoodConfig>& a, const Row<CampKnighthoodConfig>& b) {
      return a->highestReputation <=> b->highestReputation;
    });
  }
}

// A campConfigID of 0 asks for the player's own camp. The result is null for a partition without
// rows; otherwise it points into m_officer, so it must not be kept across a rebuild.
const List<Row<CampOfficialConfig>>* CampMgr::GetOfficerConfig(int campConfigID) {
  if (campConfigID == 0) campConfigID = CampConfigID();
  if (m_officer.empty()) InitOfficerConfig(false);
  const auto found = m_officer.find(campConfigID);
  return found == m_officer.end() ? nullptr : &found->second;
}

const List<Row<CampKnighthoodConfig>>* CampMgr::GetPeerageConfig(int campConfigID) {
  if (campConfigID == 0) campConfigID = CampConfigID();
  if (m_peerage.empty()) InitPeerageConfig(false);
  const auto found = m_peerage.find(campConfigID);
  return found == m_peerage.end() ? nullptr : &found->second;
}

// A next row counts only within the same partition. If row 12 were the last of one camp and 13 the
// first of the other, a player at 12 would be at the top. A peerage without a row of its own also
// counts as the top.
bool CampMgr::KnightMax() const {
  const int peerage = Attribute(PlayerAttr::P_KNIGHT);
  const auto next = ConfigMgr::GetCampKnighthoodCfg(peerage + 1);
  if (!next) return true;
  const auto own = ConfigMgr::GetCampKnighthoodCfg(peerage);
  return !own || next->campPartition != own->campPartition;
}

int CampMgr::GetNextKnighthood() {
  const int peerage = MyselfItem()->peerage;
  const auto next = ConfigMgr::GetCampKnighthoodCfg(peerage + 1);
  // At the top the present peerage comes back, so a caller can tell by comparing the two. The next
  // row is held against the player's camp here, while KnightMax holds it against the present row's
  // partition.
  return next && next->campPartition == CampConfigID() ? peerage + 1 : peerage;
}

void CampMgr::InitGodsByNpcDict(bool clear) {
  if (clear) m_godbynpc.clear();
  if (!m_godbynpc.empty()) return;
  // try_emplace keeps the first god found for a statue; a later row with the same statue is passed
  // over.
  for (const auto& row : ConfigMgr::Inst().CampGods.configs()) m_godbynpc.try_emplace(row->godsStatueId, row);
}

Row<CampGodsConfig> CampMgr::GetGodsConfigByNpc(int npcId) {
  if (m_godbynpc.empty()) InitGodsByNpcDict(false);
  const auto found = m_godbynpc.find(npcId);
  return found == m_godbynpc.end() ? Row<CampGodsConfig>() : found->second;
}

int CampMgr::GetNPCidByGodID(int godId) const {
  const auto god = ConfigMgr::GetCampGodsCfg(godId);
  return god ? god->godsStatueId : 0;
}

int CampMgr::WorshipNpcID() {
  if (worshipNpcID == 0) worshipNpcID = GetNPCidByGodID(worshipGodID);
  return worshipNpcID;
}

// A god without an entry has devotion 0. Entries come from MergeWorship or from the first worship
// reply for that god.
uint32_t CampMgr::DevotionOf(uint32_t godId) const {
  const auto entry = worshipList.Find([godId](const Ptr<WorshipData>& data) { return data->godsID == godId; });
  return entry ? entry->devout : 0;
}

int CampMgr::GetNeededItemCount(int itemId) const { return BagMgr::Inst().GetBagItemCount(itemId, ItemBindType::All); }

// Sorts an NPC into three kinds. 0 is the statue of the worshipped god or, while there is none, an
// NPC of the player's camp; 1 is another NPC of that camp; 2 is the rest. For a player of camp 1
// whose god stands at NPC 501, 501 gives 0, a different NPC of camp 1 gives 1 and one of camp 2
// gives 2.
int CampMgr::GetWorshipType(int npcId) {
  const auto npc = ConfigMgr::GetNpcNpcCfg(npcId);
  const int npcCamp = npc ? npc->npcCamp : 0;
  const int worshipped = WorshipNpcID();
  if (npcId == worshipped || (worshipped == 0 && npcCamp == campID)) return 0;
  return npcCamp == campID ? 1 : 2;
}

void CampMgr::CampWorship(int npcId) { GetGodsConfigByNpc(npcId); }

// Rules and window openers.

bool CampMgr::IsPeriodOpen(int openWeekday, const std::string& openTime, int closeWeekday,
                           const std::string& closeTime) const {
  // The clock is read once, so that the weekday and the time of day belong to the same moment even
  // around midnight.
  const DateTime now = GameData::Inst().CurDateTime();
  const auto opens = TimeOfDayOf(now, openTime);
  const auto closes = TimeOfDayOf(now, closeTime);
  if (!opens || !closes) return false;
  const int today = WeekdayNumber(now);
  const TimeSpan time = now.TimeOfDay();
  // The time of day matters only on the boundary days. The opening moment belongs to the period
  // and the closing moment does not.
  const bool pastOpening = today > openWeekday || (today == openWeekday && time >= *opens);
  const bool beforeClosing = today < closeWeekday || (today == closeWeekday && time < *closes);
  // A closing day before the opening day means that the period runs over the end of the week, and
  // then one of the two conditions is enough. From day 6 to day 2, Sunday (7) is past the opening
  // and Monday (1) is before the closing, while Wednesday (3) is neither.
  return closeWeekday >= openWeekday ? pastOpening && beforeClosing : pastOpening || beforeClosing;
}

bool CampMgr::IsCampElectionTime() const {
  const auto row = ConfigMgr::GetCampConstantCfg(kPeriodsRow);
  // Without its config row the election counts as closed, and so does the ballot below.
  if (!row) return false;
  return IsPeriodOpen(row->electionopenCycle, row->electionopenTime, row->electionclosedCycle, row->electionclosedTime);
}

bool CampMgr::IsCampBallotoTime() const {
  const auto row = ConfigMgr::GetCampConstantCfg(kPeriodsRow);
  if (!row) return false;
  return IsPeriodOpen(row->BallotopenCycle, row->BallotopenTime, row->BallotclosedCycle, row->BallotclosedTime);
}

// The office number must not exceed its limit, while the peerage must reach its minimum: with an
// office limit of 3, office 2 passes and office 4 does not.
bool CampMgr::VerifyCampain() const {
  const int officerLimit = Constant(campID == 1 ? kBrightOfficer : kDarkOfficer);
  const int peerageLeast = Constant(campID == 1 ? kBrightPeerage : kDarkPeerage);
  return campID != 0 && Attribute(PlayerAttr::P_LEVEL) >= kLevelToStand &&
         Attribute(PlayerAttr::P_OFFICIAL) <= officerLimit && Attribute(PlayerAttr::P_KNIGHT) >= peerageLeast;
}

// Goes through the conditions of VerifyCampain one at a time, so that the player is told the first
// one that fails. A change to either method has to be made in both, or a button and its window
// would disagree.
void CampMgr::CampElectionWin() {
  const int officerLimit = Constant(campID == 1 ? kBrightOfficer : kDarkOfficer);
  const int peerageLeast = Constant(campID == 1 ? kBrightPeerage : kDarkPeerage);
  auto& alerts = AlertMgr::Inst();
  if (campID == 0) return alerts.Show(AlertType::MSG, kMsgNoCamp);
  if (Attribute(PlayerAttr::P_LEVEL) < kLevelToStand) return alerts.Show(AlertType::MSG, kMsgLevelTooLow);
  if (Attribute(PlayerAttr::P_OFFICIAL) > officerLimit) {
    return alerts.Show(AlertType::MSG, "That needs the post of " + GetOfficerName(officerLimit) + " or higher.");
  }
  if (Attribute(PlayerAttr::P_KNIGHT) < peerageLeast) {
    return alerts.Show(AlertType::MSG, "That needs the peerage of " + GetPeerageName(peerageLeast) + " or higher.");
  }
  UIMgr::Inst().Open(WinID::CampElecton);
}

void CampMgr::CampVoteWin() {
  if (campID == 0) return AlertMgr::Inst().Show(AlertType::MSG, kMsgNoCamp);
  UIMgr::Inst().Open(WinID::CampVote);
}

void CampMgr::OpenWorshipUI(int npcId) {
  const auto god = GetGodsConfigByNpc(npcId);
  // An NPC that is no god's statue, or whose god belongs to the other camp, is passed over without
  // a message.
  if (!god || god->campPartition != CampConfigID()) return;
  const auto param = New<CampWorshipWinParam>();
  param->npcID = npcId;
  UIMgr::Inst().Open(WinID::Worship, param);
}

void CampMgr::OpenCampWhenChange() {
  // CampInfoChangeNotify calls this after the new campID is stored. The camp channel is emptied
  // first, so lines from the camp just left do not show under the new one.
  if (const auto channel = ChatMgr::Inst().CampLibrary()) channel->ClearAllToCache();
  ChatMgr::Inst().ChangeVoiceChannel();
  UIMgr::Inst().Open(WinID::Camp);
}

// A player without a camp may always choose one. Otherwise the change task of the present camp
// must be held and not yet complete; a missing task gives false.
bool CampMgr::VerifyCampChange() const {
  if (campID != 1 && campID != 2) return true;
  const auto task = TaskMgr::Inst().GetTask(campID == 1 ? kBrightChangeTask : kDarkChangeTask);
  return task && task->status() != enumTaskStatus::Complete;
}

bool CampMgr::VerifyShowName(int, std::string&) const { return true; }

void CampMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

void CampMgr::ShowItem() {
  // Remembers the id under which the button is added, so HideItem closes that button even if npcID
  // has changed since.
  tempID = static_cast<uint64_t>(npcID);
  // The qualified name picks the callback type; inside this class a plain MainBtnCallback means
  // the member function.
  const kelm::MainBtnCallback callback(this, &CampMgr::MainBtnCallback);
  mainBtnTipsParam->callback = callback;
  mainBtnTipsParam->btnType = MainBtnType::Worship;
  mainBtnTipsParam->progressTime = 0;
  MainTipsMgr::Inst().AddButtonId(MainBtnType::Worship, tempID, nullptr, callback, 0);
}

void CampMgr::HideItem() {
  if (!showWorship) return;
  showWorship = false;
  // 0 means that no button was added. The id goes back to 0 after closing, so the same button is
  // not closed twice.
  if (tempID == 0) return;
  MainTipsMgr::Inst().TryClose(tempID);
  tempID = 0;
}

void CampMgr::MainBtnCallback(const Any&, MainBtnState state) {
  // npcID is read at the click, not when the button was added, so the player is led to the NPC
  // that is current by then.
  if (state == MainBtnState::Click && npcID != 0) MapFindCross::Inst().StartNpc(npcID, 0, 0);
}

// Requests.

void CampMgr::CampBaseInfoRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_GetDataReq()); }

void CampMgr::SelectCampRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_DestinyIdReq()); }

void CampMgr::JoinCampRequest(int campType) {
  Camp_JoinReq request;
  request.set_type(campType);
  // The destiny id goes along only for the camp that SelectCampResponse named with it. If that was
  // camp 1 and the player picks camp 2, 0 is sent.
  request.set_destinyId(campType == currentCampID ? destinyID : 0);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::CampChangeRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_ChangeReq()); }

void CampMgr::CampInfoRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_CampInfoReq()); }

void CampMgr::CampRankingInfoRequset(int rankType) {
  // Records which ranking was asked for. The reply is not filed by this but by the rank type it
  // carries itself.
  campRank = static_cast<CampRankType>(rankType);
  Camp_RankInfoReq request;
  request.set_rank_type(rankType);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::CampHonorInfoRequset() { GameNetWork::Inst().SendDataToCenterServer(Camp_HonorInfoReq()); }

void CampMgr::CampPublishRequest(const std::string& noticeInfo) {
  Camp_PublishNoticeReq request;
  request.set_notice(noticeInfo);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::DividendRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_DividendReq()); }

void CampMgr::CampWorshipRequest(int godID, int type) {
  // Kept for CampWorshipResponse, which takes the god from here and not from the reply.
  tempGodID = godID;
  Camp_PrayReq request;
  request.set_gods_id(static_cast<uint32_t>(godID));
  request.set_gods_type_id(static_cast<uint32_t>(type));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::ElectionRequest(int rewardNum, uint32_t voteNum, const std::string& content) {
  Camp_ElectionReq request;
  request.set_declare(content);
  request.set_num(voteNum);
  // rewardNum travels as votes_gain, the field that ElectionRankResponse reads back into
  // rewardNum; voteNum travels as num.
  request.set_votes_gain(rewardNum);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::VoteRequest(uint64_t playerID) {
  Camp_VoteReq request;
  request.set_charid(playerID);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::ElectionRankRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_ElectionRankReq()); }

void CampMgr::CampChallengeRequest() {
  // The duel is for a player alone: a team member gets the message and no request goes out.
  if (UITeamMgr::Inst().TeamId != 0) return AlertMgr::Inst().Show(AlertType::MSG, kMsgInTeam);
  GameNetWork::Inst().SendDataToCenterServer(Camp_ChallengeReq());
}

void CampMgr::GetWorshipAttrInfo(int gosID) {
  Camp_PrayAttrInfoReq request;
  request.set_gods_id(static_cast<uint32_t>(gosID));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void CampMgr::CampPromotionRequest() { GameNetWork::Inst().SendDataToCenterServer(Camp_KnightUpReq()); }

// Replies.

void CampMgr::Raise(CampRetnType type) {
  // One object serves all camp events, so listeners must take what they need during the dispatch.
  // This form leaves obj as the event before it did.
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_CampRefresh_Event, mRetnObj);
}

void CampMgr::Raise(CampRetnType type, Any payload) {
  // The payload goes in first, because the call below dispatches the event and listeners read obj
  // then.
  mRetnObj->obj = std::move(payload);
  Raise(type);
}

// Updates the entries it finds and adds the missing ones, but removes none: a god left out of
// prayInfo keeps its devotion. A message may therefore bring just the gods that changed.
void CampMgr::MergeWorship(const List<CampProtoPrayInfo>& prayInfo) {
  for (const auto& info : prayInfo) {
    auto entry = worshipList.Find([&](const Ptr<WorshipData>& data) { return data->godsID == info.godId(); });
    if (!entry) entry = worshipList.Add(New<WorshipData>());
    entry->godsID = info.godId();
    entry->devout = info.devout();
  }
}

void CampMgr::CampBaseInfoResponse(const Camp_GetDataRsp& reply) {
  // A failed reply leaves the stored data as it was and shows no message.
  if (reply.retcode() != 0) return;
  worshipGodID = static_cast<int>(reply.gods_id());
  MergeWorship(reply.pray_info());
  SetBonusFlag(reply.dividend_flag());
  challengeLeader = reply.challenge();
  campLeader = reply.leader_name();
  changeCampTime = static_cast<int64_t>(reply.change_camp_tick());
}

void CampMgr::SelectCampResponse(const Camp_DestinyIdRsp& reply) {
  destinyID = reply.destinyId();
  currentCampID = static_cast<int>(reply.campId());
  // The id is also narrowed to int for the payload, so a listener has to read it as an int; the
  // full value stays in destinyID.
  Raise(CampRetnType::Select, static_cast<int>(reply.destinyId()));
}

void CampMgr::JoinCampResponse(const Camp_JoinRsp& reply) {
  // A refusal ends here with the selection window still open, so the player can choose again.
  if (Refused(reply.retcode())) return;
  UIMgr::Inst().Close(WinID::CampSelect);
  ChatMgr::Inst().ChangeVoiceChannel();
  // The info below fills in the camp, leader, notice and bonus; the worship entries and the
  // challenge mark come with the answer to this request.
  CampBaseInfoRequest();
  if (reply.has_info()) {
    const CampProtoInfo& info = reply.info();
    campID = info.camp_id();
    campLeader = info.leader_name();
    notice = info.notice();
    noticeCD = info.notice_cd();
    SetBonusFlag(info.dividend_flag());
  }
  // Comes after the info has set campID, so the sound is that of the camp just joined.
  if (campID == 1) AudioMgr::Inst().PlayAudioUI(brightAudio);
  if (campID == 2) AudioMgr::Inst().PlayAudioUI(darkAudio);
  UIMgr::Inst().Open(WinID::Camp);
}

void CampMgr::CampChangeResponse(const Camp_ChangeRsp& reply) {
  if (RefusedOrDone(reply.retcode())) return;
  changeCampTime = static_cast<int64_t>(reply.change_camp_tick());
  Raise(CampRetnType::ChangeCamp);
}

// The change time is left to the callers. The bonus flag is not taken here, because
// CampInfoChangeNotify has to compare it with the old one first.
void CampMgr::TakeCampInfo(const CampProtoInfo& info) {
  campID = info.camp_id();
  notice = info.notice();
  noticeCD = info.notice_cd();
  campLeader = info.leader_name();
}

void CampMgr::CampInfoResponse(const Camp_CampInfoRsp& reply) {
  if (reply.retcode() != 0 || !reply.has_info()) return;
  TakeCampInfo(reply.info());
  changeCampTime = static_cast<int64_t>(reply.info().change_camp_tick());
}

void CampMgr::CampInfoChangeNotify(const CampProtoInfo& info) {
  TakeCampInfo(info);
  // SetBonusFlag also rewrites hasShowBonus. Called with an unchanged false, it would bring back a
  // bonus mark that SetHasShowBonus(false) had put away.
  if (info.dividend_flag() != bonusFlag) SetBonusFlag(info.dividend_flag());
  changeCampTime = static_cast<int64_t>(info.change_camp_tick());
  // The rest is for a real change of camp. campID already holds the new camp when the chat, the
  // window and the NPCs' top info are refreshed.
  if (info.camp_change() != 1) return;
  SetLastCampID(true);
  OpenCampWhenChange();
  ActorMgr::Inst().updatePlayerTopInfo(enumSceneSpriteType::NPC);
}

void CampMgr::CampRankingInfoResponse(const Camp_RankInfoRsp& reply) {
  if (reply.retcode() != 0) return;
  // Filed by the reply's own type, so an answer that arrives after the player has turned to
  // another ranking still lands in its own list.
  const Ptr<CampLibrary>& list = GetCurrentLibrary(reply.rank_type());
  list->ClearAllToCache();
  uint32_t place = 0;
  for (const auto& info : reply.info()) {
    const Ptr<CampItem> row = list->NewItemToEnd();
    // The place is counted from the order of the rows and not read from them: the first gets 1,
    // the second 2.
    row->rank = ++place;
    row->playerID = info.charid();
    row->level = static_cast<uint32_t>(info.level());
    row->fightForce = info.fight();
    row->name = info.name();
    row->officer = info.official();
    row->peerage = info.knight();
  }
  Raise(CampRetnType::CampRankingChanged);
}

void CampMgr::CampHonorInfoResponse(const Camp_HonorInfoRsp&) {}

// The publisher's reply brings only the new waiting time. The text itself arrives through
// CampBroadNotice, which raises the same event.
void CampMgr::CampPublishResponse(const Camp_PublishNoticeRsp& reply) {
  if (Refused(reply.retcode())) return;
  noticeCD = reply.notice_cd();
  Raise(CampRetnType::CampNoticeChanged);
}

void CampMgr::CampBroadNotice(const Camp_BroadNoticeRsp& reply) {
  notice = reply.notice();
  Raise(CampRetnType::CampNoticeChanged);
}

void CampMgr::DividendResponse(const Camp_DividendRsp&) { SetBonusFlag(true); }

void CampMgr::CampWorshipResponse(const Camp_PrayRsp& reply) {
  // A god that the base data never named counts as devotion 0 until now.
  auto entry = worshipList.Find(
      [this](const Ptr<WorshipData>& data) { return data->godsID == static_cast<uint32_t>(tempGodID); });
  if (!entry) {
    entry = worshipList.Add(New<WorshipData>());
    entry->godsID = static_cast<uint32_t>(tempGodID);
  }
  // Worshipping a god also makes it the player's worshipped god, without waiting for new base
  // data.
  worshipGodID = tempGodID;
  const uint32_t now = reply.devout();
  const uint32_t before = entry->devout;
  // From 120 to 150 the message shows "+30"; an unchanged devotion shows "0" without the sign.
  const std::string gain = now == before ? "0" : "+" + std::to_string(now - before);
  AlertMgr::Inst().Show(AlertType::MSG, kMsgDevotionGain, nullptr, gain);
  // Raised while the entry still holds the old devotion, with true as payload when it rose. The
  // Worship event follows once the new value is stored, so its listeners read the new figure.
  Raise(CampRetnType::WorshipEffect, before < now);
  entry->devout = now;
  Raise(CampRetnType::Worship, reply.att());
}

void CampMgr::CampWorshipNotify(const Camp_PrayInfoNotify& notify) {
  MergeWorship(notify.pray_info());
  Raise(CampRetnType::Worship);
}

void CampMgr::ElectionResponse(const Camp_ElectionRsp&) { Raise(CampRetnType::Campaign); }

void CampMgr::VoteResponse(const Camp_VoteRsp& reply) {
  const uint64_t candidate = reply.has_info() ? reply.info().char_id() : 0;
  for (const auto& item : *VoteLibrary()) {
    // Without info no item matches, not even one whose actorId is 0. The Vote event goes out in
    // either case, so the window redraws.
    if (item->actorId != candidate || !reply.has_info()) continue;
    item->voteNum = static_cast<int>(reply.info().votes());
    item->voted = true;
    break;
  }
  Raise(CampRetnType::Vote);
}

void CampMgr::ElectionRankResponse(const Camp_ElectionRankRsp& reply) {
  // The candidate that the player has voted for; the row with this id is marked as voted below.
  votePlayer = reply.charid();
  const Ptr<CampVoteLibrary>& list = VoteLibrary();
  list->ClearAllToCache();
  for (const auto& info : reply.info()) {
    const Ptr<CampVoteItem> item = list->NewItemToEnd();
    item->actorId = info.char_id();
    item->content = info.declare();
    item->vocation = static_cast<RoleVocation>(info.prof());
    item->voted = votePlayer == item->actorId;
    item->rewardNum = static_cast<int>(info.votes_gain());
    item->voteNum = static_cast<int>(info.votes());
    item->level = info.level();
    item->name = info.name();
    item->isMale = info.sex() == 1;
  }
  Raise(CampRetnType::Vote);
}

void CampMgr::ResponseCampChallenge(const Camp_ChallengeRsp& reply) {
  RefusedWithMessage(reply.retcode());
  challengeLeader = reply.is_win();
}

void CampMgr::ResponseWorshipAttrInfo(const Camp_PrayAttrInfoRsp& reply) {
  // The attributes travel in the event alone; nothing is stored here.
  Raise(CampRetnType::WorshipAttr, reply.att());
}

void CampMgr::CampPromotionResponse(const Camp_KnightUpRsp& reply) { RefusedWithMessage(reply.retcode()); }

// Both kinds of duel result end here. The skill cooldowns are cleared before the window opens,
// after a defeat as well as a win, and are passed over when there is no player or skill object.
void CampMgr::ShowDuelResult(bool win) {
  const auto param = New<CampDupResultWinParam>();
  param->win = win;
  const Ref<Player> self = GameData::player();
  if (self && self->GetActorSkill()) self->GetActorSkill()->ClearAllSkillCD();
  UIMgr::Inst().Open(WinID::CampDupResult, param);
}

void CampMgr::CampDupResult(const WCArenaCampChallResult& reply) {
  // Only ACRE_WIN is a win; every other result is shown as a defeat.
  ShowDuelResult(reply.ret() == ARENA_CHALL_RESULT_E::ACRE_WIN);
}

void CampMgr::EnterDuplicateResult(const DupCampProto& challProto) {
  // A result of 0 opens no window. Of the others, 1 is a win and the rest count as a defeat.
  if (challProto.result() == 0) return;
  ShowDuelResult(challProto.result() == 1);
}

}  // namespace kelm
