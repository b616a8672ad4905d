/*
 * Open keeps the parameter and hands its items to the container, whose selection event brings the
 * chosen cell's data back to SelectIndexRes. That holds the item in m_current until Onclick passes
 * it to the caller's callback. Each cell draws itself from the same BagItem data and switches its
 * own mark as the selection moves.
 */
#include "features/bag/windows/operate/ItemSelectUI.h"

#include "base/Format.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr char kUnknownIcon[] = "icon_que";

}  // namespace

COMPONENT(ItemSelectUI, IWin, FIELDS(m_Container, m_Name, m_Desc, m_Background, m_Content),
          HANDLERS(Onclick, OncloseUI));
COMPONENT(ItemSelectItemUI, CommonItemUi, FIELDS(m_Quality, m_Name, m_Count, m_Selected));

void ItemSelectUI::Open(const Ptr<IWinParam>& winParam) {
  m_param = As<ItemSelectParam>(winParam);
  // As gives null for a parameter of another type as well as for a missing one, so both end here.
  if (!m_param) Fail("the item choice needs its items");
  IWin::Open(winParam);
  if (m_param->parent) {
    GetNode()->SetParent(m_param->parent);
    // The root takes x and y of zero and just the parent's z; the parent's full position goes to
    // m_Content.
    GetNode()->SetPosition({0, 0, m_param->parent->Position().z});
    m_Content->SetPosition(m_param->parent->Position());
  }
  // Subscribed before the list is filled, so that a selection made during the filling is heard
  // too.
  m_Container->m_selIndexRes += {this, &ItemSelectUI::SelectIndexRes};
  m_Container->ShowNewItems(m_param->list, 0);
}

void ItemSelectUI::SelectIndexRes(int, const Any& data) {
  const Ptr<BagItem> item = As<BagItem>(data);
  if (!item) return;
  m_current = item;
  m_Name->SetText(item->name());
  m_Desc->SetText(item->desc());
  // An item that is not held can still be chosen.
  UIUtility::SetSpriteGray(m_Background, item->num == 0);
}

void ItemSelectUI::Onclick() {
  // m_current is null until something has been selected, and the callback then receives that null.
  if (m_param->callback) m_param->callback(m_current);
  if (m_param->isCloseUI) OncloseUI();
}

void ItemSelectUI::OncloseUI() { UIMgr::Inst().Close(WinID::ItemSelect); }

void ItemSelectItemUI::BindData(const Any& data) {
  CommonItemUi::BindData(data);
  m_item = As<BagItem>(data);
  if (!m_item) return;
  const bool none = m_item->num == 0;
  iconObj->SetActive(true);
  UIUtility::SetSpriteName(iconObj, m_item->icon(), none, kUnknownIcon);
  m_Quality->SetActive(true);
  m_Quality->SetSprite(UIUtility::GetQuilityBorder(m_item->Quality()));
  m_Name->SetText(m_item->name());
  m_Count->SetText(ToText(m_item->num));
  m_Count->SetActive(!none);
}

void ItemSelectItemUI::SetSelected() {
  CommonItemUi::SetSelected();
  m_Selected->SetActive(true);
}

void ItemSelectItemUI::SetUnSelected() {
  CommonItemUi::SetUnSelected();
  m_Selected->SetActive(false);
}

}  // namespace kelm
