/*
 * Draws the make window's tree rows and its material cells from the data bound to them. A tree row
 * tests the type of its data, shows the matching one of its two parts and hands binding and
 * selection on to that part. Selection reads back which part the binding left active, so a row has
 * to be bound before it is selected or unselected. A material cell compares the pieces held with
 * the total needed and keeps the outcome for its tip.
 */
#include "features/lifeskills/windows/MakeSkillCells.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/ItemOpType.h"
#include "features/lifeskills/windows/LifeSkillMaking.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {
namespace {

constexpr int kMsgLocked = 100265;  // "Your skill is too low for this."
constexpr int kFontRed = 3;
constexpr int kFontGreen = 7;
constexpr float kTipOffset = 56;

}  // namespace

COMPONENT(MakeSkillLeftItemTitleUI, BaseItem, FIELDS(selBg, txt, lockBg));
COMPONENT(MakeSkillLeftItemInfoUI, BaseItem, FIELDS(txt, selBg, locked));
COMPONENT(MakeSkillLeftListItem, BaseItem, FIELDS(contact, titleContact));
COMPONENT(MakeBagItemUI, BaseItem, FIELDS(baseItem, name, num), HANDLERS(ShowTip));
COMPONENT(MakeSkillItemModel, Component, FIELDS(item, Sel, unSel, locked, name), OPTIONAL(open, close));

// Unlocking does not bring the open marks back; DoOpen has to be called for that. DoOpen does not
// look at the lock, so on a locked row it would show a mark again.
void MakeSkillItemModel::SetLocked(bool flag) {
  locked->GetNode()->SetActive(flag);
  if (flag) HideOpenAndClose();
  UIUtility::SetUIItemState(item, flag);
}

void MakeSkillItemModel::SetActive(bool flag) { GetNode()->SetActive(flag); }

void MakeSkillItemModel::DoSelected(bool flag) {
  Sel->GetNode()->SetActive(flag);
  unSel->GetNode()->SetActive(!flag);
}

void MakeSkillItemModel::DoOpen(bool flag) {
  if (open) open->GetNode()->SetActive(flag);
  if (close) close->GetNode()->SetActive(!flag);
}

void MakeSkillItemModel::HideOpenAndClose() {
  if (open) open->GetNode()->SetActive(false);
  if (close) close->GetNode()->SetActive(false);
}

void MakeSkillItemModel::SetText(const std::string& text) { name->SetText(text); }

void MakeSkillLeftItemTitleUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto step = As<MakeSkillLevelItem>(data);
  lockBg->GetNode()->SetActive(step && step->locked);
  txt->SetText(step ? step->name : "");
}

void MakeSkillLeftItemTitleUI::SetSelected() {
  selBg->GetNode()->SetActive(true);
  BaseItem::SetSelected();
}

void MakeSkillLeftItemTitleUI::SetUnSelected() {
  selBg->GetNode()->SetActive(false);
  BaseItem::SetUnSelected();
}

void MakeSkillLeftItemInfoUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto recipe = As<MakeSkillItemInfo>(data);
  txt->SetText(recipe ? recipe->name : "");
  locked->GetNode()->SetActive(recipe && recipe->locked);
}

void MakeSkillLeftItemInfoUI::SetSelected() {
  selBg->GetNode()->SetActive(true);
  BaseItem::SetSelected();
}

void MakeSkillLeftItemInfoUI::SetUnSelected() {
  selBg->GetNode()->SetActive(false);
  BaseItem::SetUnSelected();
}

void MakeSkillLeftListItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  // Whatever is not a recipe goes to the title part, null data included; that part then draws an
  // empty name and no lock unless the data is a level step.
  const bool recipe = As<MakeSkillItemInfo>(data) != nullptr;
  contact->GetNode()->SetActive(recipe);
  titleContact->GetNode()->SetActive(!recipe);
  if (recipe) {
    contact->BindData(data, index);
  } else {
    titleContact->BindData(data, index);
  }
}

void MakeSkillLeftListItem::SetSelected() {
  BaseItem::SetSelected();
  if (contact->GetNode()->IsActiveSelf()) {
    contact->SetSelected();
  } else {
    titleContact->SetSelected();
  }
}

void MakeSkillLeftListItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  if (contact->GetNode()->IsActiveSelf()) {
    contact->SetUnSelected();
  } else {
    titleContact->SetUnSelected();
  }
}

bool MakeSkillLeftListItem::IsCanSelected() {
  const auto step = As<MakeSkillLevelItem>(m_Data);
  const auto recipe = As<MakeSkillItemInfo>(m_Data);
  // Each cast gives null for the other type, so a locked row of either kind is refused here,
  // before the base class is asked.
  if ((step && step->locked) || (recipe && recipe->locked)) {
    AlertMgr::Inst().ShowMsg(kMsgLocked);
    return false;
  }
  return BaseItem::IsCanSelected();
}

void MakeBagItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto material = As<MakeBagItemData>(data);
  // showResource is reset along with the texts, so that a cell emptied after a short material does
  // not go on reporting a shortage.
  if (!material || !material->item) {
    baseItem->BindData(Any());
    name->SetText("");
    num->SetText("");
    showResource = false;
    return;
  }
  const Ptr<BagItem>& item = material->item;
  name->SetText(UIUtility::HandlerQuilityTxt(item->Quality(), item->name()));
  // With needNum 3 and needMultiple 4 the total is 12: holding 10 gives a red 10 before /12,
  // holding exactly 12 gives a green 12. Only the held number is coloured.
  showResource = item->num < material->Total();
  num->SetText(UIUtility::HandlerFontColor(showResource ? kFontRed : kFontGreen, Format("{0}", item->num)) + "/" +
               Format("{0}", material->Total()));
  baseItem->BindData(item);
}

void MakeBagItemUI::ShowTip() {
  const auto material = As<MakeBagItemData>(m_Data);
  if (!material || !material->item || !GetNode()->IsActiveInHierarchy()) return;
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Source};
  // This is the result of the last BindData, so the tip agrees with the colour drawn in the cell.
  operations->resource = showResource;
  const Ref<Node> icon = baseItem->GetNode();
  // The tip's offset follows the icon's scale: at scale 0.5 it is 28 on both axes instead of 56.
  const Vec3 scale = icon->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, icon->Position(), {scale.x * kTipOffset, scale.y * kTipOffset, 0},
                           baseItem->tipsShowAlign, material->item, operations);
}

}  // namespace kelm
