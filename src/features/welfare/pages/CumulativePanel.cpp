/*
 * Shows the rewards for diamonds spent during an event and lets the player claim those reached.
 * The panel fills its texts from the event's row and the server's answer in WelfareData, then
 * binds one list row to each reward entry. A row finds its condition text and reward box by the
 * entry's id, and its button sends that id with the event's id.
 */
#include "features/welfare/pages/CumulativePanel.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/pages/PageParts.h"
#include "features/welfare/windows/CommonRewardLine.h"
#include "protocol/Welfare.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(CumulativeItem, BaseItem, FIELDS(LCost, BGet, Got, Line));
COMPONENT(CumulativePanel, SBasePanel, FIELDS(LDes, LTotalCost, LI));

void CumulativeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto entry = As<ProtoBuf::WelfareItemInfo>(data);
  if (!entry) return;
  ConditionId = static_cast<int>(entry->item_id());
  const auto row = ConfigMgr::GetOperateJiangliCfg(ConditionId);
  LCost->SetText(WelfarePages::Condition(row));
  Line->Init(row ? row->jiangLi : 0);
  // Taken off before the state is looked at, since a row may be bound again to an entry that
  // cannot be claimed.
  BGet->clicked -= {this, &CumulativeItem::GetEvent};
  Got->SetActive(entry->is_receive_reward());
  BGet->GetNode()->SetActive(!entry->is_receive_reward());
  // A received reward shows the mark in place of the button. Otherwise the button is visible, but
  // it can be pressed and has a handler only when the condition is met.
  if (entry->is_receive_reward()) return;
  UIUtility::SetPressable(BGet, entry->is_finish());
  if (entry->is_finish()) BGet->clicked += {this, &CumulativeItem::GetEvent};
}

void CumulativeItem::GetEvent() {
  const auto& data = WelfareData::Instance().CumulativeData;
  WelfareData::Instance().GetOperateWelfareGiftReq(data ? data->act_info().act_info().act_id() : 0, ConditionId);
}

void CumulativeItem::SetSelected() {}
void CumulativeItem::SetUnSelected() {}

// The label's first text is the pattern for the total. It is saved here because InitComponent
// writes the filled text over it.
void CumulativePanel::Initialize() { LTotalCostStr = LTotalCost->GetText(); }

void CumulativePanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto page = ConfigMgr::GetOperateHuodongCfg(welfare.CumulativeId);
  LDes->SetText(page ? Format("{0}-{1} {2}", page->timeA, page->timeB, page->miaoSu) : std::string());
  const auto& data = welfare.CumulativeData;
  LTotalCost->SetText(Format(LTotalCostStr, data ? data->act_info().cost_diamond_count() : 0u));
  LI->m_selIndexRes -= {this, &CumulativePanel::ListEvent};
  LI->m_selIndexRes += {this, &CumulativePanel::ListEvent};
  LI->selIndex = 0;
  const auto entries = welfare.GetCumulativeData();
  // Without entries an empty list is bound, which replaces the rows of an earlier showing.
  LI->BindData(entries ? *entries : List<ProtoBuf::WelfareItemInfo>());
  LI->Show();
}

void CumulativePanel::ListEvent() {}

}  // namespace kelm
