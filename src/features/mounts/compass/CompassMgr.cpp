/*
 * Keeps the compass's marks, cost item and effects as the server reports them, and takes a journey
 * from the choice of a mark to its request. The full reply replaces everything held; later replies
 * change single entries, and changes that windows show are announced through the Compass event.
 * TryTransport starts the sing and tells the server to prepare, the ready broadcast shows the
 * effect, and only a completed sing asks for the transport. Some replies are applied to what was
 * remembered earlier, in curItemIndex and useItemId, so these must not change between request and
 * reply.
 */
#include "features/mounts/compass/CompassMgr.h"

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Button.h"
#include "config/tables/Item.h"
#include "config/tables/Pandos.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/platform/Preferences.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/windows/UICompass.h"
#include "features/mounts/compass/windows/UICompassMain.h"
#include "features/mounts/windows/CompassWinParam.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/categories/TaskDynamic_110_qingbao.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Character.h"
#include "protocol/Forge.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/Effect.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kSoundUnlock = 580140074;
constexpr int kSoundMark = 580140047;
constexpr int kSoundInlay = 580140024;
constexpr int kMsgMarked = 100615;
constexpr int kMsgNoCompassItem = 100616;
constexpr int kMsgForGood = 100801;
constexpr int kMsgForDays = 100800;
constexpr int kMsgRebornTip = 100915;
constexpr int kFixedInRequests = -1;
constexpr int kSecondsInDay = 86400;

}  // namespace

bool CompassMgr::Init() {
  const auto row = ConfigMgr::GetButtonButtonCfg(transId);
  // The table gives milliseconds: 3000 becomes 3 seconds. Without the row the time is 0 and the
  // start still succeeds.
  transSingTime = row ? static_cast<float>(row->time) / 1000 : 0;
  if (!row) Log::Error("no button row {0} for the compass's sing", transId);
  return true;
}

// Only the effects go here; the marks stay until UnInit or the next full reply.
bool CompassMgr::Reset() {
  EfxData.Clear();
  return true;
}

bool CompassMgr::UnInit() {
  data->ClearAll();
  return true;
}

void CompassMgr::RequestCompassData() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PandosInfoReq()); }

