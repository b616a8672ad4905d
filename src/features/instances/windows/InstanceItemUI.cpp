/*
 * Draws an instance as a list cell in two forms, both reporting through their container's
 * m_selIndexRes delegate. InstanceItemUI greys itself by isPreInstanceWin and reports when its
 * button is clicked. InstanceListItemUI goes by isOpen, reports when it becomes selected, and can
 * open the information window from its help button.
 */
#include "features/instances/windows/InstanceItemUI.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/instances/InstanceItem.h"
#include "features/instances/windows/InstanceInfoParam.h"
#include "features/instances/windows/InstancePictures.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/pictures/PicLoadUI.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(InstanceItemUI, BaseItem, FIELDS(nameObj, bgBtn, picLoadObj, descObj, levelObj), HANDLERS(bgBtn_OnClick));
COMPONENT(InstanceListItemUI, BaseItem, FIELDS(levelObj, nameObj, picLoadObj, lockObj, selObj, bgBtn),
          OPTIONAL(helpBtn), HANDLERS(helpBtn_OnClick));

namespace {

constexpr int kMsgOpensAtLevel = 100210;

}  // namespace

void InstanceItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  mItem = As<InstanceItem>(data);
  // A null item and an item without a row end alike: the cell keeps its former look, though mItem
  // has already been replaced.
  const auto row = mItem ? mItem->config() : nullptr;
  if (!row) return;
  const bool ready = mItem->isPreInstanceWin();
  picLoadObj->set_IsGray(!ready);
  picLoadObj->set_iconPath(InstancePicture(row->smallPic));
  nameObj->SetText(row->duplicateName);
  descObj->SetText(row->duplicateDesc);
  // The level text appears only while the cell is not ready; otherwise the label is hidden and
  // emptied.
  levelObj->SetActive(!ready);
  levelObj->SetText(ready ? std::string() : Utility::getMsgContentFromId(kMsgOpensAtLevel, row->levelLimit));
  UIUtility::SetUIItemState(bgBtn, !ready);
}

void InstanceItemUI::bgBtn_OnClick() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, Any(mItem));
}

void InstanceListItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto instance = As<InstanceItem>(data);
  const auto row = instance ? instance->config() : nullptr;
  if (!row) return;
  nameObj->SetText(row->duplicateName);
  levelObj->SetText(ToText(row->levelLimit));
  // One value drives the grey picture, the lock and the button state, so the three cannot
  // disagree.
  const bool open = instance->isOpen();
  picLoadObj->set_IsGray(!open);
  lockObj->SetActive(!open);
  UIUtility::SetUIItemState(bgBtn, !open, true);
  picLoadObj->set_iconPath(InstancePicture(row->smallPic));
  // The first depth is remembered once, because a cell can be bound again with another index;
  // subtracting from the current z would add up. From a first z of 0, index 3 gives -5 and index 4
  // gives 0 again. Current x and y are kept, so the cell's place in the list is not disturbed.
  if (!vOrign) vOrign = GetNode()->LocalPosition();
  const Vec3 now = GetNode()->LocalPosition();
  GetNode()->SetLocalPosition({now.x, now.y, vOrign->z - (index % 2 ? 5.0f : 0.0f)});
}

// The frame goes on first: the panel may choose another cell while it hears of this one, and that choice must stand.
void InstanceListItemUI::SetSelected() {
  if (!m_Container) return;
  selObj->SetActive(true);
  m_Container->m_selIndexRes(m_Index, Any(m_Data));
}

// Nothing is reported here: listeners hear of the cell that gains the selection, not of the one
// that loses it.
void InstanceListItemUI::SetUnSelected() { selObj->SetActive(false); }

void InstanceListItemUI::helpBtn_OnClick() {
  const auto param = New<InstanceInfoParam>();
  param->data = As<InstanceItem>(m_Data);
  // Type 2 gives the window both its close button and its backdrop. With no parent set, it is not
  // moved into a host.
  param->type = 2;
  UIMgr::Inst().Open(WinID::InstanceInfo, param);
}

}  // namespace kelm
