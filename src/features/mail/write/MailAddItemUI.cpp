/*
 * Turns a picked bag item into an item with a count for one of the letter's slots. A pick, by the
 * list's index or by a clicked cell, sets bagItem, the offered stack that limits the count, and
 * preview, a clone that travels to the slot. The count box edits countNum, and CommitClick hands
 * both to the parent MailWrite, which must be set before then. Filling a slot changes the offered
 * list, and the refresh event it raises brings this panel back to BindData.
 */
#include "features/mail/write/MailAddItemUI.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/mail/MailMgr.h"
#include "features/mail/write/MailWrite.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/parts/NumInputPanel.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

constexpr int kMsgGoToInlay = 100706;
constexpr Vec2 kKeypadPlace{-5, 144};

}  // namespace

COMPONENT(MailSelBoxUI, Component, FIELDS(input));
COMPONENT(MailBagItemData, BaseItemUi, FIELDS(m_CheckIcon));
COMPONENT(MailAddItemUI, Component, FIELDS(selbox, item, container, numPanel, num),
          HANDLERS(InputClicked, MinusClick, PlusClick, MaxClick, CancelClick, CommitClick, ItemClicked));

void MailSelBoxUI::Show() {
  SetActive(true);
  input->SetText("1");
}

void MailBagItemData::SetSelected() {
  BaseItemUi::SetSelected();
  // A cell without data can be selected too, but shows no check mark.
  m_CheckIcon->SetActive(bool(m_Data));
}

void MailBagItemData::SetUnSelected() {
  BaseItemUi::SetUnSelected();
  m_CheckIcon->SetActive(false);
}

void MailAddItemUI::OnShown() {
  Component::OnShown();
  WhileShown::Of(this).Listen(enumGameEvent::UI_MailRefresh_Event, {this, &MailAddItemUI::RefreshData});
  selbox->SetActive(false);
  BindData();
}

void MailAddItemUI::BindData() {
  container->m_selIndexRes += {this, &MailAddItemUI::SelIndex};
  container->ShowNewItems(MailMgr::Inst().Datalist());
}

void MailAddItemUI::RefreshData(const Any& retn) {
  // The event carries a kind, and the list is rebuilt only for a change of the offered stacks.
  const Ptr<MailMgr::MailRetnObj> change = As<MailMgr::MailRetnObj>(retn);
  if (change && change->type == MailMgr::MailRetnType::RefreshItemInfo) BindData();
}

void MailAddItemUI::SelIndex(int, const Any& chosen) {
  bagItem = As<BagItem>(chosen);
  if (!bagItem || TipsMgr::IsSwithToInlay(bagItem, kMsgGoToInlay)) return;
  Choose(bagItem);
}

void MailAddItemUI::ItemClicked(const Ref<BaseItemUi>& control) {
  const Ptr<BagItem> chosen = control ? As<BagItem>(control->m_Data) : nullptr;
  if (!chosen) {
    bagItem = nullptr;
    return;
  }
  bagItem = chosen;
  Choose(chosen);
}

void MailAddItemUI::Choose(const Ptr<BagItem>& chosen) {
  selbox->Show();
  countNum = 1;
  // AddWriteItem writes the chosen count into the object it gets, so a clone goes there and the
  // offered stack keeps its own num.
  preview = chosen->Clone();
  item->BindData(Any(preview));
  ShowCount();
}

int MailAddItemUI::Limit() const { return bagItem ? bagItem->num : 1; }

void MailAddItemUI::ShowCount() { num->SetText(std::to_string(countNum)); }

void MailAddItemUI::MinusClick() {
  if (countNum > 1) --countNum;
  ShowCount();
}

void MailAddItemUI::PlusClick() {
  if (countNum < Limit()) ++countNum;
  ShowCount();
}

void MailAddItemUI::MaxClick() {
  countNum = Limit();
  ShowCount();
}

void MailAddItemUI::InputClicked() {
  const Vec3 place = numPanel->GetNode()->LocalPosition();
  numPanel->GetNode()->SetLocalPosition({kKeypadPlace.x, kKeypadPlace.y, place.z});
  numPanel->Show(num, {this, &MailAddItemUI::VerifyInput}, nullptr);
}

void MailAddItemUI::VerifyInput() {
  // The comma of a typed "1,200" goes first; with a stack of 1500 the 1200 then falls to kMaxNum,
  // 999. Text that is no number leaves the last count in force.
  const std::optional<int32_t> typed = ParseInt(ReplaceAll(num->GetText(), ",", ""));
  if (!typed) return;
  countNum = *typed;
  const int limit = std::min(Limit(), kMaxNum);
  if (countNum > limit) {
    countNum = limit;
    ShowCount();
  }
}

void MailAddItemUI::CancelClick() { selbox->SetActive(false); }

void MailAddItemUI::CommitClick() {
  selbox->SetActive(false);
  // VerifyInput lets a typed 0 through, so the lower end of the range is kept here.
  if (countNum < 1) countNum = 1;
  if (preview) parent->AddWriteItem(preview, countNum);
}

}  // namespace kelm
