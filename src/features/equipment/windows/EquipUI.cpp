/*
 * Runs the equipment window: a row of tabs with one content node for each page. Open puts the
 * piece, bag item and recycle item into EquipMgr, where the pages can find them, and then selects
 * a page. Tab changes and the opening both go through btnGroup_OnChange, which checks the unlock,
 * hides the old page and shows the new one. lastIndex remembers the page on show, for going back
 * from a locked tab and for ReShow.
 */
#include "features/equipment/windows/EquipUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagShowParam.h"
#include "features/bag/windows/PlayerBagUI.h"
#include "features/bag/windows/PlayerDetailsInfoUI.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipMgr.h"
#include "features/equipment/windows/GemComposeUI.h"
#include "features/guides/Unlocks.h"
#include "protocol/Attributes.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(EquipUI, IWin,
          FIELDS(btnGroup, strengthenObj, refineObj, inlayObj, runeObj, recyleObj, composeObj, bag, clearObj),
          OPTIONAL(closeBtn, bgObj), HANDLERS(btnGroup_OnChange));

namespace {

using ProtoBuf::FunctionUnlock_ID_TYPE;

constexpr int kBagPage = static_cast<int>(EEquipType::EBag);
constexpr int kInlayPage = static_cast<int>(EEquipType::EInlay);
constexpr int kBagTab = 1;

// By page; the bag page has none.
constexpr FunctionUnlock_ID_TYPE kUnlocks[EquipUI::kPages] = {
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_STRENGER,
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_REFINE,
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_INLAY,
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_RUNE,
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_EQUIP_RESOLVE,
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_COMPOUND,
    FunctionUnlock_ID_TYPE{},
    FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_SCRUTINY,
};

}  // namespace

bool EquipUI::Init() { return true; }
bool EquipUI::UnInit() { return true; }

void EquipUI::initContent() {
  // The order must match the tabs, the EEquipType values and kUnlocks, as one index is used for
  // all of them.
  contentObjs = {strengthenObj, refineObj, inlayObj, runeObj, recyleObj, composeObj, bag, clearObj};
  const bool bagPage = HasBagPage();
  if (const Ref<Toggle> tab = btnGroup->Toggles().GetOr(kBagPage)) UIUtility::SetUIItemState(tab, !bagPage, bagPage);
}

bool EquipUI::HasBagPage() const { return static_cast<bool>(bag->GetComponent<PlayerBagUI>()); }

void EquipUI::Open(const Ptr<IWinParam>& winParam) {
  // Fills contentObjs, without which btnGroup_OnChange would reject the index that Select passes
  // below.
  initContent();
  // A page that has not been shown yet has not been built either, and so has nothing to clear.
  if (const auto compose = composeObj->GetComponentInChildren<GemComposeUI>(Inactive::Include)) compose->Clear();
  EquipMgr& manager = EquipMgr::Inst();
  int index = kBagPage;
  if (const Ptr<EquipWinparam> param = As<EquipWinparam>(winParam)) {
    manager.equipRecyleItem = param->equipType == EEquipType::ERecycle ? param->equipItem : nullptr;
    // An opening without a piece keeps the one already in EquipMgr, whereas bagItem is overwritten
    // even with null.
    if (param->equipItem) manager.set_equipItem(param->equipItem);
    manager.bagItem = param->bagItem;
    // Runes have no opening of their own here: a request for them lands on the inlay page.
    index = param->equipType == EEquipType::ERune ? kInlayPage : static_cast<int>(param->equipType);
  } else {
    manager.set_equipSlotItem(nullptr);
    manager.bagItem = nullptr;
    manager.equipRecyleItem = nullptr;
  }
  IWin::Open(winParam);
  // Tells btnGroup_OnChange that this switch belongs to the opening, so that it puts the opener's
  // piece back.
  m_opening = true;
  Select(index);
  m_opening = false;
}

// The handler is detached while the index is set and then called once directly, so the page is
// switched exactly once whether or not the tab was already on.
void EquipUI::Select(int index) {
  // Selecting a tab that is already on announces nothing, so the page is switched here as well.
  btnGroup->changed -= {this, &EquipUI::btnGroup_OnChange};
  btnGroup->SetSelectedIndex(index);
  btnGroup->changed += {this, &EquipUI::btnGroup_OnChange};
  btnGroup_OnChange(btnGroup);
}

void EquipUI::Close() {
  EquipMgr::Inst().set_equipSlotItem(nullptr);
  IWin::Close();
}

// Just the bag page needs refreshing by hand; its details panel returns to the equipment type it
// was last working with.
void EquipUI::ReShow() {
  if (lastIndex == kBagPage) {
    if (const auto page = bag->GetComponent<PlayerBagUI>()) {
      if (const auto details = page->detail()) details->ShowTabs(PlayerDetailsInfoUI::CurrentWorkEquipmentType);
      page->Reshow();
    }
  }
  IWin::ReShow();
}

void EquipUI::btnGroup_OnChange(const Ref<ToggleGroup>& group) {
  const int index = group->SelectedIndex();
  if (!contentObjs.HasIndex(index)) return;
  // A locked page puts the tab back to lastIndex and leaves the shown page untouched. The handler
  // is detached meanwhile, or setting the tab back would run this method again.
  if (index != kBagPage && !Utility::IsOpenSystem(kUnlocks[index], true)) {
    btnGroup->changed -= {this, &EquipUI::btnGroup_OnChange};
    btnGroup->SetSelectedIndex(lastIndex);
    btnGroup->changed += {this, &EquipUI::btnGroup_OnChange};
    return;
  }
  // A page forgets its piece as it hides; the piece that the window was opened for is the chosen page's to start from.
  const Ptr<EquipItem> opener = EquipMgr::Inst().equipItem();
  for (const Ref<Node>& page : contentObjs) page->SetActive(false);
  // Must come after the hiding, which clears the piece, and before the new page is shown, which
  // may read it. On a later tab change the piece is not put back.
  if (m_opening && opener) EquipMgr::Inst().set_equipItem(opener);
  contentObjs[index]->SetActive(true);
  // Set only once the switch has gone through, so a refused tab never becomes the page to return
  // to.
  lastIndex = index;
  // The bag page is filled once it is shown: a hidden worn-equipment panel can show no figure.
  if (index != kBagPage) return;
  if (const auto page = bag->GetComponent<PlayerBagUI>()) {
    page->InitData(kBagTab, BagShowType::Equip);
    if (const auto details = page->detail()) details->ShowTabs(FashionData::EquipmentType::NEquip);
  }
}

}  // namespace kelm
