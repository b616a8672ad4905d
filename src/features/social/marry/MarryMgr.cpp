/*
 * Holds the marriage state, sends the marriage requests and turns the server's replies into state,
 * messages, windows and UI_Marry events. The spouse is an entry of the friend list, so it can be
 * found only while that list holds the player. A proposal and a spouse's call each store their
 * data first, and the later answer sends it back. GetMarryInfo judges separately, from team, scene
 * and friend list, whether an application's conditions are met.
 */
#include "features/social/marry/MarryMgr.h"

#include "base/Text.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Efx.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "features/activities/ActivityMgr.h"
#include "features/camp/CampMgr.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryItemData.h"
#include "features/social/windows/WinSocialParam.h"
#include "features/team/UITeamMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Social.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kRowConditions = 5;
constexpr int kConstNeedCloseness = 130100259;
constexpr int kConstFireworks = 130100260;
constexpr int kMsgDivorced = 101016;
constexpr int kMsgSpouseOnline = 101020;
constexpr float kCallPromptSeconds = 30;

// Returns null both when there is no friend list yet and when the id is not in it.
Ptr<SocialItem> FindFriend(uint64_t id) {
  const auto friends = SocialMgr::Inst().FriendLibrary();
  if (!friends) return nullptr;
  for (const Ptr<SocialItem>& item : *friends) {
    if (item->actorID == id) return item;
  }
  return nullptr;
}

Vector3PB ToWire(Vec3 place) {
  Vector3PB pos;
  pos.set_x(place.x);
  pos.set_y(place.y);
  pos.set_z(place.z);
  return pos;
}

}  // namespace

MarryMgr::MarryMgr() : mainBtnTipsParam(New<MainBtnTipsParam>()), mRetnObj(New<MarryRetnObj>()) {}

// Lets the next spouse info show the online message again.
bool MarryMgr::Reset() {
  first = false;
  return true;
}

// One object is reused for every event, so a listener that keeps it will see its type change with
// the next one.
void MarryMgr::Announce(MarryRetnType type) {
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Marry, mRetnObj);
}

void MarryMgr::RequestSpouseInfo() { GameNetWork::Inst().SendDataToLogicServer(CWSpouseInfoReq()); }

