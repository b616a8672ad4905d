/*
 * Shows what the chosen piece would yield and sends the request to take it apart. A choice in the
 * equipment list arrives through SelRetn and ShowData, which rebuild the yield in ShowCheck. The
 * button leads, directly or through a question, to RecycleRtn, which only sends the request. The
 * outcome comes back as two events: a bag change empties the page once the piece is gone, and an
 * equipment reply starts the effects. The chosen piece, the yield list and the rune pointer are
 * shared by these steps and must change together.
 */
#include "features/equipment/pages/EquipRecyleUI.h"

#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/windows/EquipListUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(EquipRecyleUI, Component,
          FIELDS(equipObj, itemContainer, equipListObj, recycleBtn, contentObj, UIEffectPosStart, UIEffectPosEnd),
          HANDLERS(recycleBtn_OnClick, checkBtn_OnToggle));

namespace {

constexpr int kMsgAskValuable = 100879;
constexpr int kMsgAskRefined = 100147;
constexpr int kMsgBagFull = 100397;
constexpr int kValuableQuality = 4;
constexpr float kFlightSeconds = 0.6f;
constexpr float kLandingWait = 0.8f;

}  // namespace

EquipRecyleUI::EquipRecyleUI() : lib(New<BagLibrary>()) {}

// New pieces that can be taken apart join the list as they come.
void EquipRecyleUI::OnCreated() { equipListObj->isRefreshList = true; }

void EquipRecyleUI::OnShown() {
  EquipMgr& manager = EquipMgr::Inst();
  equipListObj->SelRetn = {this, &EquipRecyleUI::SelRetn};
  // The preselected piece is used once: it is cleared as it is read, so a later opening does not
  // select it again.
  const Ptr<EquipItem> preselected = manager.equipRecyleItem;
  manager.equipRecyleItem = nullptr;
  equipListObj->ShowData(preselected, true);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipRecyleUI::BagDataChangeRetn});
  shown.Listen(enumGameEvent::Equip, {this, &EquipRecyleUI::EquipCallback});
}

void EquipRecyleUI::OnHidden() {
  ClearYield();
  EquipMgr::Inst().set_equipItem(nullptr);
}

void EquipRecyleUI::SelRetn(const Ptr<EquipItem>& piece) { ShowData(piece); }

void EquipRecyleUI::ShowData(const Ptr<EquipItem>& piece) {
  mEquipItem = piece;
  mEquipGid = piece ? piece->gid : 0;
  contentObj->SetActive(static_cast<bool>(piece));
  ShowContent();
}

void EquipRecyleUI::ShowContent() {
  if (mEquipItem) {
    equipObj->BindData(mEquipItem);
  } else {
    equipObj->BindData(Any());
  }
  ShowCheck();
}

void EquipRecyleUI::checkBtn_OnToggle() { ShowCheck(); }

// Compares against the stored rune, not the current piece's, because ShowData has already replaced
// the piece when this runs. The rune pointer must therefore stay set until the loop is done.
void EquipRecyleUI::ClearYield() {
  for (const Ptr<BagItem>& entry : lib->mList) {
    if (entry != rune) BagMgr::Inst().MoveToCache(entry);
  }
  lib->ClearAll();
  rune = nullptr;
}

// Rebuilds the whole yield each time, after returning the previous entries. The decompose item has
// to be added first, since the refine return looks for it at index 0.
void EquipRecyleUI::ShowCheck() {
  ClearYield();
  if (mEquipItem) {
    EquipItem& piece = *mEquipItem;
    BagMgr& bag = BagMgr::Inst();
    const auto config = piece.equipConfig();
    const auto add = [&](int id, int count, bool bound) {
      const Ptr<BagItem> entry = bag.NewBagItemFromId(id, count, ItemBindType::OutBind);
      if (!entry) return;
      // Each entry takes over a binding: the piece's own for the decompose item and the refine
      // return, the slot's for a gem.
      entry->bind = bound;
      lib->AddItem(entry);
    };
    if (config->decomposeID != 0) add(config->decomposeID, config->decompose, piece.bind);
    if (piece.refinelev >= 1) {
      if (const auto refine = piece.curRefineConfig()) {
        for (const EquipRefineRtnConfig& back : refine->rtn) {
          if (back.id <= 0) continue;
          // A return of the same item joins the first entry: 5 from decomposing and 3 from
          // refining show as one entry of 8.
          if (back.id == config->decomposeID && lib->GetItemCount() > 0) {
            lib->GetItemAtIndex(0)->num += back.Num;
          } else {
            add(back.id, back.Num, piece.bind);
          }
        }
      }
    }
    for (const Ptr<EquipSlotData>& hole : piece.slotList()) {
      if (hole->gemid != 0) add(hole->gemid, 1, hole->bind);
    }
    rune = piece.equipRuneItem();
    if (rune) lib->AddItem(rune);
  }
  // Runs without a piece too; the empty list then replaces the previous piece's yield.
  itemContainer->BindData(lib->mList);
  itemContainer->Show();
}

void EquipRecyleUI::BagDataChangeRetn(const Any&) {
  if (!mEquipItem) return;
  // Looked up by the id kept in ShowData, which tells whether the piece is still in the bag.
  if (BagMgr::Inst().GetBagItemFromGID(mEquipGid)) {
    equipListObj->ShowData(mEquipItem, false);
  } else {
    ShowData(nullptr);
    equipListObj->ShowData(nullptr, false);
  }
}

void EquipRecyleUI::recycleBtn_OnClick() {
  if (!mEquipItem) return;
  // Quality is tested first, so a refined piece of quality 4 or higher brings up one question, not
  // two.
  if (mEquipItem->Quality() >= kValuableQuality) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgAskValuable, {this, &EquipRecyleUI::RecycleRtn});
  } else if (mEquipItem->refinelev >= 1) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgAskRefined, {this, &EquipRecyleUI::RecycleRtn});
  } else {
    RecycleRtn(AlertReturnType::OK);
  }
}

// Tests the piece again because a bag change may have cleared it while the question was open.
void EquipRecyleUI::RecycleRtn(AlertReturnType answer) {
  if (answer != AlertReturnType::OK || !mEquipItem) return;
  if (BagMgr::Inst().IsFullInBag(mEquipItem->equipConfig()->decomposeID, 1)) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  EquipMgr::Inst().RequestRecyle(mEquipItem);
}

void EquipRecyleUI::EquipCallback(const Any& retn) {
  const auto result = As<EquipMgr::EquipRetnObj>(retn);
  if (!result || result->type != EquipMgr::EquipRetnType::Recycle) return;
  const Ref<UIEffect> flying =
      UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRecycle1, UIEffectPosStart, kFlightSeconds);
  if (flying) Tween::MoveTo(flying->effectBaseTran, UIEffectPosEnd->Position(), {.time = kFlightSeconds});
  // Starts even when no flying effect was created, so the landing effect does not depend on it.
  StartRoutine(FlyToEnd());
}

Routine EquipRecyleUI::FlyToEnd() {
  co_await WaitSeconds(kLandingWait);
  UIEffectMgr::Inst().CreateEffect(UIEffectDefine::EquipRecycle, UIEffectPosEnd, 1);
}

}  // namespace kelm
