/*
 * Keeps the active map in BagGid and derives the hunt from it: the area, the dig prompt and the
 * requests. The player's move update calls UpdateTreasure, which offers the prompt inside the area
 * and withdraws it outside. The prompt's button reports to MainBtnCallback, which starts or breaks
 * off the dig, and the server's notices then confirm, stop or finish it. A finished dig or a
 * deactivated map clears BagGid, and with it the area.
 */
#include "features/mounts/treasure/TreasureMgr.h"

#include <cmath>

#include "config/ConfigMgr.h"
#include "config/tables/Area.h"
#include "config/tables/Constant.h"
#include "config/tables/Treasure.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Clock.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/windows/TreasureWinParm.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "hud/prompts/MainTipsMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgActivated = 100739;
constexpr int kMsgDeactivated = 100740;
constexpr int kMsgInArea = 100721;
constexpr int kMsgDigFinished = 100718;
constexpr int kMsgDigInterrupted = 100719;
constexpr int kCodeDigInterrupted = 1926;
constexpr int kCodeDigRefused = 1928;
constexpr float kInAreaMessageEvery = 10;
constexpr char kNoPlacedArea[] = "The map places no area {0}";

// Used when the active map is set or dropped, so that the area check need not wait for the player
// to walk.
void MoveUpdateNow() {
  if (const Ref<Player> player = GameData::player()) player->SetMoveUpdate(true, true);
}

// Any constant row without its row reads as 0.
int Constant(int id) {
  const auto row = ConfigMgr::GetConstantConstantCfg(id);
  return row ? row->constantdata : 0;
}

}  // namespace

bool TreasureMgr::Reset() {
  firstEnter = false;
  BagGid = nullptr;
  show = false;
  treasureID = 0;
  // A dig cut short by a new login or a reconnection would otherwise block the tips and the icon for good.
  isTreasring = false;
  // Closes the prompt through tempID, which treasureID does not affect.
  ClearCollect();
  return true;
}

void TreasureMgr::Reconnect() {
  if (const Ref<IWin> window = UIMgr::Inst().GetWin(WinID::Treasure); window && window->GetNode()->IsActiveSelf()) {
    UIMgr::Inst().Close(WinID::Treasure);
  }
  Reset();
}

void TreasureMgr::Fire(TreasureRetnType type, Any obj) {
  // One object serves all the events, so the next call overwrites it. A listener that needs the
  // values later must copy them.
  mRetnObj->type = type;
  mRetnObj->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Treasure, mRetnObj);
}

void TreasureMgr::TreasureComposeRequest(uint32_t gid) {
  ProtoBuf::TreasureCompsReq request;
  request.set_item_idx(gid);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TreasureMgr::TreasureActiveRequest(uint32_t gid) {
  ProtoBuf::TreasureActiveReq request;
  request.set_item_idx(gid);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TreasureMgr::TreasureUnActiveRequest() {
  GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::TreasureUnActiveReq());
}

void TreasureMgr::TreasureDigRequest(uint32_t gid) {
  ProtoBuf::TreasureDigReq request;
  request.set_item_idx(gid);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void TreasureMgr::TreasureBreak() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::TreasureDigBreak()); }

int TreasureMgr::TreasureID() {
  // Worked out anew on each call, so a map whose count has fallen to 0 stops leading anywhere even
  // while BagGid still holds it.
  treasureID = BagGid && BagGid->num != 0 ? BagGid->areaid : 0;
  return treasureID;
}

int TreasureMgr::Distance() {
  // The negative start value means not yet read. A missing row gives 0, which is kept as well and
  // not looked up again.
  if (distance < 0) distance = Constant(kArea);
  return distance;
}

bool TreasureMgr::IsTreasure(uint32_t gid) const { return BagGid && BagGid->gid == gid; }

void TreasureMgr::SetTreasureID(int gid) {
  if (gid == 0) return;
  // A gid that is not in the bag, or not a common item, leaves the active map as it was.
  if (const auto item = As<BagCommonItem>(BagMgr::Inst().GetBagItemFromGID(static_cast<uint32_t>(gid)))) BagGid = item;
}

