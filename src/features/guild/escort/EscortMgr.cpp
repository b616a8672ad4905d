/*
 * Keeps the player's caravan run in step with the server and drives what hangs on it: the tracker,
 * the route to the cart, the repair button and the reaction game. Server messages update the
 * library, and Dispatch then tells listeners what kind of change it was. AddEscort empties the
 * list before it stores a run, and readers fetch that run through oneItem, which drops an overdue
 * one and may return null. lastUid remembers the cart before, so that SetUid can move a route from
 * it to the new cart. The reaction game goes from OpenQte to its window and back through
 * QteCloseRetn.
 */
#include "features/guild/escort/EscortMgr.h"

#include <cmath>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/OpeningTimes.h"
#include "config/lookups/Texts.h"
#include "config/tables/Activity.h"
#include "config/tables/Guildescort.h"
#include "config/tables/Huoyuedu.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Collections.h"
#include "engine/scene/Clock.h"
#include "features/guild/GuildData.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/GainTipsMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "protocol/GuildWar.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Property.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

// The values of teamConvoy.
constexpr int kGuildRun = 2;
// The lowest button count, so buttonNum[0] describes the game with three buttons.
constexpr int kFewestQteButtons = 3;

constexpr int kOwnActivity = 650202001;
constexpr int kGuildActivity = 650202003;
constexpr int kPresident = 1;
constexpr int kVicePresident = 2;
// Compared with a strict greater-than: level 10 is still closed, level 11 is open.
constexpr uint32_t kEscortOpensAfterLevel = 10;

constexpr float kSubmitReach = 6;     // world units from the submit NPC
constexpr float kTalkReach = 10;      // between the cart and the submit NPC, for the NPC's strip
constexpr float kThousandths = 1000;  // the radii of the escort rows
constexpr uint32_t kQteOpen = 1;
constexpr uint32_t kQteClose = 2;

constexpr int kSoundSubmit = 580140034;
constexpr int kSoundRobbers = 580140080;
constexpr std::string_view kRepairEffect = "Effect/Task/efx_guild_03";
constexpr float kRepairEffectSeconds = 3;

constexpr int kMsgReceived = 100398;
constexpr int kMsgRunEnded = 100399;
constexpr int kMsgSpedUp = 100402;
constexpr int kMsgRepaired = 100403;
constexpr int kMsgContribution = 100418;

// What the server's notice of a run means for the client.
constexpr uint32_t kNoticeStarted = 1;
constexpr uint32_t kNoticeFailed = 2;
constexpr uint32_t kNoticeLost = 3;
constexpr uint32_t kNoticeHandedIn = 4;
constexpr uint32_t kNoticeRefreshed = 6;
constexpr uint32_t kRobbersGone = 2;

// A run without its config row counts as the player's own, and TrackerOf then names the own
// tracker.
bool IsGuildRun(const EscortItem& run) {
  const auto row = run.config();
  return row && row->teamConvoy == kGuildRun;
}

int TrackerOf(const EscortItem& run) { return IsGuildRun(run) ? EscortMgr::kGuildTracker : EscortMgr::kOwnTracker; }

// Without a membership the duty is 0, which matches neither president nor vice-president.
int PlayerDuty() {
  const auto membership = GuildData::Instance().UnionSyncData();
  return membership ? membership->union_duty() : 0;
}

uint32_t PlayerGuild() {
  const auto membership = GuildData::Instance().UnionSyncData();
  return membership ? membership->union_id() : 0;
}

// The hall data may not be there yet, or may lack its mgr part; both read as level 0.
int GuildEscortLevel() {
  const auto hall = GuildData::Instance().UnionHallData();
  return hall && hall->has_mgr() ? hall->mgr().escort_lev() : 0;
}

// Whether the daily activity that the activity row names is running now; false if it names none.
bool ActivityRuns(int activityRow) {
  const auto row = ConfigMgr::GetHuoyueduActiveCfg(activityRow);
  if (!row || row->args.empty()) return false;
  // The row keeps the daily activity's id as text. Text that is not a number counts as an activity
  // that is not running.
  const auto key = ParseInt(Trim(row->args));
  return key && ConfigMgrEx::isInTime(ConfigMgr::GetActivityDailyCfg(*key));
}

