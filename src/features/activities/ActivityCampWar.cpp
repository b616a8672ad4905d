// The camp war's half of the activity manager: entering and leaving the war's map, the ranking, the scores, the kill
// streaks and the end of the war with its rewards.
#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagMgr.h"
#include "features/camp/CampDupResultWinParam.h"
#include "features/camp/CampFightComboInst.h"
#include "features/camp/CampMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Camp.h"
#include "protocol/Records.h"
#include "ui/framework/UIMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using ProtoBuf::CampWarMember;

constexpr int kTopRewardItem = 180111001;  // shown to the first ten
constexpr int kTopRewardPlaces = 10;

// Puts the larger number first: Order(7, 3) is -1. It compares instead of subtracting, since an
// unsigned difference would wrap.
int Order(uint32_t x, uint32_t y) { return x > y ? -1 : x < y ? 1 : 0; }

// Ids below NoIDMax pass without a table row; others need one among the items or the equipment.
bool KnownItem(int id) {
  return id < BagMgr::NoIDMax || ConfigMgr::GetItemItemCfg(id) || ConfigMgr::GetEquipEquipCfg(id);
}

}  // namespace

// Ranks by score, then kills, then fewer deaths, then the player's own camp. Deaths go in swapped:
// with equal scores and kills, 2 deaths against 4 calls Order(4, 2), which is -1 and puts the 2
// first. Zero leaves a tie.
int ActivityMgr::CampFightCmp::Compare(const CampWarMember& x, const CampWarMember& y) const {
  if (const int order = Order(x.score(), y.score())) return order;
  if (const int order = Order(x.killNum(), y.killNum())) return order;
  if (const int order = Order(y.deathNum(), x.deathNum())) return order;
  const auto own = static_cast<uint32_t>(CampMgr::Inst().CampID());
  const bool xOwn = x.campId() == own;
  const bool yOwn = y.campId() == own;
  if (xOwn != yOwn) return xOwn ? -1 : 1;
  return 0;
}

int ActivityMgr::CampFightCmp::operator()(const Ptr<CampWarMember>& x, const Ptr<CampWarMember>& y) const {
  return Compare(*x, *y);
}

bool ActivityMgr::IsInCampWarScene() const { return SceneMgr::Inst().m_sceneID == kWarSceneId; }

void ActivityMgr::RequestToCampWarScene() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CampWarEnterReq()); }

void ActivityMgr::ResponseCampWar(const ProtoBuf::CampWarEnterRsp& reply) { Refused(reply.result()); }

void ActivityMgr::RequestLeaveCampWar() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CampWarLeaveReq()); }

void ActivityMgr::ResponseLeaveCampWar(const ProtoBuf::CampWarLeaveRsp& reply) { Refused(reply.result()); }

void ActivityMgr::RequestCampWarInfo() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CampWarInfoReq()); }

void ActivityMgr::ResponseCampWarInfo(const ProtoBuf::CampWarInfoRsp& reply) {
  // Both the list and the player's own entry are stored before the event goes out, so that its
  // listeners find the new ranking.
  SetCampWarMemberInfo(reply.memberList());
  myInfo = New<CampWarMember>(reply.selfInfo());
  Dispatch(ActivityRetnType::CampWar);
}

void ActivityMgr::RequestCampScore() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CampWarTotalScoreReq()); }

void ActivityMgr::CampWarNotify(const ProtoBuf::CampWarTotalScoreRefresh& reply) {
  CampWarBrightScore = static_cast<int>(reply.campLightScore());
  CampWarDarkScore = static_cast<int>(reply.campDarkScore());
  Dispatch(ActivityRetnType::CampWarNotify);
}

// Stores the result first, then builds the rewards and opens the result window last. The window's
// parameter is passed with nothing filled in, so the outcome is kept in this manager's fields.
void ActivityMgr::CampWarFinishNotify(const ProtoBuf::CampWarFinishNotify& reply) {
  winCampID = static_cast<int>(reply.winnerCampId());
  myInfo = New<CampWarMember>(reply.selfInfo());
  SetCampWarMemberInfo(reply.topList());
  rankID = static_cast<int>(reply.selfTopIndex());

  BagMgr& bag = BagMgr::Inst();
  campWarReward.Clear();
  const auto merge = [&](const ProtoBuf::CampWarReward& reward) {
    for (const ProtoBuf::ItemProtoInfo& entry : reward.itemList()) {
      const int id = static_cast<int>(entry.item_id());
      // An item that is already in the list only grows: 3 from the rank reward and 2 from the
      // winner's reward become one entry of 5, which keeps the net data of the first.
      if (const int at = campWarReward.FindIndex([&](const Ptr<BagItem>& item) { return item->id() == id; }); at >= 0) {
        campWarReward[at]->num += entry.item_num();
        continue;
      }
      // An id that no table knows is logged and left out, and the remaining rewards still go in.
      if (!KnownItem(id)) {
        Log::Warning("the camp war rewards item {0}, which is in no table", id);
        continue;
      }
      const Ptr<BagItem> item = bag.NewBagItemFromId(id, entry.item_num(), ItemBindType::OutBind);
      item->InitNetData(entry);
      campWarReward.Add(item);
    }
  };
  if (reply.has_selfRankReward()) merge(reply.selfRankReward());
  if (reply.has_selfWinnerReward()) merge(reply.selfWinnerReward());
  // Added directly and not through merge, so it gets an entry of its own, with an amount of 0.
  if (rankID <= kTopRewardPlaces) campWarReward.Add(bag.NewBagItemFromId(kTopRewardItem, 0, ItemBindType::OutBind));

  UIMgr::Inst().Open(WinID::CampFightResult, New<CampDupResultWinParam>());
}

void ActivityMgr::CampWarContinuousNotify(const ProtoBuf::CampWarContinuousKiLL& reply) {
  // A single kill is no streak; the text starts at two.
  if (reply.count() > 1) CampFightComboInst::addText(ToText(reply.count()));
}

// Sorts on each call, as the list is stored in the order it came. The reference is to the member
// itself, so the next SetCampWarMemberInfo changes what a caller holds.
const List<Ptr<CampWarMember>>& ActivityMgr::CampWarMemberInfo() {
  campWarMemberInfo.Sort(cmp);
  return campWarMemberInfo;
}

// Replaces the whole list with copies, which do not depend on the message they came from.
void ActivityMgr::SetCampWarMemberInfo(const List<CampWarMember>& members) {
  campWarMemberInfo.Clear();
  for (const CampWarMember& member : members) campWarMemberInfo.Add(New<CampWarMember>(member));
}

}  // namespace kelm
