/*
 * Counts handed-in and carried items together and ends the errand once they suffice. Subclasses
 * decide through CanChange and TryChange who may take the items, and call HandIn when nothing is
 * missing.
 */
#include "features/tasks/conditions/HandInKind.h"

#include "config/quests/TaskComplex.h"
#include "features/bag/BagMgr.h"
#include "features/tasks/TaskItemData.h"
#include "ui/framework/AlertMgr.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {
namespace {

constexpr int kMsgCannotHandIn = 100457;

}  // namespace

int HandInKind::InBag(const TaskComplex& tc) { return BagMgr::Inst().GetBagItemCount(tc.id_1, ItemBindType::All); }

// With a target of 8 and 5 taken, 2 in the bag is short and 3 is enough.
bool HandInKind::StillShort(const TaskComplex& tc) { return InBag(tc) < tc.finValue_2 - tc.curValue; }

int HandInKind::getCurVale(const TaskComplex& tc) { return InBag(tc) + tc.curValue; }

bool HandInKind::MoveUpdate(TaskComplex& tc) {
  if (tc.task) tc.task->UpdateCondTracker();
  return false;
}

std::string HandInKind::mapName(const TaskComplex& tc) { return _mapbynpc(_subnpcid(tc)); }

void HandInKind::npcSign(const TaskComplex& tc, int& npcid, int& status) {
  npcid = _subnpcid(tc);
  status = InBag(tc) < tc.finValue_2 ? 2 : 3;
}

bool HandInKind::canComplete(const TaskComplex& tc) { return tc.finValue_2 - getCurVale(tc) >= 0; }

bool HandInKind::canPlayerCompleteEffect() { return true; }

void HandInKind::HandIn(TaskComplex& tc) {
  if (const int subnpc = _subnpcid(tc)) {
    MapFindCross::Inst().StartNpc(subnpc, tc.fly(), mapDuplicateMsgid);
  } else if (CanChange(0, tc)) {
    // The result is ignored on purpose of the contract: 504 returns false even after it has opened
    // the window.
    TryChange(0, tc);
  } else {
    AlertMgr::Inst().Show(AlertType::MSG, kMsgCannotHandIn);
  }
}

}  // namespace kelm