void PlaySound(int id) { AudioMgr::Inst().PlayAudioUI(id, id); }

}  // namespace

// --- EscortItem --------------------------------------------------------------------------------------------------

void EscortItem::SetData(const ProtoBuf::EscortData& data) {
  uid = data.escort_cid();
  configid = static_cast<int>(data.escort_id());
  pathid = static_cast<int>(data.path_id());
  pos = {data.posX(), data.posY(), data.posZ()};
  mapid = static_cast<int>(data.map_id());
  repaired = data.repair_flag();
  time = static_cast<uint32_t>(data.time_tick());
  recvlevel = data.level();
  // These two are the client's own state and are not part of the message. Items may come back from
  // the library's cache, so without the reset a new run could start in the middle of the former
  // run's reaction game.
  qteRandomTime = 0;
  isSpeeding = false;
}

Row<GuildescortEscortConfig> EscortItem::config() const { return ConfigMgr::GetGuildescortEscortCfg(configid); }

Row<GuildescortPathConfig> EscortItem::pathConfig() const { return ConfigMgr::GetGuildescortPathCfg(pathid); }

Row<GuildescortQteConfig> EscortItem::qteConfig() const { return ConfigMgr::GetGuildescortQteCfg(EscortMgr::kQteRow); }

const GuildescortQteButtonNumConfig* EscortItem::qteNumConfig() const {
  const auto row = qteConfig();
  if (!row || qteNum < kFewestQteButtons) return nullptr;
  // The test above keeps this from going negative. Five buttons give index 2, which needs at least
  // three entries in buttonNum; a count beyond the table gives null.
  const int index = static_cast<int>(qteNum) - kFewestQteButtons;
  return index < row->buttonNum.Count() ? &row->buttonNum[index] : nullptr;
}

// Holds the server's clock against the run's start, both in seconds. With a start of 1000 and a
// limit of 1800, the run still stands at 2800 and is overdue at 2801. The first test keeps the
// unsigned subtraction from wrapping when the clock is behind the start. Without a config row the
// limit is 0, so the run lapses a second after its start.
bool EscortItem::isOutTime() const {
  const uint32_t now = GameData::Inst().CurTime();
  if (now <= time) return false;
  const auto row = config();
  const int64_t limit = row ? row->timeLimit : 0;
  return static_cast<int64_t>(now - time) > limit;
}

// --- EscortLibrary -----------------------------------------------------------------------------------------------

EscortLibrary::EscortLibrary() : guildtime(Clock::Now()), owntime(Clock::Now()) {}

// Not a plain getter: an overdue run is removed first, along with its tracker, and its uid goes
// into lastUid. Callers must test for null even if a run was there a moment ago.
Ptr<EscortItem> EscortLibrary::oneItem() {
  ClearOutTimeItem();
  return mList.IsEmpty() ? nullptr : mList[0];
}

// Looks without clearing overdue runs. RemoveEscort depends on that: it is called from
// ClearOutTimeItem, and a search through oneItem would call the clearing again from inside itself.
Ptr<EscortItem> EscortLibrary::GetEscortItem(uint64_t uid) const {
  for (const Ptr<EscortItem>& item : mList) {
    if (item->uid == uid) return item;
  }
  return nullptr;
}

void EscortLibrary::ClearOutTimeItem() {
  // Backwards, so that a removal does not shift items still to be visited. The count is tested
  // again in case a removal took out more than one.
  for (int i = mList.Count() - 1; i >= 0; --i) {
    if (i < mList.Count() && mList[i]->isOutTime()) RemoveEscort(mList[i]->uid);
  }
}