void TreasureMgr::TreasureActiveInfoRequest() {
  for (const Ptr<BagItem>& item : BagMgr::Inst().BagCommonLibrary()->mList) {
    if (const auto common = As<BagCommonItem>(item); common && common->actived()) {
      BagGid = common;
      return;
    }
  }
}

bool TreasureMgr::UpdateTreasure() {
  const int area = TreasureID();
  if (area == 0) {
    show = false;
    return false;
  }
  const auto placed = SceneJsonMgr::Inst().GetArea(area);
  if (!placed || !placed->data || placed->data->point.IsEmpty()) {
    Log::Error(kNoPlacedArea, area);
    return false;
  }
  if (!placed->conf || placed->conf->belongToSceneID != SceneMgr::Inst().m_sceneID) return false;
  if (VerifyTreasure()) {
    // The message shows at once on the first entry, then at most every ten seconds. The countdown
    // runs only inside the area and leaving does not reset it: after 4 seconds inside, a return
    // has 6 left.
    if (time <= 0) {
      time = kInAreaMessageEvery;
      AlertMgr::Inst().ShowMsg(kMsgInArea);
    } else {
      time -= Clock::DeltaTime();
    }
    // Runs on each update inside the area, under the same id while the map stays the same.
    StartCollect();
    show = true;
    return true;
  }
  show = false;
  ClearCollect();
  return false;
}

bool TreasureMgr::VerifyTreasure() {
  const auto placed = SceneJsonMgr::Inst().GetArea(TreasureID());
  const Ref<Player> player = GameData::player();
  if (!placed || !placed->data || placed->data->point.IsEmpty() || !player) return false;
  const Vec3 centre = sjo::asVector3(placed->data->point.First());
  const Vec3 at = player->GetPosition();
  // Height is left out, so a player above or below the point counts as near. Offsets of 3 and 4
  // give a distance of 5, which is inside a radius of 5, as the edge counts.
  const float dx = centre.x - at.x, dz = centre.z - at.z;
  return std::sqrt(dx * dx + dz * dz) <= placed->data->radius;
}

void TreasureMgr::StartCollect() {
  // The constant is in milliseconds: 3500 gives 3.5 seconds. The cast before the division keeps
  // the fraction.
  const float seconds = static_cast<float>(Constant(kTime)) / 1000;
  // The area's id doubles as the prompt's id. It is kept because ClearCollect may have to close
  // the prompt after the active map has gone.
  tempID = static_cast<uint64_t>(TreasureID());
  mainBtnTipsParam = New<MainBtnTipsParam>();
  mainBtnTipsParam->callback = {this, &TreasureMgr::MainBtnCallback};
  mainBtnTipsParam->btnType = kDigButton;
  mainBtnTipsParam->progressTime = seconds;
  MainTipsMgr::Inst().AddButtonId(kDigButton, tempID, nullptr, {this, &TreasureMgr::MainBtnCallback}, seconds);
}

void TreasureMgr::ClearCollect() {
  // 0 means that no prompt is open, so repeated calls do no harm.
  if (tempID != 0) {
    MainTipsMgr::Inst().TryClose(tempID);
    tempID = 0;
  }
  show = false;
}

void TreasureMgr::StopCollect() {
  if (const Ref<Player> player = GameData::player()) player->ToIdle();
  ClearCollect();
}

void TreasureMgr::ClearTreasureData() {
  BagGid = nullptr;
  show = false;
  treasureID = 0;
  // Comes last, so that the check it brings on already finds no active map.
  MoveUpdateNow();
}

