/*
 * Each function packs its arguments into a new ItemOperateParam and opens one window with it;
 * nothing is sold or used here.
 */
#include "features/bag/ItemOperate.h"

#include "ui/framework/UIMgr.h"

namespace kelm::ItemOperate {
namespace {

// Fills the two fields that the three pop-ups share; the callers add the rest before opening the
// window.
Ptr<ItemOperateParam> ParamFor(const Ptr<BagItem>& item, int count) {
  const auto param = New<ItemOperateParam>();
  param->m_Obj = item;
  param->m_MaxCount = count;
  return param;
}

}  // namespace

void ShowOperateItem(int maxCount, const Ptr<BagItem>& item, Kind type, Delegate<void(int)> callback) {
  const Ptr<ItemOperateParam> param = ParamFor(item, maxCount);
  param->m_Type = type;
  param->m_Callback = std::move(callback);
  UIMgr::Inst().Open(WinID::ChoiceNumUI, param);
}

void ShowSellRareUI(const Ptr<BagItem>& item, int rareType, int count, int price) {
  const Ptr<ItemOperateParam> param = ParamFor(item, count);
  param->m_RareType = rareType;
  param->m_Price = price;
  UIMgr::Inst().Open(WinID::SellRareItemUI, param);
}

// m_Type, m_RareType and m_Callback keep their defaults here, since this call sets nothing but the
// price beyond the shared fields.
void ShowSellCommondUI(const Ptr<BagItem>& item, int num, int price) {
  const Ptr<ItemOperateParam> param = ParamFor(item, num);
  param->m_Price = price;
  UIMgr::Inst().Open(WinID::SellCommondItemUI, param);
}

}  // namespace kelm::ItemOperate