void EscortLibrary::AddEscort(const ProtoBuf::EscortData* data) {
  // Must come before the list is emptied, or the old cart's uid would be lost and SetUid could not
  // move the route on. With no run held, lastUid keeps the uid from an earlier removal.
  if (const Ptr<EscortItem> current = oneItem()) lastUid = current->uid;
  ClearAllToCache();
  // No data means no run: uid 0 finds nothing in the emptied list, so RemoveEscort takes down both
  // trackers.
  if (!data) return RemoveEscort(0);

  const Ptr<EscortItem> run = NewItemToEnd();
  run->SetData(*data);
  const auto row = run->config();
  targetList = {row ? row->convoyId : 0};
  // The run must already be in the list and filled, since AddSubmit fetches it through oneItem.
  // False means that the cart is not yet at the submit NPC, and the tracker starts at stage 0,
  // where a tap leads to the cart.
  if (!AddSubmit(run->mapid, run->pos)) {
    MainTrackerMgr::Inst().InitTracker(TrackerOf(*run), 0, nullptr, &targetList, nullptr,
                                       {this, &EscortLibrary::ClickEscortEvent}, TrackState::None,
                                       row ? row->timeLimit : 0, run->time);
  }
  EscortMgr::Inst().SetUid(run->uid);
}

void EscortLibrary::AddEscort(const ProtoBuf::EscortCharInfoRsp& reply) {
  AddEscort(reply.has_escort_data() ? &reply.escort_data() : nullptr);
  mOwnTimes = reply.char_times();
  mGuildTimes = reply.union_times();
  // The counts and their stamps are set together, because OwnTimes and GuildTimes judge a count by
  // the date of its stamp.
  owntime = guildtime = GameData::Inst().CurDateTime();
}

void EscortLibrary::RemoveEscort(uint64_t uid) {
  if (const Ptr<EscortItem> run = GetEscortItem(uid)) {
    // Read before the item goes to the cache, while it still surely describes this run.
    const int tracker = TrackerOf(*run);
    RemoveToCache(run);
    lastUid = uid;
    MainTrackerMgr::Inst().RemoveTracker(tracker);
    return;
  }
  // With no such run held, its kind is unknown, so both trackers go.
  MainTrackerMgr::Inst().RemoveTracker(EscortMgr::kGuildTracker);
  MainTrackerMgr::Inst().RemoveTracker(EscortMgr::kOwnTracker);
}

// Tells whether the cart has reached the submit NPC of its path, and for an own run also turns the
// tracker to that NPC. The NPC's place comes from the scene data, not from a live actor, so the
// answer does not need the NPC to be loaded.
bool EscortLibrary::AddSubmit(int mapid, Vec3 pos) {
  const Ptr<EscortItem> run = oneItem();
  if (!run) return false;
  const auto path = run->pathConfig();
  const int npcId = path ? path->relatedNpcId : 0;
  const Ptr<PlacedNpc> placed = SceneJsonMgr::Inst().GetNpc(npcId, 0);
  if (!placed || !placed->conf || !placed->data) {
    Log::Error("Cant find npc={0}", npcId);
    return false;
  }
  // Positions can be compared only within one scene, so the map is tested before the distance.
  if (mapid != placed->conf->belongToSceneID) return false;
  if (ActorMgr::distance(pos - sjo::asVector3(placed->data->pos), ActorMgr::kHeightTolerance) > kSubmitReach) {
    return false;
  }
  // A guild run gets the answer alone; its tracker and the route stay as they are.
  if (IsGuildRun(*run)) return true;

  auto& trackers = MainTrackerMgr::Inst();
  // Stage 1 is the way to the NPC. The test keeps repeated position updates from setting up the
  // same tracker again and again.
  if (trackers.GetCurStage(EscortMgr::kOwnTracker) != 1) {
    targetList = {npcId};
    const auto row = run->config();
    trackers.InitTracker(EscortMgr::kOwnTracker, 1, nullptr, &targetList, nullptr,
                         {this, &EscortLibrary::ClickSubmitEvent}, TrackState::None, row ? row->timeLimit : 0,
                         run->time);
  }
  // Whoever follows the cart is led on to the NPC.
  if (MapFindCross::Inst().targetCid == run->uid) ClickSubmitEvent();
  return true;
}

// The position is tested against the submit NPC but not stored; with updateSubmit false the call
// does nothing.
void EscortLibrary::UpdateEscortPos(int mapid, Vec3 position, bool updateSubmit) {
  if (updateSubmit) AddSubmit(mapid, position);
}

void EscortLibrary::ClickEscortEvent() {
  const Ptr<EscortItem> run = oneItem();
  // The tap can come after the run has lapsed; then the trackers are taken down and no route
  // starts.
  if (!run) return RemoveEscort(0);
  // Where the cart is out of sight, the route asks the server for its place, and the answer starts the route again.
  MapFindCross::Inst().StartEscort(0, kZero, run->uid);
}

