/*
 * Runs two contests: the ranked arena against offered opponents, and the duel between two players.
 * Arena replies fill the library and the player's own card, then open a window or raise UI_Arena;
 * results arrive by ChallResultNotify or EnterDuplicateResult, and both end in OpenResult. A duel
 * goes from a request through the reply, the ready notice and a timed confirmation to the result
 * panel. The steps share state kept on the manager: the ready notice has to store the rival's id
 * and name before the confirmation and the result text use them.
 */
#include "features/instances/arena/ArenaMgr.h"

#include "combat/ActorSkill.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Arena.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "features/chat/ChatItem.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/arena/ArenaResultWinParam.h"
#include "features/instances/arena/CompetitionParam.h"
#include "features/instances/arena/UICompeteResult.h"
#include "features/mounts/compass/CompassMgr.h"
#include "hud/loading/LoadingMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Instances.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/InterfaceRoot.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kDuelReadySeconds = 130100195;  // constant
constexpr int kMsgDuelChallenger = 100733;
constexpr int kMsgDuelChallenged = 100734;
constexpr int kMsgDuelWon = 100735;
constexpr int kMsgDuelLost = 100736;
constexpr int kMsgDuelDraw = 100737;
constexpr int kSoundDuelWon = 580140318;
constexpr int kSoundDuelLost = 580140319;
constexpr int kNameColour = 5;  // of HandlerFontColor
constexpr const char* kCompeteResultPanel = "UI/Prefab/Arena/CompeteResult";

// Called when a challenge is accepted and again when the result opens, so cooldowns are carried
// neither into the fight nor out of it.
void EndSkillCooldowns() {
  const Ref<Player> self = GameData::player();
  if (self && self->GetActorSkill()) self->GetActorSkill()->ClearAllSkillCD();
}

}  // namespace

void ArenaMgr::ArenaInfoRequset() { GameNetWork::Inst().SendDataToLogicServer(CWArenaRankInfoReq()); }

// Cards, rank and count are stored before the window opens, so that it finds them in place.
void ArenaMgr::ArenaInfoResponse(const WCArenaRankInfoRsp& reply) {
  SetNetData(reply.arenaRankInfo());
  MyArenaInfo()->rank = static_cast<int>(reply.rankId());
  MyArenaInfo()->remainNum = static_cast<int>(reply.times());
  UIMgr::Inst().Open(WinID::Arena);
}

void ArenaMgr::ArenaRefreshOppRequset() { GameNetWork::Inst().SendDataToLogicServer(CWArenaUpdateOpponentInfoReq()); }

// Opens nothing: a window that already shows is told by the event. The count of challenges keeps
// the value from the last ArenaInfoResponse.
void ArenaMgr::ArenaRefreshOppResponse(const WCArenaUpdateOpponentInfoRsp& reply) {
  SetNetData(reply.arenaRankInfo());
  MyArenaInfo()->rank = static_cast<int>(reply.rank());
  Announce(ArenaRetnType::Refresh);
}

void ArenaMgr::ArenaTopListRequset() { GameNetWork::Inst().SendDataToLogicServer(CWArenaTopListReq()); }

void ArenaMgr::ArenaTopListResponse(const WCArenaTopListRsp&) {}

void ArenaMgr::ArenaChallRequset(const Ptr<ArenaItem>& opponent) {
  CWArenaChallReq request;
  request.set_rankId(static_cast<uint32_t>(opponent->rank));
  // The id alone does not tell who is meant, since for a robot it is a row of the robot table; the
  // type has to go with it.
  request.set_type(opponent->type);
  request.set_dstId(opponent->id);
  GameNetWork::Inst().SendDataToLogicServer(request);
  // Stays up until ArenaChallResponse closes it, which it does before looking at the result, so a
  // refusal does not leave it hanging.
  LoadingMgr::Inst().SetChrysanthemum(LoadingMgr::UseBg::Bg1, LoadingMgr::DurType::Normal);
}

void ArenaMgr::ArenaChallResponse(const WCArenaChallRsp& reply) {
  LoadingMgr::Inst().CloseChrysanthenum();
  if (reply.ret() != 0) return;
  // Remembered for LoadSceneFinished, which brings the player back to the arena window after the
  // fight. A refused challenge never gets here.
  lastUIisArena = true;
  EndSkillCooldowns();
}

