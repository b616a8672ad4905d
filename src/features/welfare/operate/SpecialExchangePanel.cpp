/*
 * Lists the recipes of the exchange table and sends the player's confirmed exchanges. The panel
 * reads the exchange answer in WelfareData for the event id, counts the ingredients in the bag
 * into FestivalMgr's ItemCountDict, then hands the recipes to the list. The rows take their held
 * counts from that dictionary, so it has to be filled before the list is bound. A row's button
 * opens a confirmation, and an OK sends the event id with the row's own exchange index.
 */
#include "features/welfare/operate/SpecialExchangePanel.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/welfare/FestivalMgr.h"
#include "features/welfare/WelfareData.h"
#include "features/welfare/operate/OperatePages.h"
#include "protocol/Welfare.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"

namespace kelm {

COMPONENT(SpecialExchangePanel, SBasePanel, FIELDS(LDes, LTime, LI));
COMPONENT(SpecialExchangeItem, BaseItem, FIELDS(LHave, BGet, BItems, LSymbol));

namespace {

constexpr int kMsgConfirmExchange = 100711;
constexpr Color kEnough{1, 1, 1, 1};
constexpr Color kShort{1, 0, 0, 1};

// A recipe's ingredients end at the first that names no item.
int IngredientCount(const OperateDuihuanConfig& recipe) {
  int count = 0;
  for (const auto& part : recipe.prop) {
    if (part.Id < 1) break;
    ++count;
  }
  return count;
}

}  // namespace

void SpecialExchangePanel::InitComponent() {
  WelfareData& welfare = WelfareData::Instance();
  const auto& info = welfare.SpecialExchangeInfoData;
  CurrentId = info && info->has_act_info() ? static_cast<int>(info->act_info().act_id()) : 0;
  const auto page = ConfigMgr::GetOperateHuodongCfg(CurrentId);
  LTime->SetText(welfare.GetOperateTimeDes(CurrentId));
  LDes->SetText(page ? page->miaoSu : std::string());

  Dict<int, int>& held = FestivalMgr::Inst().ItemCountDict;
  // The counts are rebuilt from the bag on each run, so none remain from an earlier table. An
  // ingredient shared by two recipes is set twice to the same count.
  held.Clear();
  List<Row<OperateDuihuanConfig>> recipes;
  for (const auto& row : ConfigMgr::Inst().OperateDuihuan.configs()) {
    recipes.Add(row);
    for (int i = 0; i < IngredientCount(*row); ++i) {
      held.Set(row->prop[i].Id, BagMgr::Inst().GetBagItemCount(row->prop[i].Id, ItemBindType::All));
    }
  }
  LI->m_selIndexRes.Clear();
  LI->BindData(recipes);
  LI->Show();
}

void SpecialExchangeItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  OperatePages::KeepText(LHaveStr, LHave);
  const auto recipe = As<OperateDuihuanConfig>(data);
  if (!recipe) return;
  GetNode()->SetName(Format("item{0}", recipe->id));
  const Dict<int, int>& held = FestivalMgr::Inst().ItemCountDict;
  // A recipe with more ingredients than the row has slots shows those that fit, and its product in the last slot.
  const int ingredients = std::min(IngredientCount(*recipe), BItems.Count() - 1);
  for (int i = 0; i < ingredients; ++i) {
    const auto& part = recipe->prop[i];
    OperatePages::ShowItem(BItems[i], part.Id, 0);
    const int* count = held.Find(part.Id);
    const int have = count ? *count : 0;
    // Holding 3 of a needed 5 reads "3/5" in red; 5 or more turns it white.
    if (const auto& label = BItems[i]->numObj) {
      label->SetText(Format("{0}/{1}", have, part.Num));
      label->GetNode()->SetActive(true);
      label->SetColor(have >= part.Num ? kEnough : kShort);
    }
  }
  // With no slots at all, ingredients is -1, and this test keeps the product from being written
  // out of range.
  if (ingredients >= 0 && ingredients < BItems.Count()) {
    OperatePages::ShowItem(BItems[ingredients], recipe->itemId, recipe->prizeNum);
  }
  // With four slots and two ingredients, slots 0 and 1 hold the ingredients, slot 2 the product,
  // and slot 3 is hidden. The symbols then read "+", "=" and blank.
  for (int i = 0; i < BItems.Count(); ++i) BItems[i]->GetNode()->SetActive(i <= ingredients);
  for (int j = 0; j < LSymbol.Count(); ++j) {
    LSymbol[j]->SetText(j < ingredients - 1 ? "+" : j == ingredients - 1 ? "=" : "");
  }

  // Taken off first, so that binding the row again cannot add the handler twice, and a used-up
  // recipe is left without one.
  BGet->clicked -= {this, &SpecialExchangeItem::GetEvent};
  uint32_t used = 0;
  // A recipe that the answer does not list keeps its own id and a use count of 0.
  mIndexId = static_cast<uint32_t>(recipe->id);
  if (const auto& info = WelfareData::Instance().SpecialExchangeInfoData) {
    for (const auto& entry : info->reward_item()) {
      if (entry.index_id() != static_cast<uint32_t>(recipe->id)) continue;
      mIndexId = entry.index_id();
      used = entry.used_count();
      break;
    }
  }
  LHave->SetText(OperatePages::Fill(LHaveStr, used, recipe->times));
  // Widening to a signed type keeps the unsigned count from turning a negative limit into a huge
  // one. With a limit of 3, two uses leave the button on and three turn it off.
  const bool usable = static_cast<int64_t>(used) < recipe->times;
  UIUtility::SetPressable(BGet, usable);
  if (usable) BGet->clicked += {this, &SpecialExchangeItem::GetEvent};
}

void SpecialExchangeItem::SetSelected() {}
void SpecialExchangeItem::SetUnSelected() {}

void SpecialExchangeItem::GetEvent() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgConfirmExchange, {this, &SpecialExchangeItem::ConfirmEvent});
}

void SpecialExchangeItem::ConfirmEvent(AlertReturnType answer) {
  if (answer != AlertReturnType::OK) return;
  // The event id is shared by all rows and read at the moment of the answer, while the index
  // belongs to this row.
  WelfareData::Instance().SpecialExchangeRewardReq(SpecialExchangePanel::CurrentId, mIndexId);
}

}  // namespace kelm