void EscortLibrary::ClickSubmitEvent() {
  const Ptr<EscortItem> run = oneItem();
  if (!run) return;
  const auto path = run->pathConfig();
  MapFindCross::Inst().StartNpc(path ? path->relatedNpcId : 0, 0, 0);
}

// Leaves the trackers and the static lastUid alone; Reset clears the latter itself.
void EscortLibrary::Clear() {
  ClearAllToCache();
  mGuildTimes = mOwnTimes = 0;
}

uint32_t EscortLibrary::OwnTimes() const {
  // The stored count is not reset at midnight; it merely reads as 0 once the day differs from that
  // of its stamp.
  return GameData::Inst().CurDateTime().Day() == owntime.Day() ? mOwnTimes : 0;
}

void EscortLibrary::OwnTimes(uint32_t value) {
  mOwnTimes = value;
  owntime = GameData::Inst().CurDateTime();
}

uint32_t EscortLibrary::GuildTimes() const {
  const DateTime today = GameData::Inst().CurDateTime();
  const int todayWeekday = static_cast<int>(today.DayOfWeek());
  const int stampWeekday = static_cast<int>(guildtime.DayOfWeek());
  if (todayWeekday == stampWeekday) return mGuildTimes;
  if (stampWeekday > todayWeekday) return 0;
  return today.Day() - guildtime.Day() <= 6 ? mGuildTimes : 0;
}

void EscortLibrary::GuildTimes(uint32_t value) {
  mGuildTimes = value;
  guildtime = GameData::Inst().CurDateTime();
}

// --- EscortMgr: the module ---------------------------------------------------------------------------------------

bool EscortMgr::Init() {
  InitConfig();
  return true;
}

bool EscortMgr::Reset() {
  m_escortLib.Clear();
  // This and lastUid are static, so clearing the library does not reach them. A leftover lastUid
  // could make SetUid redirect a route on account of a run from before the reset.
  EscortActor::qteTime = 0;
  EscortLibrary::lastUid = 0;
  return true;
}

bool EscortMgr::UnInit() {
  guildConfigDict.Clear();
  return true;
}

void EscortMgr::InitConfig() {
  for (const auto& row : ConfigMgr::Inst().GuildescortEscort.configs()) {
    // The first row of a monster id wins; later rows with the same id are passed over.
    if (!guildConfigDict.Contains(row->relatedMonsterId)) guildConfigDict.Set(row->relatedMonsterId, row);
  }
}

int EscortMgr::targetNpc() {
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  if (!run) return 0;
  const auto path = run->pathConfig();
  return path ? path->relatedNpcId : 0;
}

// --- The questions of the NPC window -----------------------------------------------------------------------------

bool EscortMgr::IsOwnEscortInTime() const { return ActivityRuns(kOwnActivity); }

bool EscortMgr::IsGuildEscortInTime() const { return ActivityRuns(kGuildActivity); }

// Neither activity configured means neither runs, so no run is offered.
bool EscortMgr::isEscortInTime() const {
  // The own activity opens the offer to everyone, whatever their duty. While just the guild
  // activity runs, an ordinary member is offered nothing.
  if (IsOwnEscortInTime()) return true;
  const int duty = PlayerDuty();
  return IsGuildEscortInTime() && (duty == kPresident || duty == kVicePresident);
}

bool EscortMgr::IsEscortOpen() const {
  return GameData::playerProperty()->GetAttr(PlayerAttr::P_LEVEL) > kEscortOpensAfterLevel;
}

bool EscortMgr::isOpenEscort(int configid) const {
  const auto row = ConfigMgr::GetGuildescortEscortCfg(configid);
  // The level must exceed the limit: a limit of 2 needs escort level 3, and a limit of 0 shuts out
  // a player without hall data.
  return row && GuildEscortLevel() > row->escortLevelLimit;
}

