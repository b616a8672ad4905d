#include "features/guild/windows/supplies/GuildSuppliesPresentDialog.h"

#include "config/tables/Guild.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/trade/TradeRules.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {
namespace {

constexpr int kMsgPayToSend = 101820;  // "Pay xxx xxx to send a xxx?"
constexpr int kDiamondSupply = 2;

}  // namespace

COMPONENT(GuildSuppliesPresentDialog, SBasePanel, FIELDS(LIPresent));

void GuildSuppliesPresentDialog::InitComponent() {
  const GuildData& guilds = GuildData::Inst();
  const auto rows =
      CurrentPresentType == PresentType::DIAMONDS ? guilds.GetDiamondsSuppliesConifg() : guilds.GetGoldSuppliesConifg();
  LIPresent->m_selIndexRes += {this, &GuildSuppliesPresentDialog::PresentListEvent};
  LIPresent->selIndex = 0;
  LIPresent->ShowNewItems(rows, ItemContainer::kNone);
}

void GuildSuppliesPresentDialog::PresentListEvent(int, const Any& data) {
  const auto row = As<GuildSupplyConfig>(data);
  if (!row) return;
  Hide();
  const int supplyId = row->supplyId;
  const int price = row->supplyPrice;
  // Diamonds go only on a yes, as everywhere else they are spent; coins go at once, as in the mall.
  if (row->supplyType != kDiamondSupply || price <= 0) return GuildData::Inst().UnionPersonalSendReq(supplyId);
  if (!TradeRules::Holds(CurrencyType::Diamond, price)) {
    return AlertMgr::Inst().ShowMoneyNoEnough(RichTextSpecialIcon::Diamond);
  }
  AlertMgr::Inst().Show(
      AlertType::CANCELPAY, kMsgPayToSend,
      [supplyId](AlertReturnType answer) {
        if (answer == AlertReturnType::PAY) GuildData::Inst().UnionPersonalSendReq(supplyId);
      },
      price, UIUtility::GetMoneyTypeIconInRichText(RichTextSpecialIcon::Diamond), row->supplyName);
}

}  // namespace kelm
