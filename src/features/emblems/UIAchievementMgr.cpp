/*
 * Builds the groups of achievements and reward boxes, one group per kind, from two config tables,
 * sends the player's requests to the logic server and writes the replies into those groups. A
 * reply changes the items first and raises UI_Achievement_Event afterwards, so listeners find the
 * new state already in the library. All events go out through one shared argument object. The
 * collect checks and the sort order work only on the stored states and ask the server nothing.
 */
#include "features/emblems/UIAchievementMgr.h"

#include "config/tables/Achievement.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/guides/Unlocks.h"
#include "hud/RedpointMgr.h"
#include "login/sharing/ShareMgr.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "ui/framework/effects/UIEffectMgr.h"

namespace kelm {
namespace {

constexpr char kCompletedTip[] = "UI/Prefab/Achievement/AchievementTip";

AchievementModuleType Kind(uint32_t sortType) { return static_cast<AchievementModuleType>(sortType); }

}  // namespace

// Either table may be the first to name a kind, so both loops create the group on demand; a kind
// that has only boxes still gets one.
bool UIAchievementMgr::Init() {
  for (const auto& row : ConfigMgr::Inst().AchievementAchievement.configs()) {
    const AchievementModuleType kind = Kind(static_cast<uint32_t>(row->achievementType));
    achievementAssembleLib.GetOrAddGroup(kind)->InitAchievement(kind, row->achievementId);
  }
  for (const auto& row : ConfigMgr::Inst().AchievementAchievementreward.configs()) {
    const AchievementModuleType kind = Kind(static_cast<uint32_t>(row->achievementType));
    achievementAssembleLib.GetOrAddGroup(kind)->InitAchievementRewardBox(kind, row->achievementPrizeId);
  }
  // Comes after both loops, when every achievement of the table is in its group.
  achievementAssembleLib.IndexAchievements();
  return true;
}

// Init only adds to the library, so the old groups go first; the progress received so far goes
// with them until the server sends it again.
bool UIAchievementMgr::Reset() {
  achievementAssembleLib.Clear();
  return Init();
}

bool UIAchievementMgr::UnInit() {
  achievementAssembleLib.Clear();
  return true;
}

void UIAchievementMgr::RequestAchiementData() { GameNetWork::Inst().SendDataToLogicServer(CGGetAchievementInfoReq()); }

void UIAchievementMgr::RequestAchievementReward(AchievementModuleType type, uint32_t id) {
  CGGetAchievementRewardReq request;
  request.set_sortType(static_cast<uint32_t>(type));
  request.set_achievementId(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UIAchievementMgr::RequestAchievementBoxReward(uint32_t id) {
  CGGetAchievementBoxRewardReq request;
  request.set_prizeId(id);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void UIAchievementMgr::Raise(AchievementRetnType type, Any obj) {
  retnObj->type = type;
  // An empty obj leaves the one of the previous event in place, so a listener has to look at the
  // type before it reads obj.
  if (obj) retnObj->obj = std::move(obj);
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Achievement_Event, retnObj);
}

void UIAchievementMgr::OnDataChagned() { Raise(AchievementRetnType::AchievementDataChange, {}); }

void UIAchievementMgr::ReceiveAchievementData(const GCGetAchievementInfoRsp& reply) {
  for (const ClientAchievementSortInfo& kind : reply.achievementList()) {
    // A kind that the tables do not know has no group and is passed over.
    if (const auto group = achievementAssembleLib.GetItemByType(Kind(kind.sortType()))) group->InitNetData(kind);
  }
  OnDataChagned();
  RedpointMgr::Inst().CheckAchv();
}

void UIAchievementMgr::ReceiveUpdateAchievementData(const GCAchievementNotify& reply) {
  // Read once for the whole reply. A closed system still takes the new counts and states; it only
  // keeps the announcements back.
  const bool open = Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ACHIEVEMENT, false);
  for (const ClientAchievementInfo& change : reply.changeAchievementList()) {
    for (const Ptr<AchievementAssembleInfoItem>& group : achievementAssembleLib) {
      const Ptr<AchievementInfoItem> item = group->UpdateDataListItem(change.id());
      if (!item) continue;
      // Has to be read before the state is overwritten: the share, the red point and the tip
      // belong to the step from under way to done. A second notice for an item already done
      // therefore announces nothing.
      const uint32_t before = item->state;
      item->curCompleteNum = change.completeCount();
      item->state = change.status();
      if (!open || before != AchievementInfoItem::kUnderWay || change.status() != AchievementInfoItem::kDone) continue;
      ShareMgr::Inst().ShareAchievement(item->id);
      RedpointMgr::Inst().CheckAchievement(static_cast<int>(group->curType));
      UIEffectMgr::Inst().AddFloatTip(kCompletedTip, item->sName(), true);
    }
  }
  // One event after all the changes, however many the reply carries.
  OnDataChagned();
}

void UIAchievementMgr::ReceiveAchievementReward(const GCGetAchievementRewardRsp& reply) {
  if (Refused(reply.ret())) return;
  const auto group = achievementAssembleLib.GetItemByType(Kind(reply.sortType()));
  if (!group) return;
  if (const Ptr<AchievementInfoItem> item = group->UpdateDataListItem(reply.achievementId())) {
    item->state = AchievementInfoItem::kTaken;
    group->achievementProgress += item->achievementPoint();
  }
  // From here on the steps also run when the id was not found. The sort has to follow the state
  // change, because the state is its first key: an item just taken moves from rank 1 to rank 3,
  // behind those under way.
  group->SetBoxCollectState();
  group->achievementLib.mList.Sort(&UIAchievementMgr::SortByInfo);
  Raise(AchievementRetnType::AchievementReward, reply.sortType());
}

void UIAchievementMgr::ReceiveAchievementBoxReward(const CGGetAchievementBoxRewardRsp& reply) {
  if (Refused(reply.ret())) return;
  // The reply names only the prize, so its kind comes from the table row; that kind leads to the
  // group and is passed on with the event.
  const auto row = ConfigMgr::GetAchievementAchievementrewardCfg(static_cast<int>(reply.prizeId()));
  if (!row) return;
  const auto group = achievementAssembleLib.GetItemByType(Kind(static_cast<uint32_t>(row->achievementType)));
  if (!group) return;
  const auto box = group->achievementRewarBoxLib.GetItemById(static_cast<int>(reply.prizeId()));
  if (!box) return;
  box->state = AchievementRewarBoxInfoItem::kTaken;
  Raise(AchievementRetnType::AchievementRewardBox, row->achievementType);
}

// Only the first done item in list order is tried. If 3 is done and follows 2, which follows 1,
// both 2 and 1 must be taken; a 2 that is merely done gives false. An earlier id that is not found
// ends the walk as if the chain were complete.
bool UIAchievementMgr::CanCollectAchievementToSingle(AchievementModuleType type) const {
  const auto group = achievementAssembleLib.GetItemByType(type);
  if (!group) return false;
  Ptr<AchievementInfoItem> current = group->achievementLib.mList.Find(
      [](const Ptr<AchievementInfoItem>& item) { return item->state == AchievementInfoItem::kDone; });
  if (!current) return false;
  // A table whose earlier achievements go round in a circle would walk for ever: no chain is longer than the
  // number of achievements, and one that comes back to where it was has nothing left to refuse.
  List<int> seen;
  for (int steps = 0; current->beforeAchievement() != 0 && steps <= achievementAssembleLib.AchievementCount();
       ++steps) {
    if (seen.Contains(current->id)) break;
    seen.Add(current->id);
    current = achievementAssembleLib.FindItem(current->beforeAchievement());
    if (!current) break;
    if (current->state != AchievementInfoItem::kTaken) return false;
  }
  return true;
}

bool UIAchievementMgr::CanCollectAchievementToAll() const {
  return achievementAssembleLib.mList.Exists(
      [&](const Ptr<AchievementAssembleInfoItem>& group) { return CanCollectAchievementToSingle(group->curType); });
}

// Turns a state into a sort rank, lower being nearer the top of the list: done is 1, anything
// below done is 2, anything above it is 3.
int UIAchievementMgr::ConvertState(uint32_t state) {
  if (state == AchievementInfoItem::kDone) return 1;
  if (state < AchievementInfoItem::kDone) return 2;
  return 3;
}

// Each key decides only when those before it are equal, since a difference of 0 falls through.
// Done against under way gives 1 - 2 = -1, so the done one comes first.
int UIAchievementMgr::SortByInfo(const Ptr<AchievementInfoItem>& a, const Ptr<AchievementInfoItem>& b) {
  if (const int order = ConvertState(a->state) - ConvertState(b->state)) return order;
  if (const int order = ConvertLinkState(a->isHaveLinkID()) - ConvertLinkState(b->isHaveLinkID())) return order;
  if (const int order = int{a->hiddenAchievement()} - int{b->hiddenAchievement()}) return order;
  // Compared rather than subtracted, so that large ids cannot overflow or wrap into the wrong
  // sign.
  return a->id < b->id ? -1 : (a->id > b->id ? 1 : 0);
}

}  // namespace kelm