// An NPC qualifies in two ways: as the one that offers runs, while a run may be offered, or as the
// submit NPC of the current run once the cart is near. The second way measures between live
// actors, so it fails while either of them is not in the scene.
bool EscortMgr::IsEscortNpc(int npcId) {
  if (npcId == kEscortNpc && isEscortInTime()) return true;
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  if (!run) return false;
  const auto path = run->pathConfig();
  if (!path || path->relatedNpcId != npcId) return false;
  const Ref<Actor> cart = ActorMgr::Inst().FindActor<EscortActor>(run->uid, false);
  const Ref<NPC> npc = ActorMgr::Inst().GetNPCbyId(npcId);
  if (!cart || !npc) return false;
  return glm::distance(cart->GetPosition(), npc->GetPosition()) <= kTalkReach;
}

// Draws an index into buttonNum by weight. With weights 20, 0 and 30, a draw of 19 gives index 0
// and a draw of 20 gives index 2. A missing or empty row also gives 0, which callers cannot tell
// from a drawn 0.
int EscortMgr::GetQTEIndex(int configId) const {
  const auto row = ConfigMgr::GetGuildescortQteCfg(configId);
  if (!row || row->buttonNum.IsEmpty()) return 0;
  int total = 0;
  for (const auto& count : row->buttonNum) total += count.RefreshWeight;
  const int r = Utility::getRandData(0, total);
  int running = 0;
  for (int i = 0; i < row->buttonNum.Count(); ++i) {
    running += row->buttonNum[i].RefreshWeight;
    // Greater, not equal: a row of weight 0 is never drawn, and the last row has its share.
    if (running > r) return i;
  }
  return 0;
}

// Offers the repair button for the first cart of the player's guild within reach, and tells
// whether it did. The reach and the repaired flag come from the held run, while the button carries
// the uid of the cart that was found.
bool EscortMgr::EscortRepair() {
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  if (!run) return false;
  const auto row = run->config();
  const uint32_t guild = PlayerGuild();
  const Vec3 me = GameData::playerProperty()->position;
  for (const Ref<Actor>& cart : ActorMgr::Inst().GetActorList(enumSceneSpriteType::ESCORTActor)) {
    const uint32_t cartGuild = cart->GetProperty()->unionID();
    // Guild 0 means no guild. Without this test a player and a cart that both have none would
    // count as guildmates.
    if (cartGuild == 0 || cartGuild != guild) continue;
    const float reach = row ? static_cast<float>(row->maxguardRadius) : 0;
    // The radius is in thousandths of a world unit: at 8000, a cart 7.9 units away qualifies and
    // one at 8 does not. Without a config row the reach is 0 and no cart passes.
    if (glm::distance(me, cart->GetPosition()) * kThousandths >= reach || run->repaired) continue;
    const auto which = New<EscortRepairParam>();
    which->uid = cart->GetProperty()->id;
    MainTipsMgr::Inst().AddButtonId(kRepairButton, which->uid, Any(which), {this, &EscortMgr::RepairButton}, 0);
    return true;
  }
  return false;
}

void EscortMgr::RepairButton(const Any& parameter, MainBtnState state) {
  // The button reports other states too; the repair window opens on a click alone.
  if (state != MainBtnState::Click) return;
  const auto cart = As<EscortRepairParam>(parameter);
  if (!cart) return;
  const auto opened = New<EscortRepairParam>();
  opened->uid = cart->uid;
  UIMgr::Inst().Open(WinID::EscortRepair, opened);
}

// --- Requests ----------------------------------------------------------------------------------------------------

void EscortMgr::RequestEscortRecv(int configid) {
  ProtoBuf::EscortReceiveReq request;
  request.set_escort_id(static_cast<uint32_t>(configid));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EscortMgr::RequestEscortQte(bool isOpen) {
  ProtoBuf::EscortQteReq request;
  request.set_operate(isOpen ? kQteOpen : kQteClose);
  // Just the opening carries the length of the round. Without a run or a matching button count the
  // request still goes out, with the time left unset.
  if (isOpen) {
    if (const Ptr<EscortItem> run = m_escortLib.oneItem()) {
      if (const auto* count = run->qteNumConfig()) request.set_time_sec(static_cast<uint32_t>(count->Duration));
    }
  }
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// The server knows which speed-up it grants; the index is not sent.
void EscortMgr::RequestEscortSpeedUp(int) { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::EscortSpeedupReq()); }

void EscortMgr::RequestEscortRepair(int index) {
  ProtoBuf::EscortRepairReq request;
  request.set_repair_index(static_cast<uint32_t>(index));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void EscortMgr::RequestEscortSubmit() {
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_SUBMIT,
                                            ProtoBuf::EscortSubmitReq());
}

void EscortMgr::RequestEscortItemInfo() {
  // The body is of the same type as a submit's; the command id alone tells the two requests apart,
  // so it has to be given explicitly.
  GameNetWork::Inst().SendDataToLogicServer(ClientToServerCmd::CLIENT_TO_SERVER_ESCORT_GET_INFO,
                                            ProtoBuf::EscortSubmitReq());
}

void EscortMgr::RequestEscortAllInfo() {
  // Below the opening level nothing is asked, so no reply comes to fill the library.
  if (!IsEscortOpen()) return;
  GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::EscortCharInfoReq());
}

