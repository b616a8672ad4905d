/*
 * Open picks its question through the virtual ContentMessage, so the rare window changes the text
 * and shares the price and the sale. Confirming requests the sale of m_MaxCount pieces, the same
 * count that the shown total is reckoned with.
 */
#include "features/bag/windows/operate/SellCommondItemUI.h"

#include "config/lookups/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/ItemOperate.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

// A sale's takings are no cost, so they are never shown as one that the player cannot pay.
constexpr bool kNotACost = true;

constexpr int kMsgSellStack = 100284;
constexpr int kMsgSellRareEquip = 100095;
constexpr int kMsgSellRareItem = 100103;

}  // namespace

COMPONENT(SellCommondItemUI, IWin, FIELDS(m_Content, currency), HANDLERS(SureBtnClick));
COMPONENT(SellRareItemUI, SellCommondItemUI);

void SellCommondItemUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // Set before ContentMessage runs, because the rare window's override reads it through Chosen().
  param = Param<ItemOperateParam>();
  m_Content->SetText(Utility::getMsgContentFromId(ContentMessage()));
  // Widened before the multiplication, since the product can pass 32 bits: 50000 each for 99999
  // pieces makes 4999950000.
  currency->BindData(CurrencyType::Gold, static_cast<int64_t>(param->m_Price) * param->m_MaxCount, kNotACost);
}

void SellCommondItemUI::SureBtnClick() {
  BagMgr::Inst().RequestSellOne(param->m_Obj->gid, param->m_MaxCount);
  CloseWindow();
}

int SellCommondItemUI::ContentMessage() const { return kMsgSellStack; }

int SellRareItemUI::ContentMessage() const {
  return Chosen().m_RareType == ItemOperate::kRareEquip ? kMsgSellRareEquip : kMsgSellRareItem;
}

}  // namespace kelm
