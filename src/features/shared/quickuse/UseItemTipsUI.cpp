/*
 * Runs the quick-use prompt, which shows either one task item or the head of a queue of other
 * items. Callers change task, tasktmp or itemlist and then refresh, and onUpdateData picks what
 * the script shows. A press goes from OnBtn to Use, which sends the request and moves on with
 * next.
 */
#include "features/shared/quickuse/UseItemTipsUI.h"

#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {

namespace {

// Until the automatic task logic is told otherwise.
constexpr float kForever = -1;
// A pop-up item of this kind is offered one at a time.
constexpr int kPopOne = 1;

// A pop-one item is offered singly however many the bag holds: a stack of 12 gives 1, an emptied
// stack gives 0. Other items are offered as the whole stack.
int OfferedCount(const Ptr<BagItem>& item) {
  if (const auto common = As<BagCommonItem>(item)) {
    const auto row = common->itemConfig();
    if (row && row->isPop == kPopOne) return item->num > 0 ? 1 : 0;
  }
  return item->num;
}

}  // namespace

OVERLAY(UseItemTipsUI, UIprefab::useitemTipsPath);

bool UseItemTipsUI::SetUseItem(int itemId, uint64_t sid, int num) {
  UseItemTipsUI& tips = Inst();
  // An id of 0 keeps the last requested task item in tasktmp, so it can be offered again after
  // next has cleared task.
  if (itemId != 0) {
    tips.tasktmp.item = BagMgr::Inst().GetBagItemFromID(itemId, ItemBindType::All);
    tips.tasktmp.num = num;
    tips.tasktmp.tagId = sid;
  }
  if (tips.task == tips.tasktmp) return true;
  tips.task = tips.tasktmp;
  tips.visible = true;
  tips.updateDataAndStatus();
  return tips.task.item != nullptr;
}

void UseItemTipsUI::addUseItem(const Ptr<BagItem>& item) {
  UseItemTipsUI& tips = Inst();
  if (item && !tips.itemlist.Contains(item)) {
    tips.itemlist.Add(item);
    tips.visible = true;
  }
  tips.updateDataAndStatus();
}

void UseItemTipsUI::addUseItem(int itemId) { addUseItem(BagMgr::Inst().GetBagItemFromID(itemId, ItemBindType::All)); }

void UseItemTipsUI::TryClose(uint64_t sId) {
  UseItemTipsUI& tips = Inst();
  // A condition that is not the one on show closes nothing, so a finished task cannot take away
  // another task's offer.
  if (sId == 0 || sId == tips.task.tagId) tips.clearAll();
}

bool UseItemTipsUI::IsVisible() { return Inst().visible; }

void UseItemTipsUI::clearAll() {
  task.clear();
  tasktmp.clear();
  itemlist.Clear();
  SetActive(false);
}

void UseItemTipsUI::onUpdateData() {
  const Ref<UseItemTipsScript> view = script();
  // The automatic press is withdrawn first and given back only for a task item, so queued items
  // wait for the player's own press.
  PlayerAction::setAutoActiveCall(nullptr, kForever);
  if (task.item) {
    view->Show(task.item, task.num);
    PlayerAction::setAutoActiveCall(view->Press(), kForever);
    return;
  }
  if (itemlist.IsEmpty()) return SetActive(false);
  const Ptr<BagItem> head = itemlist.First();
  const int count = OfferedCount(head);
  // A queued item may have been used up since it was added, so it is dropped and the next one gets
  // its turn.
  if (count == 0) return next();
  view->Show(head, count);
}

void UseItemTipsUI::Use(int count) {
  // Follows the same precedence as onUpdateData, so the item used is the one on show.
  const Ptr<BagItem> shown = task.item ? task.item : (itemlist.IsEmpty() ? nullptr : itemlist.First());
  if (!shown) return clearAll();
  BagMgr::Inst().RequestUse(shown->gid, count);
  next();
}

void UseItemTipsUI::next() {
  if (task.item) {
    task.clear();
  } else if (!itemlist.IsEmpty()) {
    itemlist.RemoveAt(0);
  }
  updateDataAndStatus();
}

COMPONENT(UseItemTipsScript, UIPrefabScript, FIELDS(item, btn), HANDLERS(Dismiss));

void UseItemTipsScript::OnStarted() { btn->clicked += {this, &UseItemTipsScript::OnBtn}; }

void UseItemTipsScript::OnDestroyed() {
  if (btn) btn->clicked -= {this, &UseItemTipsScript::OnBtn};
}

void UseItemTipsScript::Show(const Ptr<BagItem>& shown, int count) {
  item->BindData(shown);
  if (item->numObj) {
    item->numObj->SetActive(true);
    item->numObj->SetText(std::to_string(count));
  }
  m_count = count;
}

void UseItemTipsScript::OnBtn() {
  // The automatic press is dropped before the item is used, because moving on may set a new one
  // for the next task item.
  PlayerAction::setAutoActiveNull(Press());
  const auto tips = data<UseItemTipsUI>();
  if (!item->mItem) return tips->clearAll();
  tips->Use(m_count);
}

void UseItemTipsScript::Dismiss() {
  PlayerAction::setAutoActiveNull(Press());
  UseItemTipsUI::TryClose(0);
}

}  // namespace kelm