// --- Replies -----------------------------------------------------------------------------------------------------

void EscortMgr::Dispatch(EscortRetnType type) {
  // One object serves all these events, and the next Dispatch overwrites its type. A listener has
  // to read the type during the event and not keep the object for later.
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Escort, Any(mRetnObj));
}

void EscortMgr::EscortRecvRetn(const ProtoBuf::EscortReceiveRsp& reply) {
  // Stored before the event goes out, so that listeners who ask for the run find the new one.
  m_escortLib.AddEscort(reply.has_escort_data() ? &reply.escort_data() : nullptr);
  AlertMgr::Inst().ShowMsg(kMsgReceived);
  EscortActor::qteTime = 0;
  Dispatch(EscortRetnType::Recved);
}

void EscortMgr::EscortQteRetn(const ProtoBuf::EscortQteRsp& reply) {
  if (reply.retcode() != 0) return;
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  // Opening and closing use the same request type. QteCloseRetn lowers isSpeeding, so an answer to
  // the closing does not start another game.
  if (run && run->isSpeeding) OpenQte();
}

void EscortMgr::EscortSpeedupRetn(const ProtoBuf::EscortSpeedupRsp&) {
  AlertMgr::Inst().ShowMsg(kMsgSpedUp);
  Dispatch(EscortRetnType::Speedup);
}

void EscortMgr::EscortRepairRetn(const ProtoBuf::EscortRepairRsp&) {
  AlertMgr::Inst().ShowMsg(kMsgRepaired);
  if (const Ptr<EscortItem> run = m_escortLib.oneItem()) {
    // Stops EscortRepair from offering the button again; the flag holds until the server's next
    // data replaces it.
    run->repaired = true;
    const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(std::string(kRepairEffect), kRepairEffectSeconds);
    if (effect) {
      // If the cart is not in the scene, the effect is left without a target to follow.
      if (const Ref<Actor> cart = ActorMgr::Inst().FindActor(run->uid, false)) effect->SetFollowTarget(cart);
    }
  }
  Dispatch(EscortRetnType::Repair);
}

void EscortMgr::EscortSubmitRetn(const ProtoBuf::EscortSubmitRsp&) {
  // The run is not removed here; that happens when EscortInfoNotify gets the notice that it was
  // handed in.
  PlaySound(kSoundSubmit);
  Dispatch(EscortRetnType::Submit);
}

void EscortMgr::EscortItemInfoRetn(const ProtoBuf::EscortInfoRsp& reply) {
  if (reply.retcode() != 0) return;
  // Storing the run also moves a route that followed the previous cart on to this one.
  m_escortLib.AddEscort(reply.has_escort_data() ? &reply.escort_data() : nullptr);
  if (reply.has_escort_data()) {
    const ProtoBuf::EscortData& data = reply.escort_data();
    // Tested after the run is stored, because SetUid may just have moved the route to this cart.
    // The route starts again with the map and position that ClickEscortEvent had to leave at zero.
    if (MapFindCross::Inst().targetCid == data.escort_cid()) {
      MapFindCross::Inst().StartEscort(static_cast<int>(data.map_id()), {data.posX(), data.posY(), data.posZ()},
                                       data.escort_cid());
    }
  }
  Dispatch(EscortRetnType::Info);
}