void ArenaMgr::ChallResultNotify(const WCArenaChallResult& reply) {
  // The diamonds and the winning streak are not part of the window's parameter, so they have to be
  // stored here before OpenResult.
  SetShowBestDiamond(static_cast<int>(reply.diamond()));
  combo = static_cast<int>(reply.continue_win());
  // The own rank stays the one before the fight, for the result window to compare with.
  OpenResult(reply.ret() == ARENA_CHALL_RESULT_E::ACRE_WIN, static_cast<int>(reply.rankId()),
             static_cast<int>(reply.score()));
}

// Here 1 is a win; in the fight's own result 0 is.
void ArenaMgr::EnterDuplicateResult(const DupArenaProto* arena) {
  // A result of 0, which is also what an unset number reads as, opens no window. Any value other
  // than 0 and 1 counts as a loss.
  if (!arena || arena->result() == 0) return;
  combo = static_cast<int>(arena->continue_win());
  OpenResult(arena->result() == 1, static_cast<int>(arena->rankId()), static_cast<int>(arena->score()));
}

void ArenaMgr::OpenResult(bool win, int rank, int point) {
  const auto param = New<ArenaResultWinParam>();
  param->win = win;
  param->rank = rank;
  param->point = point;
  EndSkillCooldowns();
  UIMgr::Inst().Open(WinID::ArenaResult, param);
}

void ArenaMgr::StartChallRequest() { GameNetWork::Inst().SendDataToLogicServer(Duplicate_StartChallengeReq()); }

void ArenaMgr::StartChallResponse(const Duplicate_StartChallengeRsp& reply) {
  if (reply.retcode() == 0) Announce(ArenaRetnType::Start);
}

void ArenaMgr::SendStartMessage() { Announce(ArenaRetnType::Start); }

void ArenaMgr::LoadSceneFinished() {
  // The flag survives the loading of the fight's own map and of the login scene, and the first
  // ordinary scene uses it up. So: challenge accepted, flag set; arena map loaded, flag kept; back
  // outside, flag cleared and the info requested, whose reply opens the arena window.
  if (!lastUIisArena) return;
  const SceneMgr& scenes = SceneMgr::Inst();
  if (SceneMgr::isDuplicateMap(scenes.m_sceneID) || scenes.isInLoginScene()) return;
  lastUIisArena = false;
  ArenaInfoRequset();
}