void TreasureMgr::MainBtnCallback(const Any&, MainBtnState state) {
  switch (state) {
    case MainBtnState::Click:
      isTreasring = true;
      SkillClicked();
      break;
    // A full progress bar sends nothing; the outcome of the dig comes as a notice from the server.
    case MainBtnState::Complete:
      isTreasring = false;
      StopCollect();
      break;
    case MainBtnState::Break:
      isTreasring = false;
      // The server is told first, then the prompt is offered again, since the player still has the
      // map and may retry.
      TreasureBreak();
      StartCollect();
      if (const Ref<Player> player = GameData::player()) player->ToIdle();
      break;
    case MainBtnState::CDing:
      break;
  }
}

void TreasureMgr::SkillClicked() {
  // The player starts digging before the server answers; a refusal in TreasureDigResponse returns
  // the player to idle.
  if (const Ref<Player> player = GameData::player()) player->ToCollect(-1);
  if (BagGid) TreasureDigRequest(BagGid->gid);
}

void TreasureMgr::NotifyByServer(int state) {
  if (state == kDigRunning) {
    isTreasring = true;
  } else if (state == kDigStopped) {
    isTreasring = false;
    StopCollect();
  } else if (state == kDigFinished) {
    // The finished map is spent, so it is dropped as the active one. Other states than these three
    // change nothing.
    isTreasring = false;
    AlertMgr::Inst().ShowMsg(kMsgDigFinished);
    ClearTreasureData();
  }
}

void TreasureMgr::TreasureActiveResponse(const ProtoBuf::TreasureActiveRsp& reply) {
  AlertMgr::Inst().ShowMsg(kMsgActivated);
  // Set before the event, so listeners and the window's parameters below see the new map.
  SetTreasureID(static_cast<int>(reply.item_idx()));
  Fire(TreasureRetnType::Active);
  MoveUpdateNow();
  const Ref<IWin> window = UIMgr::Inst().GetWin(WinID::Treasure);
  if (window && window->GetNode()->IsActiveSelf()) return;
  auto param = New<TreasureWinParm>();
  param->treasureID = TreasureID();
  param->gid = BagGid;
  UIMgr::Inst().Open(WinID::Treasure, param);
}

void TreasureMgr::TreasureUnActiveResponse() {
  AlertMgr::Inst().ShowMsg(kMsgDeactivated);
  // The prompt is closed before the map is dropped, and the event goes out last, when no map is
  // active.
  StopCollect();
  ClearTreasureData();
  Fire(TreasureRetnType::UnActive);
}

void TreasureMgr::TreasureItemNotify(const ProtoBuf::TreasureItemIdxNotify& reply) {
  SetTreasureID(static_cast<int>(reply.item_idx()));
}

void TreasureMgr::TreasureDigResponse(const ProtoBuf::TreasureDigRsp& reply) {
  if (Refused(reply.retcode())) StopCollect();
}

void TreasureMgr::TreasureNotify(const ProtoBuf::TreasureDigNotice& reply) {
  // The state is applied and announced before the code is looked at. Code 0 ends there; any other
  // stops the dig, though only two of them show a message.
  NotifyByServer(reply.state());
  Fire(TreasureRetnType::Notify, reply.state());
  if (reply.retcode() == 0) return;
  if (reply.retcode() == kCodeDigInterrupted) {
    AlertMgr::Inst().ShowMsg(kMsgDigInterrupted);
  } else if (reply.retcode() == kCodeDigRefused) {
    Refused(reply.retcode());
  }
  StopCollect();
}

int TreasureMgr::GetCameraDistanceByGid(const Ptr<BagItem>& gid) {
  if (!gid) return 0;
  const auto row = ConfigMgr::GetTreasureComposeCfg(gid->id());
  return row ? GetCameraDistanceByGid(row->quality) : 0;
}

int TreasureMgr::GetCameraDistanceByGid(int quality) {
  // A quality outside 1 to 3 looks up id 0, which reads as 0 unless the table has such a row.
  const int id = quality == 1   ? kNormalDistanceID
                 : quality == 2 ? kRareDistanceID
                 : quality == 3 ? kLegendDistanceID
                                : 0;
  return Constant(id);
}

}  // namespace kelm
