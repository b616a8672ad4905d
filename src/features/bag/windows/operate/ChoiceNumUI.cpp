#include "features/bag/windows/operate/ChoiceNumUI.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Item.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/ItemOperate.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

// Items of this function lower the player's killing value by their function value each.
constexpr int kLowersKillingValue = 23;
// The number of digits of the largest count; a longer text cannot be one.
constexpr size_t kCountDigits = 10;

int ReadCount(std::string_view text) { return ParseInt(text).value_or(0); }

}  // namespace

COMPONENT(ChoiceNumUI, IWin, FIELDS(m_ItemNum, m_TxtInput),
          HANDLERS(ReduceClickEvent, AddClickEvent, MaxClickEvent, CanCelClickEvent, SureClickEvent));

void ChoiceNumUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  param = Param<ItemOperateParam>();
  maxCount = m_CurNum = param->m_MaxCount;
  item = param->m_Obj;
  ShowNum(param->m_MaxCount);
}

void ChoiceNumUI::ReduceClickEvent() { ShowNum(m_CurNum - 1); }

void ChoiceNumUI::AddClickEvent() { ShowNum(m_CurNum + 1); }

void ChoiceNumUI::MaxClickEvent() { ShowNum(param->m_MaxCount); }

void ChoiceNumUI::CanCelClickEvent() { CloseWindow(); }

// The field shows the count before it is bounded; the next frame's rules put it right.
void ChoiceNumUI::ShowNum(int count) {
  m_TxtInput->SetText(ToText(count));
  m_CurNum = param->m_MaxCount >= count ? std::max(count, 1) : param->m_MaxCount;
  m_ItemNum->SetText(ToText(m_CurNum));
}

bool ChoiceNumUI::IsNum(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int ChoiceNumUI::KillingValueUses(int chosen, std::string_view functionValue) {
  const int each = ParseInt(functionValue).value_or(0);
  // A row that lowers nothing cannot say how many are needed; the choice stands.
  if (each <= 0) return chosen;
  const int64_t killing = GameData::playerProperty()->pkKillingValue;
  const int64_t needed = killing / each + (killing % each != 0 ? 1 : 0);
  return static_cast<int>(std::min<int64_t>(needed, chosen));
}

void ChoiceNumUI::Update() {
  const std::string typed(Trim(m_TxtInput->GetText()));
  if (!IsNum(typed)) {
    m_TxtInput->SetText(ToText(m_CurNum));
    return;
  }
  if (!m_TxtInput->HasFocus()) {
    if (typed.empty()) {
      m_CurNum = 1;
      m_TxtInput->SetText("1");
    } else {
      m_TxtInput->SetText(ToText(Clamp(ReadCount(typed), 1, std::max(maxCount, 1))));
    }
    return;
  }
  // While the player types, an empty field may stand.
  if (typed.empty()) return;
  if (typed.size() < kCountDigits) m_CurNum = Clamp(ReadCount(typed), 1, std::max(maxCount, 1));
  m_TxtInput->SetText(ToText(m_CurNum));
}

void ChoiceNumUI::SureClickEvent() {
  switch (param->m_Type) {
    case ItemOperate::kSell:
      Sell();
      return;
    case ItemOperate::kUse:
      Use();
      return;
    case ItemOperate::kCallBack:
      if (param->m_Callback) param->m_Callback(m_CurNum);
      CloseWindow();
      return;
  }
}

void ChoiceNumUI::Sell() {
  bool rareEquip = false;
  bool rareItem = false;
  const int price = BagOperateDataMgr::Inst().GetItemSellPrice(item, rareEquip, rareItem);
  if (rareEquip) {
    // The confirmation sells, and this window stays beneath it.
    ItemOperate::ShowSellRareUI(item, ItemOperate::kRareEquip, m_CurNum, price);
    return;
  }
  BagMgr::Inst().RequestSellOne(item->gid, m_CurNum);
  CloseWindow();
}

void ChoiceNumUI::Use() {
  int count = m_CurNum;
  if (const Ptr<BagCommonItem> common = As<BagCommonItem>(item)) {
    const auto row = common->itemConfig();
    if (row && row->functionType == kLowersKillingValue) count = KillingValueUses(m_CurNum, row->functionValue);
  }
  BagMgr::Inst().RequestUse(item->gid, count);
  CloseWindow();
}

}  // namespace kelm