void ArenaMgr::CompeteReq(const Ptr<ChatItem>& item) {
  ProtoBuf::CompeteReq request;
  ChatContentInfo content;
  content.set_describes(item->GetSendText());
  // The request names no rival in a field of its own; it carries the text of the chat item as its
  // single entry.
  request.chat_content().Add(content);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void ArenaMgr::CompeteRsp(const ProtoBuf::CompeteRsp& reply) { RefusedWithMessage(reply.ret()); }

void ArenaMgr::CompeteReplyReq(uint64_t challengerId) {
  CompassMgr::Inst().Stop();
  ProtoBuf::CompeteReplyReq request;
  request.set_charid(challengerId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// An accepted reply changes nothing here; the duel goes on when CompeteReadyNotify arrives.
void ArenaMgr::CompeteReplyRsp(const ProtoBuf::CompeteReplyRsp& reply) { RefusedWithMessage(reply.ret()); }

// Handles both sides of a duel, and ensure() tells the challenger from the challenged. The card is
// filled without type or rank, so these stay 0 and IsPlayer() is false for it.
void ArenaMgr::CompeteReadyNotify(const ProtoBuf::CompeteReadyNotify& notice) {
  const ArenaRankInfo& info = notice.charInfo();
  const auto other = New<ArenaItem>();
  other->id = info.dstId();
  other->level = static_cast<int>(info.lv());
  other->name = info.dstName();
  other->sex = static_cast<int>(info.sex());
  other->vocation = static_cast<int>(info.prof());
  other->fightforce = static_cast<int>(info.fight());
  if (info.has_facade()) other->facade = New<CharFacadeProto>(info.facade());
  other->modelScale = kDuelModelScale;

  isCompeteChallenger = notice.ensure();
  // Kept on the manager because CompeteEnsureReq is called by the timer without arguments, and
  // CompeteResult needs the name after the fight.
  competerID = other->id;
  competerName = other->name;
  AlertMgr::Inst().ShowMsg(isCompeteChallenger ? kMsgDuelChallenger : kMsgDuelChallenged, other->name);

  const auto param = New<CompetitionParam>();
  param->otherInfo = other;
  UIMgr::Inst().Open(WinID::Compete, param);
  const int seconds = ConfigMgrEx::GetConstant(kDuelReadySeconds);
  // Runs one second after the configured time: a constant of 5 would give 6 seconds. The timer is
  // set on both sides, and CompeteEnsureReq decides which of them sends.
  GameTimer::Inst().AddCallBack({this, &ArenaMgr::CompeteEnsureReq}, static_cast<float>(seconds + 1));
}

void ArenaMgr::CompeteEnsureReq() {
  // Only the challenger confirms, so the two clients do not both send a confirmation for one duel.
  if (!isCompeteChallenger) return;
  ProtoBuf::CompeteEnsureReq request;
  request.set_charid(competerID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void ArenaMgr::CompeteEnsureRsp(const ProtoBuf::CompeteEnsureRsp& reply) {
  // A refusal takes down the window that CompeteReadyNotify opened; otherwise it stays.
  if (RefusedWithMessage(reply.ret())) UIMgr::Inst().Close(WinID::Compete);
}

void ArenaMgr::CompeteResult(const ProtoBuf::CompeteResult& notice) {
  // A result that arrives outside a duel instance is ignored.
  if (!InstanceMgr::Inst().IsCompeteInstance()) return;
  switch (notice.result()) {
    case 0:
      competePicture = "UI/Texture/jingji_pingju";
      // A draw names the rival and plays no sound, unlike a win or a loss.
      competeText = Utility::getMsgContentFromId(kMsgDuelDraw, UIUtility::HandlerFontColor(kNameColour, competerName));
      break;
    case 1:
      competePicture = "UI/Texture/jingji_zhansheng";
      competeText = Utility::getMsgContentFromId(kMsgDuelWon);
      AudioMgr::Inst().PlayAudioUI(kSoundDuelWon, kSoundDuelWon);
      break;
    case 2:
      competePicture = "UI/Texture/jingji_shibai";
      competeText = Utility::getMsgContentFromId(kMsgDuelLost);
      AudioMgr::Inst().PlayAudioUI(kSoundDuelLost, kSoundDuelLost);
      break;
    default:
      AlertMgr::Inst().Show(AlertType::MSG, "The duel's result could not be read.");
      // Leaves before the panel is loaded; otherwise it would show the picture and text of an
      // earlier duel.
      return;
  }
  // The panel comes back through a callback that gets no result, which is why picture and text
  // wait in members until ShowCompeteResult reads them.
  ResMgr::Inst().Load(ABType::Prefab, kCompeteResultPanel, {this, &ArenaMgr::ShowCompeteResult});
}

void ArenaMgr::ShowCompeteResult(const std::string&, const Any& loaded) {
  const Ref<Node> panel = As<Node>(loaded);
  if (!panel) return;
  const Ref<UICompeteResult> result = panel->GetComponent<UICompeteResult>();
  if (!result) {
    // A panel without its component could not be filled, so it is destroyed and not left in the
    // scene.
    panel->Destroy();
    return;
  }
  panel->SetLocalZ(InterfaceDepth::kPopups);
  result->Show(competePicture, competeText);
}

const Ptr<ArenaLibrary>& ArenaMgr::Lib() {
  // Made on first use, so callers can use the result without testing for null.
  if (!lib) lib = New<ArenaLibrary>();
  return lib;
}

// Each call copies the player's current attributes into the one card. The rank and the count of
// challenges are not among them and keep what the last replies stored, so callers may set these
// through the returned pointer.
const Ptr<ArenaItem>& ArenaMgr::MyArenaInfo() {
  if (!myArenaInfo) myArenaInfo = New<ArenaItem>();
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  myArenaInfo->level = static_cast<int>(self->level());
  myArenaInfo->fightforce = static_cast<int>(self->GetAttr(PlayerAttr::P_FIGHT_POWER));
  myArenaInfo->id = self->id;
  myArenaInfo->name = self->name;
  myArenaInfo->vocation = static_cast<int>(self->prof());
  myArenaInfo->sex = static_cast<int>(self->sex());
  // Left empty on purpose: a card without a look shows the player's own figure.
  myArenaInfo->facade = nullptr;
  return myArenaInfo;
}

void ArenaMgr::SetShowBestDiamond(int diamonds) {
  showBestDiamond = diamonds;
  // Derived from the same number, so the two agree: 0 diamonds means no new best.
  isBest = diamonds != 0;
}

const List<Row<ArenaRankawardConfig>>& ArenaMgr::GetRewardConfig() {
  if (configs.IsEmpty()) InitRewardConfig(false);
  return configs;
}

void ArenaMgr::InitRewardConfig(bool clear) {
  // Without clear a filled list is left as it is; with clear it is built anew from the table.
  // References handed out by GetRewardConfig see the new rows, as the list object stays the same.
  if (clear) configs.Clear();
  if (!configs.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().ArenaRankaward.configs()) configs.Add(row);
  configs.Sort(
      [](const Row<ArenaRankawardConfig>& x, const Row<ArenaRankawardConfig>& y) { return x->PrizeId < y->PrizeId; });
}

int ArenaMgr::GetMyRewardPrizeId() {
  const int rank = MyArenaInfo()->rank;
  for (const auto& row : ConfigMgr::Inst().ArenaRankaward.configs()) {
    // Both ends belong to the row, and arenaDown is the smaller number: a row from 11 to 20 covers
    // rank 15. The first fitting row in table order wins, and 0 means that no row covers the rank.
    if (row->arenaDown <= rank && rank <= row->arenaUp) return row->PrizeId;
  }
  return 0;
}

void ArenaMgr::SetNetData(const List<ArenaRankInfo>& entries) {
  // The old offer is dropped as a whole, and cards are added in the order sent; sorting is left to
  // SortByRank.
  Lib()->Clear();
  for (const ArenaRankInfo& entry : entries) {
    const auto card = New<ArenaItem>();
    card->id = entry.dstId();
    card->type = entry.type();
    card->rank = static_cast<int>(entry.rankId());
    if (card->IsPlayer()) {
      // A rival who sent no look wears his calling's own clothes: a card without one would show the player's figure.
      card->facade = entry.has_facade() ? New<CharFacadeProto>(entry.facade()) : New<CharFacadeProto>();
      card->level = static_cast<int>(entry.lv());
      card->name = entry.dstName();
      card->fightforce = static_cast<int>(entry.fight());
      card->sex = static_cast<int>(entry.sex());
      card->vocation = static_cast<int>(entry.prof());
    } else {
      // A robot the table does not know is left out, rather than shown as a blank card that cannot be fought.
      const auto robot = ConfigMgr::GetArenaRobotCfg(static_cast<int>(entry.dstId()));
      // The lookup narrows a 64-bit id to int, so a large one could land on a real row: 4294967297
      // would turn into 1. The test of the full id rules that out.
      if (!robot || entry.dstId() > INT32_MAX) {
        Log::Warning("the arena offers robot {0}, which is in no table", entry.dstId());
        continue;
      }
      card->level = robot->robotLv;
      card->name = robot->robotname;
      card->fightforce = robot->sword;
      card->sex = robot->sex;
      card->vocation = robot->robotProfession;
      card->facade = New<CharFacadeProto>();
      // The robot's equip list holds the weapon first and the clothes second; a missing entry
      // takes GetOr's fallback.
      card->facade->set_weapon_id(static_cast<uint32_t>(robot->equip.GetOr(0)));
      card->facade->set_clothes_id(static_cast<uint32_t>(robot->equip.GetOr(1)));
    }
    Lib()->AddItem(card);
  }
}

void ArenaMgr::Announce(ArenaRetnType type) {
  // One object serves all announcements, so a listener has to read the type during the event; if
  // it kept the pointer, the next call would change the type under it.
  retnObj->m_Type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Arena, retnObj);
}

// The result is a three-way sign, not a less-than: -1 and 1 would both count as true, so it cannot
// be passed to std::sort as it is.
int ArenaCompare::Compare(const Ptr<ArenaItem>& x, const Ptr<ArenaItem>& y) const {
  if (y->rank < x->rank) return 1;
  if (x->rank < y->rank) return -1;
  return 0;
}

void ArenaLibrary::SortByRank() { mList.Sort(ArenaCompare()); }

}  // namespace kelm