void EscortMgr::EscortAllInfoRetn(const ProtoBuf::EscortCharInfoRsp& reply) {
  // A refusal leaves the held run and both counts untouched, and no event goes out.
  if (reply.retcode() != 0) return;
  m_escortLib.AddEscort(reply);
  Dispatch(EscortRetnType::Info);
}

void EscortMgr::EscortInfoNotify(const ProtoBuf::EscortNotifyInfo& reply) {
  const uint32_t operate = reply.operate();
  // These two notices store a run; whatever else comes removes it. A value without a constant
  // here, such as 5, ends the run with neither message nor sound.
  if (operate == kNoticeStarted || operate == kNoticeRefreshed) {
    m_escortLib.AddEscort(reply.has_escort_data() ? &reply.escort_data() : nullptr);
    return Dispatch(EscortRetnType::Info);
  }
  if (operate == kNoticeFailed || operate == kNoticeLost) AlertMgr::Inst().ShowMsg(kMsgRunEnded);
  if (operate == kNoticeHandedIn) PlaySound(kSoundSubmit);
  m_escortLib.RemoveEscort(reply.escort_cid());
  Dispatch(EscortRetnType::Del);
}

void EscortMgr::EscortAddUnionContribution(const ProtoBuf::EscortAddUnionContri& reply) {
  GainTipsMgr::Inst().ShowGainTips(Utility::getMsgContentFromId(kMsgContribution, " +" + ToText(reply.value())));
}

void EscortMgr::EscortMonsterState(const ProtoBuf::EscortRobberNotify& reply) {
  // A status other than 2 sounds the alarm and does nothing more. Once the robbers are gone, the
  // reaction game opens if the cart is still marked as speeding.
  if (reply.status() != kRobbersGone) return PlaySound(kSoundRobbers);
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  if (run && run->isSpeeding) OpenQte();
}

void EscortMgr::SetUid(uint64_t escort_cid) {
  const uint64_t last = EscortLibrary::lastUid;
  MapFindCross& route = MapFindCross::Inst();
  // With last 71 and new cart 85, a route that follows 71 goes on to 85, while one that follows 40
  // is left alone. The test for 0 matters because a route without a target could otherwise match
  // an empty lastUid.
  if (last == 0 || last == escort_cid || route.targetCid != last) return;
  route.targetCid = escort_cid;
  Log::Info("ChgUid = {0}", escort_cid);
}

// --- The reaction game -------------------------------------------------------------------------------------------

bool EscortMgr::GameMayOpen() {
  const UIMgr& windows = UIMgr::Inst();
  // An open game window does not block the game, so a new round can open over the last one.
  return !windows.isHaveUIOpened() || windows.GetWinShow(WinID::Qte);
}

void EscortMgr::OpenQte() {
  const Ptr<EscortItem> run = m_escortLib.oneItem();
  if (!run) return;
  // A window opened while the server was asked (a tap on the main screen as the last round closed): the game is put
  // off, unplayed, and comes again after the next stretch of driving.
  if (!GameMayOpen()) return QteCloseRetn(static_cast<int>(run->qteNum), false);
  const auto* count = run->qteNumConfig();
  qteParam->closeRetn = {this, &EscortMgr::QteCloseRetn};
  // A negative duration becomes 0 before the cast; otherwise -1 would turn into 4294967295.
  // Without a matching row the time is 0 as well.
  qteParam->outTime = count ? static_cast<uint32_t>(std::max(count->Duration, 0)) : 0;
  qteParam->showCount = static_cast<int>(run->qteNum);
  UIMgr::Inst().Open(WinID::Qte, qteParam);
}

void EscortMgr::QteCloseRetn(int num, bool isSuccess) {
  // The closing is sent after a win, a loss and a postponed game alike, and ahead of the speed-up
  // request.
  RequestEscortQte(false);
  if (const Ptr<EscortItem> run = m_escortLib.oneItem()) {
    // Lowered so that a late reply or the robbers' departure does not open the game again through
    // OpenQte.
    run->isSpeeding = false;
    run->qteRandomTime = 0;
  }
  EscortActor::qteTime = 0;
  // Turns the button count back into an index from 0: five buttons give 2.
  if (isSuccess) RequestEscortSpeedUp(num - kFewestQteButtons);
}

}  // namespace kelm