void CompassMgr::RequestUnlock(int index) {
  ProtoBuf::PandosUnlockReq request;
  request.set_index(static_cast<uint32_t>(index));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::RequestRelocate() {
  ProtoBuf::PandosMarkReq request;
  request.set_index(static_cast<uint32_t>(curItemIndex));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::RequestInlay(uint32_t gid) {
  ProtoBuf::PandosInlayReq request;
  request.set_item_idx(gid);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::RequestTransport(int index) {
  ProtoBuf::PandosSendReq request;
  // The fixed mark has index 11 in the library but -1 in requests. Every other index is sent as it
  // is.
  request.set_index(index == CompassItemData::kFixedIndex ? kFixedInRequests : index);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::ReqEffectInfo() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PandosEffectInfoReq()); }

void CompassMgr::ReqEffectActive(uint32_t id, int itemId) {
  // The reply handler takes the name and the days of its message from this item.
  useItemId = itemId;
  ProtoBuf::PandosEffectActivateReq request;
  request.set_itemId(static_cast<uint64_t>(itemId));
  request.set_itemNum(1);
  request.set_effectId(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::ReqEffectUse(uint32_t id) {
  ProtoBuf::PandosEffectUseReq request;
  request.set_effectId(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void CompassMgr::ReqEffectPrepare() { GameNetWork::Inst().SendDataToLogicServer(ProtoBuf::PandosReadySendReq()); }

// The event carries only the kind of change, so listeners fetch the new values themselves. The
// state has to be updated before this is called.
void CompassMgr::Fire(CompassEventType type) {
  auto param = New<CompassEventParam>();
  param->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::Compass, param);
}

void CompassMgr::RecieveCompassInfo(const ProtoBuf::PandosInfoRsp& reply) {
  // A new library replaces the old one, so a mark kept from before is no longer updated and must
  // be looked up again.
  data = New<CompassDataLibrary>();
  for (const ProtoBuf::ChracterPandosPos& pos : reply.pos_list()) {
    auto mark = New<CompassItemData>();
    mark->index = static_cast<int>(pos.index());
    mark->isLocked = pos.is_lock();
    mark->mapID = static_cast<int>(pos.map_id());
    if (pos.has_pos()) mark->mapPosition = Vec3(pos.pos().x(), pos.pos().y(), pos.pos().z());
    data->AddItem(mark);
  }
  // The fixed mark comes from the table and is added before sorting. The order is then 1 to 10 for
  // the player's marks, 11 for this one, and 100 for the reborn mark if the list had one.
  const auto fixed = CompassItemData::Template();
  fixed->index = CompassItemData::kFixedIndex;
  data->AddItem(fixed);
  data->mList.Sort([](const Ptr<CompassItemData>& a, const Ptr<CompassItemData>& b) { return a->index < b->index; });
  costItemID = reply.item_id();
  costItemTimes = reply.lst_times();
  EfxData.Clear();
  curEfx = reply.curEffectId();
  for (const ProtoBuf::PandosEffectInfo& info : reply.effectInfo()) EfxData.Add(CompassEfxData::From(info));
}

void CompassMgr::RecieveCompassUnlock(const ProtoBuf::PandosUnlockRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  // The mark is found by the current selection, which must still be the one whose unlock was
  // requested.
  if (const auto mark = data->GetItemByID(curItemIndex)) mark->isLocked = false;
  AudioMgr::Inst().PlayAudioUI(kSoundUnlock);
  Fire(CompassEventType::CompassItemUnlock);
}

void CompassMgr::RecieveCompassMark(const ProtoBuf::PandosMarkRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  const Vec3 at = reply.has_pos() ? Vec3(reply.pos().x(), reply.pos().y(), reply.pos().z()) : Vec3(0);
  // The reborn mark is updated quietly, without sound, event or message, and must not touch the
  // selected mark.
  if (reply.index() == CompassItemData::kRebornIndex) {
    // The server keeps the reborn mark itself; a list without one has nowhere to keep it.
    if (const auto reborn = data->GetItemByID(CompassItemData::kRebornIndex)) {
      reborn->mapID = static_cast<int>(reply.map_id());
      reborn->mapPosition = at;
    }
    return;
  }
  if (const auto mark = data->GetItemByID(curItemIndex)) {
    // The player's own mark takes its map from the current scene, while the reborn mark takes it
    // from the reply.
    mark->mapID = SceneMgr::Inst().m_sceneID;
    mark->mapPosition = at;
  }
  AudioMgr::Inst().PlayAudioUI(kSoundMark);
  Fire(CompassEventType::CompassItemRelocate);
  AlertMgr::Inst().ShowMsg(kMsgMarked);
}

void CompassMgr::RecieveCompassInlay(const ProtoBuf::PandosInlayRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  costItemID = reply.item_id();
  costItemTimes = reply.lst_times();
  AudioMgr::Inst().PlayAudioUI(kSoundInlay);
  Fire(CompassEventType::CostItemUpdate);
}

void CompassMgr::RecieveCompassSend(const ProtoBuf::PandosSendRsp& reply) {
  if (RefusedWithMessage(reply.ret())) return;
  // The cost item and its count are taken over from the reply and not counted down here.
  costItemID = reply.item_id();
  costItemTimes = reply.lst_times();
  Fire(CompassEventType::CostItemUpdate);
}

bool CompassMgr::DisableTip() const { return Preferences::GetInt(settingKey) == 1; }

void CompassMgr::SetDisableTip(bool value) { Preferences::SetInt(settingKey, value ? 1 : 0); }

void CompassMgr::TryTransport(int index) {
  const auto intelligence = TaskMgr::Inst().dynamic.getDynamicType<TaskDynamic_110_qingbao>(enumTaskDynamic::qingbao);
  if (intelligence && intelligence->HasEmergencyInfoItem(true)) return;
  UIMgr& windows = UIMgr::Inst();
  if (costItemID == 0) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgNoCompassItem, {this, &CompassMgr::OnNoCompassAnswer});
    return;
  }
  // Its callers pass the marks that the window and the map show, so a missing one has nothing to travel to.
  const auto mark = data->GetItemByID(index);
  if (!mark) return Log::Warning("no compass mark {0} to travel to", index);
  // Comes after all the tests, so a journey that cannot start leaves the player's current action
  // alone.
  GameData::Inst().StopAllAction();
  mainBtnTipsParam = New<MainBtnTipsParam>();
  mainBtnTipsParam->callback = {this, &CompassMgr::MainBtnCallback};
  mainBtnTipsParam->btnType = transId;
  // The mark returns as the first argument of MainBtnCallback, which takes the index to travel to
  // from it.
  mainBtnTipsParam->paramObj = mark;
  if (windows.GetWinShow(WinID::MapUI)) {
    windows.Close(WinID::MapUI);
  } else if (windows.GetWinShow(WinID::StarSoul)) {
    windows.Close(WinID::StarSoul);
  }
  MainTipsMgr::Inst().Show(mainBtnTipsParam);
  // Lifts the block of an earlier Stop. Without this, MainBtnCallback would ignore the completed
  // sing and no transport would be requested.
  stopped = false;
  ReqEffectPrepare();
}

// Without a compass, the journey leads to the chooser of compass items.
void CompassMgr::OnNoCompassAnswer(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  UIMgr& windows = UIMgr::Inst();
  // From the map, the compass window is opened through a timer after the map has closed, with the
  // chooser asked for in its parameter. If the compass window is already shown, its chooser is
  // opened directly. With neither shown, nothing happens.
  if (windows.GetWinShow(WinID::MapUI)) {
    windows.Close(WinID::MapUI);
    GameTimer::Inst().AddCallBack({this,
                                   [] {
                                     auto param = New<CompassWinParam>();
                                     param->openCostItemList = true;
                                     UIMgr::Inst().Open(WinID::StarSoul, param);
                                   }},
                                  1);
  } else if (const auto window = windows.GetWin<UICompassMain>(WinID::StarSoul);
             window && windows.GetWinShow(WinID::StarSoul)) {
    window->compass->OnClickCostItem();
  }
}

void CompassMgr::MainBtnCallback(const Any& slot, MainBtnState state) {
  // After Stop, a sing that still reports its end must not send the player away.
  if (stopped) return;
  // Only a break removes the effects early. After a full sing they need no removal, since they
  // were created to last exactly the sing time.
  if (state == MainBtnState::Break) {
    RemoveEffect();
  } else if (state == MainBtnState::Complete) {
    if (const auto mark = As<CompassItemData>(slot)) RequestTransport(mark->index);
  }
}

void CompassMgr::RevEfxBoardCast(const ProtoBuf::PandosReadySendBroadcast& reply) {
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // The current effect follows the broadcast only when it is about this player; another player's
  // effect is shown but not remembered.
  if (me && me->id == reply.cid()) {
    curEfx = reply.effectId();
    ShowTransEffect(GameData::player(), curEfx);
  }
  // The main actor is left out because the block above has already served him; otherwise his
  // effect would be created twice.
  if (const Ref<Actor> other = ActorMgr::Inst().FindActor(reply.cid(), true); other && !other->IsMain()) {
    other->ToPower();
    ShowTransEffect(other, reply.effectId());
  }
}

void CompassMgr::ShowTransEffect(const Ref<Actor>& actor, uint32_t efxId) {
  if (!actor) return;
  // The route finder may show the effect in use before the server has named one.
  const auto row = ConfigMgr::GetPandosEffectCfg(static_cast<int>(efxId));
  if (!row) return;
  AudioMgr::Inst().PlayAudioUI(row->audio);
  for (const std::string& path : row->effect) {
    if (path.empty()) continue;
    const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(path, actor->GetPosition(), transSingTime);
    if (!effect) continue;
    effect->set_rotation(actor->rotation());
    showingEfx.Add(effect);
  }
}

void CompassMgr::RemoveEffect() {
  for (const Ref<Effect>& effect : showingEfx) {
    if (effect) EffectMgr::Inst().RemoveEffect(effect);
  }
  showingEfx.Clear();
}

// Reads the second of two parts as seconds: "1,604800" gives 7 days and "1,90000" gives 1, as part
// days are dropped. A -1 stays -1 for good, and text of another form gives 0.
int CompassMgr::GetItemDay(const std::string& value) {
  const auto parts = Split(value, ',');
  if (parts.size() != 2) return 0;
  const auto seconds = ParseInt(Trim(parts[1]));
  if (!seconds) return 0;
  return *seconds == -1 ? -1 : *seconds / kSecondsInDay;
}

void CompassMgr::RevEffectActive(const ProtoBuf::PandosEffectActivateRsp& reply) {
  if (RefusedWithMessage(reply.retCode()) || !reply.has_effectInfo()) return;
  const ProtoBuf::PandosEffectInfo& info = reply.effectInfo();
  const auto effect = EfxData.Find([&](const Ptr<CompassEfxData>& known) { return known->id == info.effectId(); });
  if (!effect) return;
  // The known entry is changed in place, so the effect keeps its position in the list.
  effect->UpdateRemindTime(info);
  if (const auto item = ConfigMgr::GetItemItemCfg(useItemId)) {
    // A result of 0, for a duration under a day or an unreadable one, shows no message; the event
    // is sent all the same.
    const int days = GetItemDay(item->functionValue);
    if (days == -1) {
      AlertMgr::Inst().ShowMsg(kMsgForGood, item->name);
    } else if (days > 0) {
      AlertMgr::Inst().ShowMsg(kMsgForDays, item->name, days);
    }
  }
  Fire(CompassEventType::ActiveEffect);
}

void CompassMgr::RevEffectUse(const ProtoBuf::PandosEffectUseRsp& reply) {
  if (RefusedWithMessage(reply.retCode())) return;
  curEfx = reply.curEffectId();
  Fire(CompassEventType::UseEffect);
}

void CompassMgr::ShowRebornTip() {
  // The mark of a free rebirth is cleared only after these tests, so a tip held back by the scene
  // is still due at the next call.
  if (DisableTip() || !rebornByFree || !SceneMgr::Inst().EnableTrans()) return;
  rebornByFree = false;
  auto param = New<AlertParam>();
  // The question is its own heading: a title repeating it would say it twice.
  param->content = Utility::getMsgContentFromId(kMsgRebornTip);
  param->alertType1 = AlertReturnType::CANCEL;
  param->alertType2 = AlertReturnType::OK;
  param->callback = {this, &CompassMgr::RebornCallback};
  param->reshowTip = true;
  // The player's choice about showing the tip again goes to RebornSetting, which stores it as the
  // setting that DisableTip reads.
  param->reshowcallback = {this, &CompassMgr::RebornSetting};
  PlayerAction::Reset(true);
  MainTrackerMgr::selectId(0);
  UIMgr::Inst().Open(WinID::Alert, param);
}

void CompassMgr::RebornCallback(AlertReturnType result) {
  if (result != AlertReturnType::OK) return;
  // Set before the window opens, so that code running during the opening already finds it.
  reborn = true;
  UIMgr::Inst().Open(WinID::StarSoul);
}

void CompassMgr::RebornSetting(bool value) { SetDisableTip(value); }

void CompassMgr::SetDefaultEfx() {
  // The first effect is the first one in the server's list. Without effects the current one is
  // kept.
  if (!EfxData.IsEmpty()) curEfx = EfxData.First()->id;
}

void CompassMgr::Stop() {
  GameData::Inst().StopAllAction();
  // Set after the actions are stopped: a break reported during that call still removes the
  // effects, while anything reported later is ignored until the next TryTransport.
  stopped = true;
}

}  // namespace kelm