void MarryMgr::RequestApply(uint64_t partner) {
  CWMarryApplyReq request;
  request.set_charId(partner);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void MarryMgr::RequestDivorce() { GameNetWork::Inst().SendDataToLogicServer(CWDivorceApplyReq()); }

// Answers the proposal stored last by ResponsePropose, whose proposeID tells the server which one
// is meant.
void MarryMgr::RequestAgree(bool yes) {
  CWMarryEchoRsp request;
  request.set_charId(proposeID);
  request.set_retcode(yes ? CWMarryEchoRsp::EChoType::Agree : CWMarryEchoRsp::EChoType::Reject);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void MarryMgr::RequestCallSpouse() {
  CWCallSpouseReq request;
  request.set_pos(ToWire(GameData::Inst().m_playerProperty->position));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Sends back the map and position that CallSpouseNotify stored, not the player's own.
void MarryMgr::RequestEchoSpouse() {
  CLEchoSpouseCallReq request;
  request.set_mapId(mapID);
  request.set_pos(ToWire(pos));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void MarryMgr::ResponseSpouseInfo(const WCSpouseInfoRsp& reply) {
  spouse = FindFriend(reply.spouseCharId());
  // Only the first reply after Reset can show this. If the spouse is offline then, first is set
  // all the same, and a later reply stays silent.
  if (spouse && spouse->online && !first) AlertMgr::Inst().ShowMsg(kMsgSpouseOnline, spouse->name);
  first = true;
  marryTime = reply.marryTime();
  Announce(MarryRetnType::SpouseInfo);
}

// Announced after a refusal too, so listeners must not take the Apply event for success. The other
// replies that carry a retcode announce nothing when refused.
void MarryMgr::ResponseApply(const WCMarryApplyRsp& reply) {
  RefusedWithMessage(reply.retcode());
  Announce(MarryRetnType::Apply);
}

void MarryMgr::ResponseDivorce(const WCDivorceApplyRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  AlertMgr::Inst().ShowMsg(kMsgDivorced);
  // Cleared before the event, so that listeners already find no spouse.
  spouse = nullptr;
  Announce(MarryRetnType::Divorce);
}

void MarryMgr::ResponsePropose(const WCMarryEchoReq& reply) {
  // Stored before the window opens, because MarryMainUI::Open reads proposeName.
  proposeID = reply.charId();
  proposeName = reply.charName();
  UIMgr::Inst().Open(WinID::Marry);
}

void MarryMgr::NotifyMarry(const WCMarryNotify& notice) {
  // Set first: the window and the listeners of the event below may read the new spouse.
  spouse = FindFriend(notice.charId());
  const auto param = New<WinSocialParam>();
  param->parentIndex = 5;
  param->childIndex = 0;
  UIMgr::Inst().Open(WinID::Social, param);
  Announce(MarryRetnType::ApplyNotify);
  ShowEffect();
}

void MarryMgr::ResponseCallSpouse(const WCCallSpouseRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  Announce(MarryRetnType::CallSpouse);
}

void MarryMgr::ResponseEchoSpouse(const LCEchoSpouseCallRsp& reply) {
  if (RefusedWithMessage(reply.retcode())) return;
  Announce(MarryRetnType::EchoCall);
}

void MarryMgr::ChangeInfo(const LCSpouseChange& notice) {
  // Notices about other players are ignored.
  if (notice.playerId() != GameData::Inst().m_playerProperty->id) return;
  spouse = FindFriend(notice.spouseId());
}

void MarryMgr::CallSpouseNotify(const WCECallSpouseNotify& notice) {
  mapID = notice.mapId();
  if (notice.has_pos()) pos = Vec3(notice.pos().x(), notice.pos().y(), notice.pos().z());
  // In these places the call gets no prompt, and therefore no timer and no answer.
  const auto& scene = SceneMgr::Inst();
  if (scene.IsPrison() || scene.IsDuplicate() || ActivityMgr::Inst().IsInCampWarScene() ||
      InstanceMgr::Inst().IsCloudTrain()) {
    return;
  }
  mainBtnTipsParam->callback = {this, &MarryMgr::MainBtnCallback};
  mainBtnTipsParam->btnType = MainBtnType::MarrySend;
  mainBtnTipsParam->waitTime = GameData::Inst().CurMilliTime();
  MainTipsMgr::Inst().Show(mainBtnTipsParam);
  GameTimer::Inst().AddCallBack({this, &MarryMgr::TimerCallBack}, kCallPromptSeconds);
  // Marks that the timer entry exists, so MainBtnCallback knows whether there is one to remove.
  m_callPending = true;
}

// Runs when the prompt was left unanswered: it closes the prompt and removes its own timer entry,
// and nothing is sent to the server.
void MarryMgr::TimerCallBack() {
  MainTipsMgr::Inst().Close(MainBtnType::MarrySend);
  GameTimer::Inst().DelCallBack({this, &MarryMgr::TimerCallBack});
  m_callPending = false;
}

void MarryMgr::MainBtnCallback(const Any&, MainBtnState state) {
  // Other states leave the prompt and its timer running. Break and Complete both end the wait, but
  // only Complete accepts the call.
  if (state != MainBtnState::Break && state != MainBtnState::Complete) return;
  if (m_callPending) GameTimer::Inst().DelCallBack({this, &MarryMgr::TimerCallBack});
  m_callPending = false;
  if (state == MainBtnState::Complete) RequestEchoSpouse();
}

// Starts the firework and schedules CloseEffect after the time given in the effect's row. Without
// a row only a warning is logged, and no timer is left behind.
void MarryMgr::ShowEffect() {
  const auto row = ConfigMgr::GetEfxEffectCfg(ConfigMgrEx::GetConstant(kConstFireworks));
  if (!row) {
    Log::Warning("the wedding firework {0} has no effect row", ConfigMgrEx::GetConstant(kConstFireworks));
    return;
  }
  const auto show = New<FireworkMgr::FireworkRetnObj>();
  show->type = FireworkMgr::FireworkRetnType::ShowFirework;
  show->obj = row->effect;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Firework, show);
  GameTimer::Inst().AddCallBack({this, &MarryMgr::CloseEffect}, row->time);
}

void MarryMgr::CloseEffect() {
  const auto stop = New<FireworkMgr::FireworkRetnObj>();
  stop->type = FireworkMgr::FireworkRetnType::CloseFirework;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Firework, stop);
  GameTimer::Inst().DelCallBack({this, &MarryMgr::CloseEffect});
}

bool MarryMgr::ShowMarry(int npcId) const { return npcId == kMarryNpc; }

// Takes the member at index 1, the same one GetMarryInfo judges, or returns 0 if there is none.
uint64_t MarryMgr::PartnerId() {
  const auto member = UITeamMgr::Inst().TeamInfoLib()->GetItemAtIndex(1);
  return member ? member->cid : 0;
}

// Returns the manager's own list, whose five entries are created once and updated in place by each
// call. In order they stand for being leader, a following team of two, sex and single state, camp,
// and closeness.
const List<Ptr<MarryItemData>>& MarryMgr::GetMarryInfo() {
  const auto row = ConfigMgr::GetUiMarriageCfg(kRowConditions);
  const std::vector<std::string> pieces = Split(row ? row->notesContent : std::string(), ';');
  // The first four texts are set only here, on the first call; the fifth is rewritten below each
  // time, with the required closeness put in.
  if (marryInfo.IsEmpty()) {
    // Five conditions whatever the row holds, so that every mark has its place.
    for (int i = 0; i < kConditionCount; ++i) {
      const auto condition = marryInfo.Add(New<MarryItemData>());
      if (static_cast<size_t>(i) < pieces.size()) condition->desc = pieces[i];
    }
  }
  const std::string closeness = ToText(ConfigMgrEx::GetConstant(kConstNeedCloseness));
  marryInfo[4]->desc = Utility::changeEnterString(
      Utility::getContentFromString(pieces.size() > 4 ? pieces[4] : std::string(), closeness));

  auto& team = UITeamMgr::Inst();
  if (team.TeamId == 0) {
    // Outside a team nothing can be judged, and the marks of an earlier team must not let an application through.
    for (const auto& condition : marryInfo) condition->showtrue = MarryItemData::kNotMet;
    return marryInfo;
  }
  const auto& members = *team.TeamInfoLib();
  marryInfo[0]->showtrue = team.isLeader() ? MarryItemData::kMet : MarryItemData::kNotMet;
  const auto second = members.GetItemAtIndex(1);
  // Needs exactly two members with the second one following; in a team of three it is not met even
  // if the second follows.
  marryInfo[1]->showtrue =
      members.GetItemCount() == 2 && second && second->isFollow() ? MarryItemData::kMet : MarryItemData::kNotMet;
  if (!second) {
    marryInfo[2]->showtrue = MarryItemData::kNotMet;
    marryInfo[3]->showtrue = MarryItemData::kUnknown;
    marryInfo[4]->showtrue = MarryItemData::kUnknown;
    return marryInfo;
  }
  const auto& self = *GameData::Inst().m_playerProperty;
  // Found only while the partner is present as an actor. Otherwise the camp is marked unknown, and
  // the second-sex and single condition counts as not met.
  const Ref<RemotePlayer> partner =
      ActorMgr::Inst().FindActor<RemotePlayer>(second->cid, enumSceneSpriteType::REMOTEPLAYER);
  if (partner) {
    const Property& record = *partner->GetProperty();
    marryInfo[2]->showtrue =
        record.sex() != self.sex() && record.spauseName.empty() ? MarryItemData::kMet : MarryItemData::kNotMet;
    const int camp = CampMgr::Inst().CampID();
    // Camp 0 never counts as a match, even if both players have it.
    marryInfo[3]->showtrue =
        static_cast<int>(record.campID()) == camp && camp != 0 ? MarryItemData::kMet : MarryItemData::kNotMet;
  } else {
    marryInfo[2]->showtrue = MarryItemData::kNotMet;
    marryInfo[3]->showtrue = MarryItemData::kUnknown;
  }
  // Comes from the friend list, so it is judged even when the partner is out of sight. With 500
  // required, 499 fails and 500 passes; someone who is not a friend fails.
  const Ptr<SocialItem> friendEntry = FindFriend(second->cid);
  marryInfo[4]->showtrue = friendEntry && friendEntry->intimacy >= ConfigMgrEx::GetConstant(kConstNeedCloseness)
                               ? MarryItemData::kMet
                               : MarryItemData::kNotMet;
  return marryInfo;
}

}  // namespace kelm
